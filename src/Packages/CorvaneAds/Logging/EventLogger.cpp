#include "Packages/CorvaneAds/Logging/EventLogger.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Enum.h"
#include "Runtime/MainLoop.h"

#include <map>

namespace Corvane::Ads {

QUADREL_ENUM(IEventLogger::LogLevel, Trace, Debug, Info, Warning, Error)

namespace {

struct Registry
{
    std::map<std::string, ReflectionHelper::Factory, std::less<>> Factories;
    int Lookups = 0;
    AutoCache<std::string, std::optional<ReflectionHelper::Factory>> TypeCache{
        [this](const std::string& name) -> std::optional<ReflectionHelper::Factory> {
            ++Lookups;
            const auto found = Factories.find(name);
            return found == Factories.end() ? std::nullopt : std::optional(found->second);
        }};
};

Registry& Types()
{
    return RunScoped<Registry>();
}

struct EventLoggerSlot
{
    EventLogger Instance;
};

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

std::string PublishingEventWrapper::ToString() const
{
    return "{\"Type\":" + std::to_string(static_cast<int>(_type)) + "}";
}

void DefaultEventLogger::Initialize()
{
    AdLogger::Trace(LOG_TAG, "Initialize", {});
}

void DefaultEventLogger::Start(LogLevel level)
{
    AdLogger::Trace(LOG_TAG, "Start", {Quoted(EnumName(level))});
}

void DefaultEventLogger::RefreshSession()
{
    AdLogger::Trace(LOG_TAG, "RefreshSession", {});
}

void DefaultEventLogger::LogEvent(const std::shared_ptr<PublishingEventWrapper>& logEvent)
{
    AdLogger::Trace(LOG_TAG, "LogEvent", {logEvent ? logEvent->ToString() : "null"});
}

EventLogger& EventLogger::Instance()
{
    return RunScoped<EventLoggerSlot>().Instance;
}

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
    if (!implementation)
        implementation = std::make_shared<DefaultEventLogger>();
    _implementation = implementation;
    _implementationReady.TrySetResult(true);
    _implementation->Initialize();
    _implementation->Start(LogLevel);
    _started = true;
    // What waited for the choice, in call order.
    for (const auto& action : std::exchange(_waiting, {}))
        action(*implementation);
}

bool EventLogger::PublishingSdkEnabled() const
{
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
        try {
            logger.LogEvent(logEvent);
        } catch (const std::exception& error) {
            AdLogger::Warning(std::string("EventLogger: the event was not logged: ") + error.what());
        }
    });
}

void ReflectionHelper::Register(std::string qualifiedTypeName, Factory factory)
{
    Registry& registry = Types();
    registry.Factories.insert_or_assign(std::move(qualifiedTypeName), std::move(factory));
    registry.TypeCache.Flush();
}

bool ReflectionHelper::TryResolveType(const std::string& qualifiedTypeName)
{
    return Resolve(qualifiedTypeName).has_value();
}

std::optional<ReflectionHelper::Factory> ReflectionHelper::Resolve(const std::string& qualifiedTypeName)
{
    return Types().TypeCache[qualifiedTypeName];
}

int ReflectionHelper::RegistryLookups()
{
    return Types().Lookups;
}

void ReflectionHelper::LogCreationError(const std::exception& error)
{
    AdLogger::Error(std::string("Exception creating instance via ReflectionHelper.TryResolve(): ") + error.what());
}

} // namespace Corvane::Ads
