#pragma once

#include "Runtime/Exception.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

class JavaObject;

/// The Java side threw, lacks the class or member, or answered with another type than the caller expects.
QUADREL_EXCEPTION(JavaException, Exception);

/// A value that crosses the bridge. The `As` accessors throw `JavaException` for another type.
class JavaValue
{
public:
    JavaValue() = default;
    JavaValue(bool value) : _value(value) {}
    JavaValue(int value) : _value(std::int64_t{value}) {}
    JavaValue(std::int64_t value) : _value(value) {}
    JavaValue(double value) : _value(value) {}
    JavaValue(const char* value) : _value(std::string(value)) {}
    JavaValue(std::string value) : _value(std::move(value)) {}
    JavaValue(std::vector<std::string> value) : _value(std::move(value)) {}
    JavaValue(std::shared_ptr<JavaObject> value);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool AsBool() const;
    std::int64_t AsInt() const;
    /// Also takes an integer.
    double AsDouble() const;
    /// Null reads as the empty text.
    std::string AsString() const;
    std::vector<std::string> AsStrings() const;
    /// Never null.
    std::shared_ptr<JavaObject> AsObject() const;

private:
    template <typename T> const T& Require(std::string_view type) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<std::string>,
                 std::shared_ptr<JavaObject>>
        _value;
};

using JavaArguments = std::vector<JavaValue>;

/// Something with named methods and fields: a Java object, the static side of a Java class, or a listener that the game
/// hands to Java. Whoever implements it defines its members first; after that it may be called from any thread.
class JavaObject
{
public:
    using Method = std::function<JavaValue(const JavaArguments&)>;

    /// The method of a class that `JavaBridge::NewObject` calls.
    static constexpr std::string_view Constructor = "<init>";

    JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) const;
    JavaValue Field(std::string_view name) const;

    JavaObject& DefineMethod(std::string name, Method method);
    /// A method that returns nothing.
    JavaObject& DefineAction(std::string name, std::function<void(const JavaArguments&)> action);
    JavaObject& DefineField(std::string name, JavaValue value);

private:
    std::map<std::string, Method, std::less<>> _methods;
    std::map<std::string, JavaValue, std::less<>> _fields;
};

/// The Java classes that the game can reach, by name: `Get<JavaBridge>()`. On a desktop, fakes define them.
class JavaBridge
{
public:
    /// The class of that name, which is created when there is none, for its members to be defined.
    JavaObject& DefineClass(const std::string& name);
    bool HasClass(std::string_view name) const;
    /// Throws `JavaException` for an unknown class. The name is matched with or without its package.
    const JavaObject& Class(std::string_view name) const;

    JavaValue CallStatic(std::string_view className, std::string_view method,
                         const JavaArguments& arguments = {}) const;
    std::shared_ptr<JavaObject> NewObject(std::string_view className, const JavaArguments& arguments = {}) const;

    const std::shared_ptr<JavaObject> CurrentActivity = std::make_shared<JavaObject>();

private:
    std::map<std::string, JavaObject, std::less<>> _classes;
};

} // namespace Platform
