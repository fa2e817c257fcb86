/*
 * Stands in for a real tracker by accepting the calls and doing nothing with them. Methods with a
 * bool result answer true and the void ones return at once, so calling code follows its success
 * path. The one piece of state is the disposed flag, which the protected Dispose writes and
 * IsDisposed reads.
 */
#pragma once

#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneUserAcquisition/UATrackerBase.h"
#include "Packages/CorvaneUserAcquisition/UATypes.h"

#include <memory>

namespace Corvane::Metrics::UserAcquisition {

// A forward declaration is enough, since the type appears only inside a shared_ptr parameter.
struct SessionStartSettings;

/// A tracker that takes every milestone and reports nothing.
class StubUATracker : public UATrackerBase
{
public:
    using UATrackerBase::Dispose;
    using UATrackerBase::TrackPurchase;

    void StartTrackingSession(std::shared_ptr<SessionStartSettings>) override {}
    void StartTrackingSession() override {}
    void Enable() override {}
    void Disable() override {}
    bool OnApplicationPaused() override { return true; }
    bool OnApplicationResumed() override { return true; }
    bool OnFTUECompleted() override { return true; }
    bool OnRegistration(const Core::Snid&) override { return true; }
    bool OnLeveledUp(std::string) override { return true; }
    bool OnGameUpdated() override { return true; }
    bool TrackPurchase(std::optional<std::string>, double, std::optional<TransactionInfo>) override { return true; }
    bool TrackPurchase(std::string) override { return true; }
    bool TrackCustomEvent(std::string, std::optional<std::string>, double, std::optional<TransactionInfo>,
                          EventParameters) override
    {
        return true;
    }
    bool TrackCustomEvent(std::string, EventParameters) override { return true; }
    bool TrackLogin() override { return true; }
    // Answers true even for an empty name, so a caller that checks for a definition before it
    // sends will go on to send.
    bool HasEventDefinition(const std::optional<std::string>&) override { return true; }
    bool OnTutorialCompleted(std::string) override { return true; }
    bool OnTutorialCompleted(std::string, EventParameters) override { return true; }
    // The handler is dropped without being called; no caller may wait for its completion here.
    void UpdateConversionValue(int, SkadCoarseConversionValue, bool, ConversionValueHandler) override {}
    void SkAdRegisterForAttribution() override {}

    bool IsDisposed() const { return _disposed; }

protected:
    // Stores the argument itself, so a call with false leaves IsDisposed() false.
    void Dispose(bool disposing) override { _disposed = disposing; }

private:
    bool _disposed = false;
};

} // namespace Corvane::Metrics::UserAcquisition
