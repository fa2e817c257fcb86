#pragma once

#include "Packages/CorvaneCore/Text/ConvertInvariant.h"
#include "Runtime/Format.h"
#include "Runtime/Object.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Corvane::Core {

/// A type that can be found by its full name at run time: how to make one from arguments, and its static values
/// and methods. Registered explicitly, at start-up, by whoever provides the type.
struct ReflectedType
{
    using Arguments = std::vector<std::any>;

    std::string FullName;
    /// Throws when the arguments match no constructor.
    std::function<std::shared_ptr<Object>(const Arguments&)> Create;
    /// An empty value stands for null.
    std::unordered_map<std::string, std::function<std::any()>> StaticProperties;
    std::unordered_map<std::string, std::function<std::any(const Arguments&)>> StaticMethods;
};

using StaticMethod = std::function<std::any(const ReflectedType::Arguments&)>;

/// Looks up optional implementations by name instead of referring to them, so that a package works whether or not
/// the one that provides them is linked in. Look-ups are cached, misses included; registering a type clears the
/// caches. Safe from any thread.
class ReflectionHelper
{
public:
    static void Register(ReflectedType type);
    /// Forgets a registered type; the pointers handed out for it stay valid until the process ends.
    static void Unregister(std::string_view qualifiedTypeName);

    /// Null for a name that nobody registered.
    static const ReflectedType* TryResolveType(std::string_view qualifiedTypeName);
    /// Null when the type or the method is unknown.
    static const StaticMethod* TryResolveStaticMethod(std::string_view qualifiedTypeName, std::string_view methodName);

    /// False when the type or the property is unknown. Otherwise true, with `value` absent for null, the value when
    /// it is a `T`, and for any other value the default of a plain `T`; a value of another type where a shared object
    /// was asked for throws `InvalidCastException`.
    template <class T>
    static bool TryGetProperty(std::string_view qualifiedTypeName, std::string_view propertyName,
                               std::optional<T>& value)
    {
        value.reset();
        const ReflectedType* type = TryResolveType(qualifiedTypeName);
        if (!type)
            return false;
        const auto property = type->StaticProperties.find(std::string(propertyName));
        if (property == type->StaticProperties.end())
            return false;
        const std::any read = property->second();
        if (!read.has_value())
            return true;
        if (const T* typed = std::any_cast<T>(&read)) {
            value = *typed;
            return true;
        }
        if constexpr (requires(T pointer) { pointer.get(); })
            throw InvalidCastException(
                Format("The property {0} of {1} is not of the type asked for", propertyName, qualifiedTypeName));
        value = T{};
        return true;
    }

    /// False when the type is unknown, creating it throws or the instance is no `T`.
    template <class T>
    static bool TryResolve(std::string_view qualifiedTypeName, std::shared_ptr<T>& result,
                           const ReflectedType::Arguments& args = {})
    {
        result = nullptr;
        const ReflectedType* type = TryResolveType(qualifiedTypeName);
        if (!type || !type->Create)
            return false;
        try {
            const std::shared_ptr<Object> instance = type->Create(args);
            if (!instance)
                return true;
            result = std::dynamic_pointer_cast<T>(instance);
            return result != nullptr;
        } catch (...) {
            return false;
        }
    }
};

} // namespace Corvane::Core
