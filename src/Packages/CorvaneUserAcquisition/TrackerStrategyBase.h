#pragma once

#include "Packages/CorvaneUserAcquisition/UATypes.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"

#include <functional>
#include <optional>

namespace Corvane::Metrics::UserAcquisition {

struct SessionStartSettings;

/// One attribution partner behind the tracker: it maps the tracker's milestones onto its SDK and decides, from the
/// remote partner toggle, whether it takes part at all.
class TrackerStrategyBase : public IDisposable
{
public:
    /// The toggle's entries by partner, texts as the experiment gave them.
    using ToggleConfig = StringMap;

    std::optional<std::int64_t> AppInstallTimeOptional;

    Event<const UATrackEventInfo&> OnTrackEventStarted;
    Event<const UATrackEventInfo&> OnTrackEventEnded;

    void Dispose() override { Dispose(true); }
    bool IsTrackingStarted() const { return TrackingSessionStarted; }
    void SetAppInstallTime(std::int64_t time) { AppInstallTimeOptional = time; }

    virtual void OnApplicationPaused() {}
    virtual void OnApplicationResumed() {}
    virtual bool StartTrackingSession(const std::shared_ptr<SessionStartSettings>& settings) = 0;
    virtual bool StartTrackingSession() = 0;
    virtual bool TrackEvent(const std::string& eventName, const std::optional<std::string>& currencyCode,
                            double revenue, const std::optional<TransactionInfo>& transactionInfo,
                            const EventParameters& parameters) = 0;
    virtual bool HasCustomEventDefinition(const std::optional<std::string>& eventName) = 0;
    virtual std::optional<std::string> GetCurrentVYID() = 0;
    /// Whether the toggle lets this partner take part; it does by default.
    virtual bool IsEnabled(const ToggleConfig&) { return true; }
    virtual void Enable() {}
    virtual void Disable() {}

protected:
    virtual void Dispose(bool disposing) = 0;

    bool Enabled = false;
    bool TrackingSessionStarted = false;
};

} // namespace Corvane::Metrics::UserAcquisition
