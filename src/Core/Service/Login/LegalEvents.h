#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Enum.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Quadrel::Core {

class IRemoteLayer;
class IRequestService;
class TosPpModel;

enum class LegalType { Tos = 0, Pp = 1, All = 2 };
QUADREL_ENUM(LegalType, Tos, Pp, All)

/// An event that waits for the server's or the player's answer about the terms, and fails with `Default` when the
/// connection drops meanwhile, so that nothing waits for an answer that cannot come.
class LegalAnswerEvent : public QueueableEvent<>
{
public:
    ~LegalAnswerEvent() override;

protected:
    LegalAnswerEvent(std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRemoteLayer> remoteLayer);

    /// Listens for `OnConfirmed` and for a drop until one of them is heard.
    void Wait();
    virtual void OnAnswer(bool confirmed) = 0;

    std::shared_ptr<TosPpModel> _tosPp;

private:
    void StopWaiting();
    void OnDropped();

    std::shared_ptr<IRemoteLayer> _remoteLayer;
    /// The answer and the link's loss, heard while the event waits.
    Runtime::Subscriptions _whileWaiting;
    bool _waiting = false;
};

/// Holds the sign-in until the player has accepted terms and privacy policy that have become mandatory; a rejection
/// ends the sign-in. A drop of the connection while it waits ends it too, so that the player can try again.
class LegalCheckEvent final : public LegalAnswerEvent
{
public:
    LegalCheckEvent(std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRemoteLayer> remoteLayer);

    void Execute() override;

private:
    void OnAnswer(bool accepted) override;
};

/// Tells the game server that the player accepted updated terms, policy or both, and waits for its confirmation or
/// for the connection to drop.
class TosPpEvent final : public LegalAnswerEvent
{
public:
    TosPpEvent(LegalType legalType, std::shared_ptr<TosPpModel> tosPp, std::shared_ptr<IRequestService> requests,
               std::shared_ptr<IRemoteLayer> remoteLayer);

    void Execute() override;

private:
    void OnAnswer(bool confirmed) override;

    LegalType _legalType;
    std::shared_ptr<IRequestService> _requests;
};

} // namespace Quadrel::Core
