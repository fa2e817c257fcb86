#pragma once

#include "Packages/CorvaneAds/Logging/AutoCache.h"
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

/// The base of the events handed to the publishing logger.
class PublishingEventWrapper
{
public:
    enum class EventType : std::int32_t { PubSdkAdAction = 0, PubSdkAdImpression = 1, PubSdkAdLoadedDetails = 2 };

    explicit PublishingEventWrapper(EventType type) : _type(type) {}
    virtual ~PublishingEventWrapper() = default;

    EventType Type() const { return _type; }
    virtual std::string ToString() const;

private:
    EventType _type;
};

class IEventLogger
{
public:
    enum class LogLevel : std::int32_t { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

    virtual ~IEventLogger() = default;
    virtual void Initialize() = 0;
    virtual void Start(LogLevel level) = 0;
    virtual void RefreshSession() = 0;
    virtual void LogEvent(const std::shared_ptr<PublishingEventWrapper>& logEvent) = 0;
    /// The qualified name that the logger was found by.
    virtual std::string_view FullTypeName() const = 0;
};

/// Writes one trace line per call and does nothing else.
class DefaultEventLogger : public IEventLogger
{
public:
    static constexpr std::string_view LOG_TAG = "DefaultEventLogger";

    void Initialize() override;
    void Start(LogLevel level) override;
    void RefreshSession() override;
    void LogEvent(const std::shared_ptr<PublishingEventWrapper>& logEvent) override;
    std::string_view FullTypeName() const override { return "Corvane.Ads.DefaultEventLogger"; }
};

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

/// Finds optional parts of the app by their qualified name, as the publishing logger is found: a registry of
/// factories, answered from a cache, so that a name that matches nothing is looked up once.
class ReflectionHelper
{
public:
    using Factory = std::function<std::shared_ptr<void>()>;

    /// Makes a class known by its qualified name; the publishing logger would register itself here.
    static void Register(std::string qualifiedTypeName, Factory factory);
    static bool TryResolveType(const std::string& qualifiedTypeName);
    /// False when the name is unknown; an instance that cannot be made is logged and gives false.
    template <class T> static bool TryResolve(const std::string& qualifiedTypeName, std::shared_ptr<T>& result)
    {
        const std::optional<Factory> factory = Resolve(qualifiedTypeName);
        if (!factory)
            return false;
        try {
            result = std::static_pointer_cast<T>((*factory)());
            return true;
        } catch (const std::exception& error) {
            LogCreationError(error);
            return false;
        }
    }

    /// A class's public static members are, here, what the class registers beside its factory: a method takes and
    /// gives untyped values, a property reader gives the property's current value (empty for none).
    using StaticMethod = std::function<std::any(const std::vector<std::any>&)>;
    using PropertyReader = std::function<std::any()>;

    static void RegisterStaticMethod(const std::string& qualifiedTypeName, std::string methodName, StaticMethod method);
    static void RegisterStaticProperty(const std::string& qualifiedTypeName, std::string propertyName,
                                       PropertyReader reader);
    /// True when the class is known and has a static method of that name; the answer for each name is cached.
    static bool TryResolveStaticMethod(const std::string& qualifiedTypeName, const std::string& methodName,
                                       StaticMethod& method);
    /// False when the class or its property is unknown. Otherwise true, with the property's value when it holds a
    /// T and with T's default value when it holds none or something else.
    template <class T>
    static bool TryGetProperty(const std::string& qualifiedTypeName, const std::string& propertyName, T& value)
    {
        const std::optional<PropertyReader> reader = ResolveProperty(qualifiedTypeName, propertyName);
        if (!reader)
            return false;
        const std::any read = (*reader)();
        const T* typed = std::any_cast<T>(&read);
        value = typed ? *typed : T{};
        return true;
    }

    /// How often a name was looked up in the registry itself rather than in the cache.
    static int RegistryLookups();

private:
    static std::optional<Factory> Resolve(const std::string& qualifiedTypeName);
    static std::optional<PropertyReader> ResolveProperty(const std::string& qualifiedTypeName,
                                                         const std::string& propertyName);
    static void LogCreationError(const std::exception& error);
};

} // namespace Corvane::Ads
