#pragma once

#include "Runtime/Task.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {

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
