#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"

#include "Runtime/Format.h"

namespace Corvane::Core {

namespace {

/// The converted value of a present, non-null entry, or the default when the conversion fails.
template <class T, class Convert> T Read(const VariantMap& dict, std::string_view key, T fallback, Convert convert)
{
    const Variant* value = dict.Find(key);
    if (!value || value->IsNull())
        return fallback;
    try {
        return convert(*value);
    } catch (const Exception&) {
        return fallback;
    }
}

std::string_view KindName(const Variant& value)
{
    switch (value.GetKind()) {
    case Variant::Kind::Bool: return "Boolean";
    case Variant::Kind::Integer: return "Int64";
    case Variant::Kind::Double: return "Double";
    case Variant::Kind::String: return "String";
    case Variant::Kind::Dictionary: return "Corvane.Core.VariantMap";
    case Variant::Kind::List: return "Corvane.Core.VariantList";
    default: return "Null";
    }
}

void AppendItem(const Variant& value, std::string& builder)
{
    if (const std::string* text = value.AsString())
        builder += *text;
    else if (const VariantMap* dict = value.AsDictionary())
        CollectionsUtil::GetContentsAsString(*dict, builder);
    else if (const VariantList* list = value.AsList())
        CollectionsUtil::GetCollectionAsString(*list, builder);
    else if (value.IsNull())
        builder += "null";
    else
        builder += ConvertInvariant::ToString(value);
}

} // namespace

std::int64_t CollectionsUtil::GetLong(const VariantMap& dict, std::string_view key, std::int64_t fallback)
{
    return Read(dict, key, fallback, [](const Variant& value) { return ConvertInvariant::ToInt64(value); });
}

int CollectionsUtil::GetInt(const VariantMap& dict, std::string_view key, int fallback)
{
    return Read(dict, key, fallback, [](const Variant& value) { return ConvertInvariant::ToInt32(value); });
}

double CollectionsUtil::GetDouble(const VariantMap& dict, std::string_view key, double fallback)
{
    return Read(dict, key, fallback, [](const Variant& value) { return ConvertInvariant::ToDouble(value); });
}

float CollectionsUtil::GetFloat(const VariantMap& dict, std::string_view key, float fallback)
{
    return static_cast<float>(GetDouble(dict, key, fallback));
}

bool CollectionsUtil::GetBool(const VariantMap& dict, std::string_view key, bool fallback)
{
    return Read(dict, key, fallback, [](const Variant& value) { return ConvertInvariant::ToBoolean(value); });
}

std::optional<std::int64_t> CollectionsUtil::GetNullableLong(const VariantMap& dict, std::string_view key,
                                                             std::optional<std::int64_t> fallback)
{
    return Read(dict, key, fallback,
                [](const Variant& value) { return std::optional(ConvertInvariant::ToInt64(value)); });
}

std::optional<int> CollectionsUtil::GetNullableInt(const VariantMap& dict, std::string_view key,
                                                   std::optional<int> fallback)
{
    return Read(dict, key, fallback,
                [](const Variant& value) { return std::optional(ConvertInvariant::ToInt32(value)); });
}

std::optional<bool> CollectionsUtil::GetNullableBool(const VariantMap& dict, std::string_view key,
                                                     std::optional<bool> fallback)
{
    return Read(dict, key, fallback,
                [](const Variant& value) { return std::optional(ConvertInvariant::ToBoolean(value)); });
}

Variant CollectionsUtil::GetObject(const VariantMap& dict, std::string_view key, Variant fallback)
{
    const Variant* value = dict.Find(key);
    return value && !value->IsNull() ? *value : fallback;
}

std::string CollectionsUtil::GetString(const VariantMap& dict, std::string_view key, std::string_view fallback)
{
    const Variant* value = dict.Find(key);
    return value && !value->IsNull() ? ConvertInvariant::ToString(*value) : std::string(fallback);
}

std::optional<std::string> CollectionsUtil::FindString(const VariantMap& dict, std::string_view key)
{
    const Variant* value = dict.Find(key);
    return value && !value->IsNull() ? std::optional(ConvertInvariant::ToString(*value)) : std::nullopt;
}

const VariantMap* CollectionsUtil::GetDictionary(const VariantMap& dict, std::string_view key)
{
    const Variant* value = dict.Find(key);
    return value ? value->AsDictionary() : nullptr;
}

VariantMap CollectionsUtil::GetDictionaryOrDefault(const VariantMap& dict, std::string_view key)
{
    const VariantMap* found = GetDictionary(dict, key);
    return found ? *found : VariantMap();
}

const VariantList* CollectionsUtil::GetList(const VariantMap& dict, std::string_view key)
{
    const Variant* value = dict.Find(key);
    return value ? value->AsList() : nullptr;
}

void CollectionsUtil::ThrowNotOfType(std::string_view key, const Variant& value, std::string_view type)
{
    throw Exception(Format("The value for {0} is not of type {1}: {2}, actual type: {3}", key, type,
                           ConvertInvariant::ToString(value), KindName(value)));
}

const Variant& CollectionsUtil::GetObjectOrThrow(const VariantMap& dict, std::string_view key)
{
    const Variant* value = dict.Find(key);
    if (!value)
        throw Exception(Format("The given dictionary does not have an entry for {0}", key));
    if (value->IsNull())
        throw Exception(Format("The value for {0} in the dictionary was null.", key));
    return *value;
}

std::int64_t CollectionsUtil::GetLongOrThrow(const VariantMap& dict, std::string_view key)
{
    return ConvertInvariant::ToInt64(GetObjectOrThrow(dict, key));
}

int CollectionsUtil::GetIntOrThrow(const VariantMap& dict, std::string_view key)
{
    return ConvertInvariant::ToInt32(GetObjectOrThrow(dict, key));
}

double CollectionsUtil::GetDoubleOrThrow(const VariantMap& dict, std::string_view key)
{
    return ConvertInvariant::ToDouble(GetObjectOrThrow(dict, key));
}

float CollectionsUtil::GetFloatOrThrow(const VariantMap& dict, std::string_view key)
{
    return ConvertInvariant::ToSingle(GetObjectOrThrow(dict, key));
}

bool CollectionsUtil::GetBoolOrThrow(const VariantMap& dict, std::string_view key)
{
    return ConvertInvariant::ToBoolean(GetObjectOrThrow(dict, key));
}

std::string CollectionsUtil::GetStringOrThrow(const VariantMap& dict, std::string_view key)
{
    return ConvertInvariant::ToString(GetObjectOrThrow(dict, key));
}

const VariantMap& CollectionsUtil::GetDictionaryOrThrow(const VariantMap& dict, std::string_view key)
{
    const Variant& value = GetObjectOrThrow(dict, key);
    if (!value.AsDictionary())
        ThrowNotOfType(key, value, "Corvane.Core.VariantMap");
    return *value.AsDictionary();
}

std::string CollectionsUtil::GetContentsAsString(const VariantMap& dict)
{
    std::string builder;
    GetContentsAsString(dict, builder);
    return builder;
}

void CollectionsUtil::GetContentsAsString(const VariantMap& dict, std::string& builder)
{
    builder += "{ ";
    bool first = true;
    for (const auto& [key, value] : dict) {
        if (!first)
            builder += ", ";
        first = false;
        builder.append(key).append(" = ");
        AppendItem(value, builder);
    }
    builder += " }";
}

std::string CollectionsUtil::GetCollectionAsString(const VariantList& list)
{
    std::string builder;
    GetCollectionAsString(list, builder);
    return builder;
}

void CollectionsUtil::GetCollectionAsString(const VariantList& list, std::string& builder)
{
    builder += "[ ";
    bool first = true;
    for (const Variant& item : list) {
        if (!first)
            builder += ", ";
        first = false;
        AppendItem(item, builder);
    }
    builder += " ]";
}

} // namespace Corvane::Core
