#pragma once

#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Quadrel::Core {

class IAgeGateService;
class ILegalDataProvider;
class IVppaService;
class OptimizationServiceBase;
class TosPpModel;

/// What a sign-in waits for between the web login and the game-server connection: the experiment assignments, any
/// further consents, the video-privacy consent when its experiment asks for it, and the age gate followed, after an
/// approval, by the mandatory terms. It answers true once the account may connect; it stays pending while a
/// privacy-state popup or the age gate holds the sign-in, for as long as the player needs. One sign-in waits at a
/// time: a new wait, or `Abandon`, cancels the one before.
class PrivacyGate final : public Object
{
public:
    /// One further wait; false leaves the sign-in where it is.
    using Wait = std::function<Task<bool>()>;

    struct Dependencies
    {
        std::shared_ptr<OptimizationServiceBase> Experiments;
        std::shared_ptr<IVppaService> Vppa;
        std::shared_ptr<IAgeGateService> AgeGate;
        std::shared_ptr<ILegalDataProvider> Legal;
        std::shared_ptr<TosPpModel> TosPp;
        /// Run in order once the experiments are ready, before the video-privacy consent.
        std::vector<Wait> FurtherWaits;
    };

    explicit PrivacyGate(Dependencies dependencies);
    ~PrivacyGate() override;

    /// Asks for the experiments, then runs the waits.
    Task<bool> Await();
    /// Cancels the running wait, which makes its sign-in fail: for a sign-in that cannot show what it would ask.
    void Abandon();
    bool IsWaiting() const { return _waiting; }

private:
    void RunFurtherWaits(std::size_t index, int generation);
    void AskVideoPrivacy(int generation);
    void CheckAgeGate(int generation);
    void OnAgeGateApproved();
    void OnAgeGateDataFailed();
    void TryToConnect();
    void StopListening();
    bool IsCurrent(int generation) const { return _waiting && generation == _generation; }

    Dependencies _d;
    TaskCompletionSource<bool> _wait;
    bool _waiting = false;
    int _generation = 0;
    /// The video-privacy dialog's acceptance, heard once.
    Subscriptions _vppaApproved;
    /// The age gate's answer, heard until the gate stops listening.
    Subscriptions _ageGateAnswers;
};

} // namespace Quadrel::Core
