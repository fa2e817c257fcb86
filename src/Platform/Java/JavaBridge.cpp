#include "Platform/Java/JavaBridge.h"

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

std::string_view WithoutPackage(std::string_view className)
{
    return className.substr(className.rfind('.') + 1);
}

} // namespace

JavaValue::JavaValue(std::shared_ptr<JavaObject> value)
{
    if (value) {
        _value = std::move(value);
    }
}

template <typename T> const T& JavaValue::Require(std::string_view type) const
{
    const T* value = std::get_if<T>(&_value);
    if (!value) {
        throw JavaException("The Java value is not " + std::string(type) + ".");
    }
    return *value;
}

bool JavaValue::AsBool() const
{
    return Require<bool>("a flag");
}

std::int64_t JavaValue::AsInt() const
{
    return Require<std::int64_t>("an integer");
}

double JavaValue::AsDouble() const
{
    return std::holds_alternative<std::int64_t>(_value) ? static_cast<double>(AsInt()) : Require<double>("a number");
}

std::string JavaValue::AsString() const
{
    return IsNull() ? std::string() : Require<std::string>("a text");
}

std::vector<std::string> JavaValue::AsStrings() const
{
    return Require<std::vector<std::string>>("an array of texts");
}

std::shared_ptr<JavaObject> JavaValue::AsObject() const
{
    return Require<std::shared_ptr<JavaObject>>("an object");
}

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
    return FindMember(_classes, WithoutPackage(name), "No such Java class");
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
