#include "Platform/Java/JavaObject.h"

#include "Platform/Java/JavaException.h"

namespace Platform {

namespace {

template <typename Map> const auto& FindMember(const Map& members, std::string_view name, const std::string& error)
{
    const auto found = members.find(name);
    if (found == members.end()) {
        throw JavaException(error + ": " + std::string(name));
    }
    return found->second;
}

} // namespace

JavaValue JavaObject::Call(std::string_view method, const JavaArguments& arguments) const
{
    return FindMember(_methods, method, "No such Java method")(arguments);
}

JavaValue JavaObject::Field(std::string_view name) const
{
    return FindMember(_fields, name, "No such Java field");
}

JavaObject& JavaObject::DefineMethod(std::string name, Method method)
{
    _methods.insert_or_assign(std::move(name), std::move(method));
    return *this;
}

JavaObject& JavaObject::DefineAction(std::string name, std::function<void(const JavaArguments&)> action)
{
    return DefineMethod(std::move(name), [action = std::move(action)](const JavaArguments& arguments) {
        action(arguments);
        return JavaValue();
    });
}

JavaObject& JavaObject::DefineField(std::string name, JavaValue value)
{
    _fields.insert_or_assign(std::move(name), std::move(value));
    return *this;
}

} // namespace Platform
