#include "Platform/Java/JavaBridge.h"

#include "Platform/Java/JavaException.h"
#include "Platform/Java/JavaObject.h"
#include "Platform/Java/JavaValue.h"

namespace Platform {

namespace {

std::string_view WithoutPackage(std::string_view className)
{
    return className.substr(className.rfind('.') + 1);
}

} // namespace

JavaObject& JavaBridge::DefineClass(const std::string& name)
{
    return _classes[std::string(WithoutPackage(name))];
}

bool JavaBridge::HasClass(std::string_view name) const
{
    return _classes.contains(WithoutPackage(name));
}

const JavaObject& JavaBridge::Class(std::string_view name) const
{
    const std::string_view bare = WithoutPackage(name);
    const auto found = _classes.find(bare);
    if (found == _classes.end()) {
        throw JavaException("No such Java class: " + std::string(bare));
    }
    return found->second;
}

JavaValue JavaBridge::CallStatic(std::string_view className, std::string_view method,
                                 const JavaArguments& arguments) const
{
    return Class(className).Call(method, arguments);
}

std::shared_ptr<JavaObject> JavaBridge::NewObject(std::string_view className, const JavaArguments& arguments) const
{
    return CallStatic(className, JavaObject::Constructor, arguments).AsObject();
}

} // namespace Platform
