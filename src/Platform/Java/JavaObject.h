#pragma once

#include "Platform/Java/JavaValue.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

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

} // namespace Platform
