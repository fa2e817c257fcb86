#include "Platform/Java/JavaValue.h"

#include "Platform/Java/JavaException.h"

namespace Platform {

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

} // namespace Platform
