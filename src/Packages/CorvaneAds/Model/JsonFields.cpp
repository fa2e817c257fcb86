/*
 * Looks up members of a parsed JSON object by name and converts them leniently: an absent key or
 * an unsuitable type gives a default, not an error. `ParseObject` comes first and is the strict
 * step, throwing when the text holds anything but an object.
 */
#include "Packages/CorvaneAds/Model/JsonFields.h"

#include "Packages/CorvaneCore/Json/Json.h"
#include "Runtime/Exception.h"

#include <cmath>

namespace Corvane::Ads::JsonFields {

Core::VariantMap ParseObject(std::string_view json)
{
    Core::Variant value = Core::Json::Deserialize(json);
    if (const Core::VariantMap* object = value.AsDictionary())
        return *object;
    throw Runtime::FormatException("The text is not a JSON object");
}

// An empty string comes back as a present, empty text, so callers can tell it from an absent one.
std::optional<std::string> Text(const Core::VariantMap& object, std::string_view key)
{
    const Core::Variant* value = object.Find(key);
    if (value == nullptr || value->IsNull())
        return std::nullopt;
    if (const std::string* text = value->AsString())
        return *text;
    return value->ToString();
}

std::int64_t Integer(const Core::VariantMap& object, std::string_view key, std::int64_t fallback)
{
    const Core::Variant* value = object.Find(key);
    if (value == nullptr)
        return fallback;
    if (const std::int64_t* integer = value->AsInteger())
        return *integer;
    // The fraction is cut toward zero, so 12.9 gives 12. NaN and infinity take the fallback,
    // because converting them to an integer is undefined.
    if (const double* number = value->AsDouble(); number != nullptr && std::isfinite(*number))
        return static_cast<std::int64_t>(*number);
    return fallback;
}

double Number(const Core::VariantMap& object, std::string_view key)
{
    const Core::Variant* value = object.Find(key);
    if (value == nullptr)
        return 0;
    // Both numeric forms are tried, so a value held as the integer 3 gives 3.0.
    if (const double* number = value->AsDouble())
        return *number;
    if (const std::int64_t* integer = value->AsInteger())
        return static_cast<double>(*integer);
    return 0;
}

Core::Variant Value(const std::optional<std::string>& text)
{
    return text ? Core::Variant(*text) : Core::Variant();
}

} // namespace Corvane::Ads::JsonFields
