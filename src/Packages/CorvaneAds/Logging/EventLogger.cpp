/*
 * Holds back session refreshes and events until a logger is chosen, then passes them on.
 * SetPublishingSdkEnabled makes the choice: it resolves the publishing logger by name or falls
 * back to the tracing one, initializes and starts it, and runs what waited. RefreshSession and
 * LogEvent both go through WhenChosen, which queues the action before the choice and runs it at
 * once afterwards.
 */
#include "Packages/CorvaneAds/Logging/EventLogger.h"

#include "Packages/CorvaneAds/Logging/DefaultEventLogger.h"
#include "Packages/CorvaneAds/Logging/IEventLogger.h"
#include "Packages/CorvaneAds/Logging/PublishingEventWrapper.h"
#include "Packages/CorvaneAds/Logging/ReflectionHelper.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Enum.h"
#include "Runtime/MainLoop.h"

#include <map>

namespace Corvane::Ads {

namespace {

struct EventLoggerSlot
{
    EventLogger Instance;
};

} // namespace

EventLogger& EventLogger::Instance()
{
    return RunScoped<EventLoggerSlot>().Instance;
}

// A missing name and a name that matches no level both give Error.
IEventLogger::LogLevel EventLogger::ParseLevel(const std::optional<std::string>& name)
{
    return name ? ParseEnum<IEventLogger::LogLevel>(*name).value_or(IEventLogger::LogLevel::Error)
                : IEventLogger::LogLevel::Error;
}

void EventLogger::SetPublishingSdkEnabled(bool value)
{
    AdLogger::Info(std::string("Setting PublishingSdkEnabled to ") + (value ? "True" : "False"));
    if (_started) {
        AdLogger::Warning("EventLogger is already started, cannot enable/disable.");
        return;
    }
    std::shared_ptr<IEventLogger> implementation;
    if (value && !ReflectionHelper::TryResolve(std::string(PublishingWrapperClassName), implementation))
        AdLogger::Warning("Couldn't resolve " + std::string(PublishingWrapperClassName) +
                          ", fallback to DefaultEventLogger");
    // Covers three cases: the publishing logger was not asked for, it could not be resolved, or
    // its factory returned a null pointer.
    if (!implementation)
        implementation = std::make_shared<DefaultEventLogger>();
    _implementation = implementation;
    _implementationReady.TrySetResult(true);
    _implementation->Initialize();
    // The level is read here, so it must be assigned before this call; a later change of the field
    // is not passed on.
    _implementation->Start(LogLevel);
    _started = true;
    // What waited for the choice, in call order.
    for (const auto& action : std::exchange(_waiting, {}))
        action(*implementation);
}

bool EventLogger::PublishingSdkEnabled() const
{
    // Compares the name the logger reports, so it is false before the choice and also when the
    // publishing logger was asked for but the fallback is in use.
    return _implementation && _implementation->FullTypeName() == PublishingWrapperClassName;
}

void EventLogger::WhenChosen(std::function<void(IEventLogger&)> action)
{
    if (_implementation)
        action(*_implementation);
    else
        _waiting.push_back(std::move(action));
}

void EventLogger::RefreshSession()
{
    WhenChosen([](IEventLogger& logger) { logger.RefreshSession(); });
}

void EventLogger::LogEvent(const std::shared_ptr<PublishingEventWrapper>& logEvent)
{
    if (!logEvent) {
        AdLogger::Warning("LogEvent with null event");
        return;
    }
    WhenChosen([logEvent](IEventLogger& logger) {
        // Caught inside the action, so that a waiting event that throws does not keep those queued
        // behind it from being delivered.
        try {
            logger.LogEvent(logEvent);
        } catch (const std::exception& error) {
            AdLogger::Warning(std::string("EventLogger: the event was not logged: ") + error.what());
        }
    });
}

} // namespace Corvane::Ads
