#pragma once

#include "Packages/CorvaneAds/Logging/AutoCache.h"
#include "Packages/CorvaneAds/Logging/IEventLogger.h"
#include "Packages/CorvaneAds/Logging/PublishingEventWrapper.h"
#include "Runtime/Task.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Hands the ads runtime's publishing events to a publishing analytics logger, when the ad decision engine's
// configuration asks for one and one is present in the app; otherwise to a logger that only traces.

namespace Corvane::Ads {

/// The one switch between the publishing logger and the default one. It is set once, when the init configuration
/// arrives; what is logged before waits for that choice and is then delivered in call order.
class EventLogger
{
public:
    static constexpr std::string_view LOG_TAG = "EventLogger";
    static constexpr std::string_view PublishingWrapperClassName = "Corvane.Ads.Publishing.PublishingEventLogger";

    static EventLogger& Instance();

    /// Chooses the logger, once; a later call only warns.
    void SetPublishingSdkEnabled(bool value);
    /// Whether the publishing logger is the one in use.
    bool PublishingSdkEnabled() const;
    const std::shared_ptr<IEventLogger>& EventLoggerImp() const { return _implementation; }
    Runtime::Task<bool> WaitForEventLoggerImp() const { return _implementationReady.GetTask(); }
    void RefreshSession();
    void LogEvent(const std::shared_ptr<PublishingEventWrapper>& logEvent);

    IEventLogger::LogLevel LogLevel = IEventLogger::LogLevel::Error;

    /// The level that a configuration names ("Error" when it names none).
    static IEventLogger::LogLevel ParseLevel(const std::optional<std::string>& name);

private:
    void WhenChosen(std::function<void(IEventLogger&)> action);

    std::shared_ptr<IEventLogger> _implementation;
    bool _started = false;
    Runtime::TaskCompletionSource<bool> _implementationReady;
    std::vector<std::function<void(IEventLogger&)>> _waiting;
};

} // namespace Corvane::Ads
