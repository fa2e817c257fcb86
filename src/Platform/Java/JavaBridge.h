#pragma once

#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform {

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
