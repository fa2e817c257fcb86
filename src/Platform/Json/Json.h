#pragma once

// Maps records to JSON and back. A record lists its fields, one to a line, in a member named `MapJson`:
//
//     struct Seat : Person {
//         std::int64_t UserId = 0;
//         int Position = -1;                        // a missing key keeps the default
//         std::optional<std::vector<Gift>> Gifts;   // optional or shared_ptr where absent and empty differ
//         Platform::JsonValue Data;                 // any value, for FromJsonValue<T>(Data) later
//
//         void MapJson(Platform::JsonFields& json)  // the body may as well live in the .cpp
//         {
//             Person::MapJson(json);
//             json("uid", UserId);
//             json("pos", Position);
//             json("gifts", Gifts);
//             json("data", Data);
//             json.With<UnixSeconds>("since", Since);   // a converter for this field alone
//         }
//     };
//
//     auto seat = Platform::FromJson<Seat>(text);   // throws JsonException
//     std::string text = Platform::ToJson(seat);
//
// A record that should not know about JSON gets a free `MapJson(JsonFields&, Record&)` in its namespace instead.
// A converter has `static void Read(const JsonValue&, T&)` and `static JsonValue Write(const T&)`; specialise
// `JsonConverter<T>` to give one to a whole type. Enumerations are written as numbers and read from numbers or from
// their QUADREL_ENUM names; for wire texts and a fallback see QUADREL_JSON_ENUM below.

#include "Platform/Json/JsonValue.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"

#include <boost/describe/enumerators.hpp>

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace Platform {

template <class T> struct JsonConverter;

/// The field table of one record. Keys match exactly first and then ignoring case; unknown keys are ignored.
class JsonFields
{
public:
    template <class T> void operator()(std::string_view name, T& member) { With<JsonConverter<T>>(name, member); }

    template <class Converter, class T> void With(std::string_view name, T& member)
    {
        Add({name, &member,
             [](const JsonValue& json, void* target) { Converter::Read(json, *static_cast<T*>(target)); },
             [](const void* source) -> JsonValue { return Converter::Write(*static_cast<const T*>(source)); }});
    }

    void Read(const JsonValue& json) const;
    JsonValue Write() const;

private:
    struct Field
    {
        std::string_view Name;
        void* Member;
        void (*Read)(const JsonValue&, void*);
        JsonValue (*Write)(const void*);
    };

    void Add(const Field& field);

    std::vector<Field> _fields;
};

template <class T>
    requires requires(T& record, JsonFields& fields) { record.MapJson(fields); }
void MapJson(JsonFields& fields, T& record)
{
    record.MapJson(fields);
}

template <class T>
concept JsonRecord = requires(T& record, JsonFields& fields) { MapJson(fields, record); };

template <class T> T FromJsonValue(const JsonValue& json)
{
    T value = T();
    JsonConverter<T>::Read(json, value);
    return value;
}

template <class T> JsonValue ToJsonValue(const T& value)
{
    return JsonConverter<T>::Write(value);
}

/// A blank or null text is no record: ask for an optional or a shared_ptr to accept one.
template <class T> T FromJson(std::string_view text)
{
    const JsonValue json = JsonValue::Parse(text);
    if (JsonRecord<T> && json.IsNull())
        throw JsonException("Expected an object but found null.");
    return FromJsonValue<T>(json);
}

template <class T> std::string ToJson(const T& value)
{
    return ToJsonValue(value).ToString();
}

namespace JsonDetail {

bool SameName(std::string_view left, std::string_view right);
std::int64_t ReadInteger(const JsonValue& json, std::int64_t lowest, std::int64_t highest);

/// The enumerator that `json` gives by its declared name or by number. An undefined number is kept.
template <class E> E ReadEnum(const JsonValue& json)
{
    if constexpr (boost::describe::has_describe_enumerators<E>::value) {
        if (json.IsString()) {
            const std::string text = json.AsString();
            for (const E value : Runtime::EnumValues<E>()) {
                if (SameName(text, Runtime::EnumName(value)))
                    return value;
            }
        }
    }
    return static_cast<E>(FromJsonValue<std::underlying_type_t<E>>(json));
}

} // namespace JsonDetail

/// Writes an enumeration as text, and reads `DefaultValue` in place of anything that names no member.
template <class E> struct SafeStringEnumConverter
{
    E DefaultValue;
    /// The members whose wire text is not their name.
    std::vector<std::pair<E, std::string_view>> WireTexts;

    E Read(const JsonValue& json) const
    {
        for (const auto& [value, text] : WireTexts) {
            if (json.IsString() && JsonDetail::SameName(json.AsString(), text))
                return value;
        }
        try {
            return json.IsString() || json.IsNumber() ? JsonDetail::ReadEnum<E>(json) : DefaultValue;
        } catch (const JsonException&) {
            return DefaultValue;
        }
    }

    JsonValue Write(E value) const
    {
        for (const auto& [candidate, text] : WireTexts) {
            if (candidate == value)
                return std::string(text);
        }
        if constexpr (boost::describe::has_describe_enumerators<E>::value) {
            for (const E candidate : Runtime::EnumValues<E>()) {
                if (candidate == value)
                    return std::string(Runtime::EnumName(value));
            }
        }
        return static_cast<std::int64_t>(value);
    }
};

/// Attaches a `SafeStringEnumConverter`. It goes after the enumeration and its QUADREL_ENUM, in their namespace:
///     QUADREL_JSON_ENUM(GameEndStatus, None)
///     QUADREL_JSON_ENUM(Relation, Unknown, {LessThan, "<"}, {LessThanEqual, "<="})
#define QUADREL_JSON_ENUM(Enum, defaultValue, ...)                                                                     \
    inline ::Platform::SafeStringEnumConverter<Enum> JsonEnumConverter(Enum)                                           \
    {                                                                                                                  \
        using enum Enum;                                                                                               \
        return {defaultValue, {__VA_ARGS__}};                                                                          \
    }

/// Writes a pair of texts as an object with one member. It cannot read.
struct StringKeyValuePairJsonConverter
{
    static JsonValue Write(const std::pair<std::string, std::string>& pair);
};

template <> struct JsonConverter<std::pair<std::string, std::string>> : StringKeyValuePairJsonConverter
{};

template <> struct JsonConverter<JsonValue>
{
    static void Read(const JsonValue& json, JsonValue& value) { value = json; }
    static JsonValue Write(const JsonValue& value) { return value; }
};

template <> struct JsonConverter<bool>
{
    static void Read(const JsonValue& json, bool& value) { value = json.AsBool(); }
    static JsonValue Write(bool value) { return value; }
};

template <> struct JsonConverter<std::string>
{
    static void Read(const JsonValue& json, std::string& value) { value = json.AsString(); }
    static JsonValue Write(const std::string& value) { return value; }
};

template <std::integral T> struct JsonConverter<T>
{
    static void Read(const JsonValue& json, T& value)
    {
        using Limits = std::numeric_limits<T>;
        constexpr std::int64_t highest = std::in_range<std::int64_t>(Limits::max()) ? Limits::max() : INT64_MAX;
        value = static_cast<T>(JsonDetail::ReadInteger(json, Limits::min(), highest));
    }
    static JsonValue Write(T value) { return static_cast<std::int64_t>(value); }
};

template <> struct JsonConverter<double>
{
    static void Read(const JsonValue& json, double& value) { value = json.AsDouble(); }
    static JsonValue Write(double value) { return value; }
};

template <> struct JsonConverter<float>
{
    static void Read(const JsonValue& json, float& value);
    static JsonValue Write(float value);
};

template <class E>
    requires std::is_enum_v<E>
struct JsonConverter<E>
{
    static void Read(const JsonValue& json, E& value)
    {
        if constexpr (requires { JsonEnumConverter(value); })
            value = JsonEnumConverter(value).Read(json);
        else
            value = JsonDetail::ReadEnum<E>(json);
    }
    static JsonValue Write(E value)
    {
        if constexpr (requires { JsonEnumConverter(value); })
            return JsonEnumConverter(value).Write(value);
        else
            return static_cast<std::int64_t>(value);
    }
};

/// Null leaves a nested record as it is.
template <JsonRecord T> struct JsonConverter<T>
{
    static void Read(const JsonValue& json, T& record)
    {
        JsonFields fields;
        MapJson(fields, record);
        fields.Read(json);
    }
    static JsonValue Write(const T& record)
    {
        JsonFields fields;
        MapJson(fields, const_cast<T&>(record)); // one table serves both ways; writing changes nothing
        return fields.Write();
    }
};

template <class T> struct JsonConverter<std::optional<T>>
{
    static void Read(const JsonValue& json, std::optional<T>& value)
    {
        if (json.IsNull())
            value.reset();
        else
            value = FromJsonValue<T>(json);
    }
    static JsonValue Write(const std::optional<T>& value) { return value ? ToJsonValue(*value) : JsonValue(); }
};

template <class T> struct JsonConverter<std::shared_ptr<T>>
{
    static void Read(const JsonValue& json, std::shared_ptr<T>& value)
    {
        value.reset();
        if (json.IsNull())
            return;
        if constexpr (std::is_base_of_v<Runtime::Object, T>)
            value = Runtime::New<T>();
        else
            value = std::make_shared<T>();
        JsonConverter<T>::Read(json, *value);
    }
    static JsonValue Write(const std::shared_ptr<T>& value) { return value ? ToJsonValue(*value) : JsonValue(); }
};

/// Null reads as empty. A null element of a list of shared records is left out, so the pointers are never null.
template <class T> struct JsonConverter<std::vector<T>>
{
    static void Read(const JsonValue& json, std::vector<T>& list)
    {
        list.clear();
        for (const JsonValue& element : json.AsArray()) {
            if (!(element.IsNull() && requires { typename T::element_type; }))
                list.push_back(FromJsonValue<T>(element));
        }
    }
    static JsonValue Write(const std::vector<T>& list)
    {
        JsonValue::Array array;
        for (const T& element : list)
            array.push_back(ToJsonValue(element));
        return array;
    }
};

/// Any map whose keys are texts, numbers or enumerations. Null reads as empty.
template <class Map>
    requires(!JsonRecord<Map>) && requires(Map& map) { map[map.begin()->first] = map.begin()->second; }
struct JsonConverter<Map>
{
    static void Read(const JsonValue& json, Map& map)
    {
        using Key = std::remove_cvref_t<decltype(map.begin()->first)>;
        using Value = std::remove_cvref_t<decltype(map.begin()->second)>;
        map = Map();
        for (const JsonMember& member : json.AsObject())
            map[FromJsonValue<Key>(member.Name)] = FromJsonValue<Value>(member.Value);
    }
    static JsonValue Write(const Map& map)
    {
        JsonValue::Members members;
        for (const auto& [key, value] : map)
            members.push_back({ToJsonValue(key).AsString(), ToJsonValue(value)});
        return members;
    }
};

} // namespace Platform
