#pragma once

#include "Core/Preferences/Nrbf.h"
#include "Runtime/DateTime.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

namespace Quadrel::Core {

/// The invalid-type failure of a preference read with the getter of another kind.
QUADREL_EXCEPTION(InvalidPrefTypeException, InvalidOperationException);

struct PrefCodec;

/// A stored value of a class with a registered codec: a game enumeration or record, a list, a map.
struct PrefObject
{
    const PrefCodec* Codec = nullptr;
    std::any Value;
};

/// A stored value of a class that this program does not know. Nothing of it is instantiated; it is dropped on load.
struct PrefPlaceholder
{
    static constexpr std::string_view TypeLoadExceptionHolder = "System.Runtime.Serialization.TypeLoadExceptionHolder";
    std::string ClassName;
};

/// One preference: absent, a primitive, a text, or an object of a registered class.
using PrefValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, Runtime::DateTime, std::string,
                               PrefObject, PrefPlaceholder>;

/// How the rack-layout recorder stores a layout: the tile's id to its column and row.
using RackLayoutMap = std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>>;

/// Converts one class between its stored form and its C++ value. `ClassName` is the name that the file carries.
struct PrefCodec
{
    std::string ClassName;
    std::type_index Type;
    std::function<Nrbf::Value(const std::any&)> Encode;
    /// Throws when the stored object does not have the shape of the class.
    std::function<std::any(const Nrbf::Object&)> Decode;
};

/// The registry of named codecs: which classes a preferences file may hold besides primitives and texts. A list of
/// texts and the rack layouts are built in; the game registers its enumerations and records at start.
class PrefCodecs
{
public:
    PrefCodecs() = delete;

    /// The library that the game's own classes are declared in.
    static constexpr std::string_view GameLibrary =
        "Quadrel.Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    /// Adds or replaces the codec of a class.
    static void Register(PrefCodec codec);
    /// A game enumeration, stored as a class of the game's library with the one member "value__".
    template <class E>
        requires std::is_enum_v<E>
    static void RegisterEnum(std::string className)
    {
        Register({std::move(className), typeid(E),
                  [](const std::any& value) { return EncodeEnum(std::any_cast<E>(value)); },
                  [](const Nrbf::Object& object) -> std::any { return static_cast<E>(DecodeEnum(object)); }});
    }

    static const PrefCodec* FindByName(std::string_view className);
    static const PrefCodec* FindByType(std::type_index type);

    static Nrbf::Value Encode(const PrefValue& value);
    /// Unknown classes, and objects whose shape their codec refuses, become placeholders.
    static PrefValue Decode(const Nrbf::Value& value);

    template <class T> static PrefValue Wrap(T value)
    {
        if constexpr (std::is_constructible_v<PrefValue, T> && !std::is_same_v<T, PrefObject>) {
            return PrefValue(std::move(value));
        } else {
            const auto* codec = FindByType(typeid(T));
            if (!codec)
                throw InvalidPrefTypeException(std::string("No preference codec for ") + typeid(T).name());
            return PrefObject{codec, std::any(std::move(value))};
        }
    }

    template <class T> static T Unwrap(const PrefValue& value)
    {
        if constexpr (std::is_constructible_v<PrefValue, T> && !std::is_same_v<T, PrefObject>) {
            if (const auto* held = std::get_if<T>(&value))
                return *held;
        } else {
            const auto* object = std::get_if<PrefObject>(&value);
            if (object && object->Codec && object->Codec->Type == typeid(T))
                return std::any_cast<T>(object->Value);
        }
        throw InvalidPrefTypeException("The preference holds a value of another kind");
    }

private:
    static Nrbf::Value EncodeEnum(auto value)
    {
        return EncodeEnumValue(typeid(value), static_cast<std::int32_t>(value));
    }
    static Nrbf::Value EncodeEnumValue(std::type_index type, std::int32_t value);
    static std::int32_t DecodeEnum(const Nrbf::Object& object);
};

namespace Nrbf {

/// The stored form of a map: the four members of a dictionary, its pairs as an array of key-value records.
Value EncodeDictionary(const std::string& keyClass, const std::string& valueClass, const TypeInfo& keyType,
                       const TypeInfo& valueType, const std::vector<std::pair<Value, Value>>& entries,
                       bool everHeldEntries);
/// The pairs of a stored dictionary; throws `NrbfException` for anything else.
std::vector<std::pair<Value, Value>> DecodeDictionary(const Value& value);

const Primitive& AsPrimitive(const Value* value, PrimitiveType type);
std::int32_t AsInt32(const Value* value);

} // namespace Nrbf
} // namespace Quadrel::Core
