#include "Packages/CorvaneAds/Logging/EventLogger.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Enum.h"
#include "Runtime/MainLoop.h"

#include <map>

namespace Corvane::Ads {

QUADREL_ENUM(IEventLogger::LogLevel, Trace, Debug, Info, Warning, Error)

namespace {

using MethodCache = AutoCache<std::string, std::optional<ReflectionHelper::StaticMethod>>;

struct Members
{
    std::map<std::string, ReflectionHelper::StaticMethod, std::less<>> Methods;
    std::map<std::string, ReflectionHelper::PropertyReader, std::less<>> Properties;
};

struct Registry
{
    std::map<std::string, ReflectionHelper::Factory, std::less<>> Factories;
    std::map<std::string, Members, std::less<>> StaticMembers;
    /// One per class name, made when the name is first asked for a method.
    std::map<std::string, std::unique_ptr<MethodCache>, std::less<>> MethodCaches;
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
    if (const auto cache = registry.MethodCaches.find(qualifiedTypeName); cache != registry.MethodCaches.end())
        cache->second->Flush();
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

void ReflectionHelper::RegisterStaticMethod(const std::string& qualifiedTypeName, std::string methodName,
                                            StaticMethod method)
{
    Registry& registry = Types();
    registry.StaticMembers[qualifiedTypeName].Methods.insert_or_assign(std::move(methodName), std::move(method));
    if (const auto cache = registry.MethodCaches.find(qualifiedTypeName); cache != registry.MethodCaches.end())
        cache->second->Flush();
}

void ReflectionHelper::RegisterStaticProperty(const std::string& qualifiedTypeName, std::string propertyName,
                                              PropertyReader reader)
{
    Types().StaticMembers[qualifiedTypeName].Properties.insert_or_assign(std::move(propertyName), std::move(reader));
}

bool ReflectionHelper::TryResolveStaticMethod(const std::string& qualifiedTypeName, const std::string& methodName,
                                              StaticMethod& method)
{
    Registry& registry = Types();
    auto& cache = registry.MethodCaches[qualifiedTypeName];
    if (!cache)
        cache = std::make_unique<MethodCache>([&registry, qualifiedTypeName](const std::string& name) {
            std::optional<StaticMethod> found;
            if (!TryResolveType(qualifiedTypeName))
                return found;
            const auto members = registry.StaticMembers.find(qualifiedTypeName);
            if (members == registry.StaticMembers.end())
                return found;
            if (const auto entry = members->second.Methods.find(name); entry != members->second.Methods.end())
                found = entry->second;
            return found;
        });
    const std::optional<StaticMethod> resolved = (*cache)[methodName];
    if (!resolved)
        return false;
    method = *resolved;
    return true;
}

std::optional<ReflectionHelper::PropertyReader> ReflectionHelper::ResolveProperty(const std::string& qualifiedTypeName,
                                                                                  const std::string& propertyName)
{
    if (!TryResolveType(qualifiedTypeName))
        return std::nullopt;
    const Registry& registry = Types();
    const auto members = registry.StaticMembers.find(qualifiedTypeName);
    if (members == registry.StaticMembers.end())
        return std::nullopt;
    const auto entry = members->second.Properties.find(propertyName);
    if (entry == members->second.Properties.end())
        return std::nullopt;
    return entry->second;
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
