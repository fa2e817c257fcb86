/*
 * Converts preference values to and from Nrbf values, through a registry of codecs for the classes
 * that need one. PrefCodecs::Encode and Decode handle plain values themselves and pass objects on:
 * encoding uses the codec that the PrefObject points at, decoding looks one up by the stored class
 * name. The built-in codecs, for a list of texts and for the rack layout, are added when the
 * registry is first used. The dictionary functions near the end build and read the member layout
 * that the rack codec relies on. A value that cannot be decoded becomes a PrefPlaceholder, which
 * Encode refuses.
 */
#include "Core/Preferences/PrefValue.h"

#include <mutex>

namespace Quadrel::Core {

namespace {

constexpr std::string_view DictionaryClass = "System.Collections.Generic.Dictionary";
constexpr std::string_view ListClass = "System.Collections.Generic.List";
constexpr std::string_view KeyValuePairClass = "System.Collections.Generic.KeyValuePair";
constexpr std::string_view ComparerClass = "System.Collections.Generic.GenericEqualityComparer";
constexpr std::string_view ValueTupleClass = "System.ValueTuple";
constexpr std::string_view EnumValueMember = "value__";

/// Bucket counts of a dictionary that grew one entry at a time: it starts at 3 and grows to a prime past double.
constexpr std::array<std::int32_t, 16> HashSizes = {3,    7,    17,   37,    89,    197,   431,    919,
                                                    1931, 4049, 8419, 17519, 36353, 75431, 156437, 324449};

// Picks the first size that holds the count, so 0 to 3 entries give 3 and 18 give 37. Past the end
// of the table the count itself is used, which keeps the size no smaller than the count.
std::int32_t HashSizeFor(std::size_t count)
{
    for (const auto size : HashSizes) {
        if (static_cast<std::size_t>(size) >= count)
            return size;
    }
    return static_cast<std::int32_t>(count);
}

// Packs the kind into the two bits above the ticks, which must stay below 2^62. Ten ticks in Utc
// give 0x400000000000000A; Local sets the sign bit, so its number is negative.
std::int64_t DateTimeBits(Runtime::DateTime time)
{
    const auto kind = static_cast<std::uint64_t>(time.Kind() == Runtime::DateTimeKind::Utc     ? 1
                                                 : time.Kind() == Runtime::DateTimeKind::Local ? 2
                                                                                               : 0);
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(time.Ticks()) | (kind << 62));
}

// Reverses DateTimeBits. The shift works on the unsigned number, so the sign bit of a Local time
// is not dragged down, and both 2 and 3 are read as Local.
Runtime::DateTime DateTimeOfBits(std::int64_t bits)
{
    constexpr std::uint64_t tickMask = (std::uint64_t{1} << 62) - 1;
    const auto raw = static_cast<std::uint64_t>(bits);
    const auto kind = raw >> 62;
    return Runtime::DateTime::FromTicks(static_cast<std::int64_t>(raw & tickMask),
                                        kind == 1   ? Runtime::DateTimeKind::Utc
                                        : kind >= 2 ? Runtime::DateTimeKind::Local
                                                    : Runtime::DateTimeKind::Unspecified);
}

std::string SystemArgument(std::string_view className)
{
    return Nrbf::QualifiedSystemName(className);
}

Nrbf::TypeInfo PrimitiveInfo(Nrbf::PrimitiveType type)
{
    return {.Type = Nrbf::BinaryType::Primitive, .Primitive = type};
}

Nrbf::TypeInfo SystemClassInfo(std::string className)
{
    return {.Type = Nrbf::BinaryType::SystemClass, .ClassName = std::move(className)};
}

const std::string& ValueTupleName()
{
    static const auto name =
        Nrbf::GenericName(ValueTupleClass, {SystemArgument("System.Int32"), SystemArgument("System.Int32")});
    return name;
}

// The array may be longer than the list, so _size decides how much is read: 2 with four elements
// gives two texts. A size that is negative or past the array is refused, and an element that is
// not a text, such as null, becomes an empty text.
std::any DecodeStringList(const Nrbf::Object& object)
{
    const auto* items = object.Find("_items");
    const auto size = Nrbf::AsInt32(object.Find("_size"));
    std::vector<std::string> list;
    const auto* array = items ? std::get_if<std::shared_ptr<const Nrbf::Array>>(items) : nullptr;
    if (!array || size < 0 || static_cast<std::size_t>(size) > (*array)->Elements.size())
        throw Nrbf::NrbfException("A list of texts is malformed");
    for (std::int32_t index = 0; index < size; ++index) {
        const auto& element = (*array)->Elements[static_cast<std::size_t>(index)];
        const auto* text = std::get_if<std::string>(&element);
        list.push_back(text ? *text : std::string{});
    }
    return list;
}

// The value must hold a vector of strings, or any_cast throws std::bad_any_cast. The array has no
// spare elements, and _version equals the count, as after adding the texts one by one.
Nrbf::Value EncodeStringList(const std::any& value)
{
    const auto& list = std::any_cast<const std::vector<std::string>&>(value);
    auto items = std::make_shared<Nrbf::Array>();
    items->Element.Type = Nrbf::BinaryType::String;
    for (const auto& text : list)
        items->Elements.emplace_back(text);
    auto object = std::make_shared<Nrbf::Object>();
    object->ClassName = Nrbf::GenericName(ListClass, {SystemArgument("System.String")});
    object->Members = {
        {"_items", {.Type = Nrbf::BinaryType::StringArray}, std::shared_ptr<const Nrbf::Array>(std::move(items))},
        {"_size", PrimitiveInfo(Nrbf::PrimitiveType::Int32), Nrbf::Primitive::Int32(static_cast<int>(list.size()))},
        {"_version", PrimitiveInfo(Nrbf::PrimitiveType::Int32), Nrbf::Primitive::Int32(static_cast<int>(list.size()))},
    };
    return std::shared_ptr<const Nrbf::Object>(std::move(object));
}

// Each tile becomes a key and its cell a tuple, with first in Item1 and second in Item2.
// IsValueType makes the writer put the tuple inside its pair rather than behind a reference.
Nrbf::Value EncodeRackLayout(const std::any& value)
{
    const auto& layout = std::any_cast<const RackLayoutMap&>(value);
    std::vector<std::pair<Nrbf::Value, Nrbf::Value>> entries;
    for (const auto& [tile, cell] : layout) {
        auto tuple = std::make_shared<Nrbf::Object>();
        tuple->ClassName = ValueTupleName();
        tuple->IsValueType = true;
        tuple->Members = {{"Item1", PrimitiveInfo(Nrbf::PrimitiveType::Int32), Nrbf::Primitive::Int32(cell.first)},
                          {"Item2", PrimitiveInfo(Nrbf::PrimitiveType::Int32), Nrbf::Primitive::Int32(cell.second)}};
        entries.emplace_back(Nrbf::Primitive::Int32(tile), std::shared_ptr<const Nrbf::Object>(std::move(tuple)));
    }
    // The tuple name is qualified where it is an argument of the dictionary's name, but bare where
    // it names the class of the value member. An empty layout counts as one that never held
    // entries.
    return Nrbf::EncodeDictionary(SystemArgument("System.Int32"), SystemArgument(ValueTupleName()),
                                  PrimitiveInfo(Nrbf::PrimitiveType::Int32), SystemClassInfo(ValueTupleName()), entries,
                                  !layout.empty());
}

std::any DecodeRackLayout(const Nrbf::Object& object)
{
    RackLayoutMap layout;
    const Nrbf::Value value = std::make_shared<const Nrbf::Object>(object);
    for (const auto& [key, cell] : Nrbf::DecodeDictionary(value)) {
        const auto* tuple = std::get_if<std::shared_ptr<const Nrbf::Object>>(&cell);
        if (!tuple)
            throw Nrbf::NrbfException("A rack cell is not a pair");
        // A tile that occurs twice keeps its last cell.
        layout[Nrbf::AsInt32(&key)] = {Nrbf::AsInt32((*tuple)->Find("Item1")), Nrbf::AsInt32((*tuple)->Find("Item2"))};
    }
    return layout;
}

struct Registry
{
    Registry()
    {
        // These names must equal the ones that the encoders write, as Decode finds the codec by
        // the name in the data.
        Add({Nrbf::GenericName(ListClass, {SystemArgument("System.String")}), typeid(std::vector<std::string>),
             EncodeStringList, DecodeStringList});
        Add({Nrbf::GenericName(DictionaryClass, {SystemArgument("System.Int32"), SystemArgument(ValueTupleName())}),
             typeid(RackLayoutMap), EncodeRackLayout, DecodeRackLayout});
    }

    // Takes the lock itself, so callers must not hold it: std::mutex is not recursive. A codec
    // with a known name or type takes the place of the earlier one in that map.
    void Add(PrefCodec codec)
    {
        const std::scoped_lock lock(Mutex);
        auto stored = std::make_shared<const PrefCodec>(std::move(codec));
        ByName[stored->ClassName] = stored;
        ByType.insert_or_assign(stored->Type, stored);
    }

    std::mutex Mutex;
    // Codecs are never freed while the program runs, so that stored values may keep pointing at them.
    std::map<std::string, std::shared_ptr<const PrefCodec>, std::less<>> ByName;
    std::map<std::type_index, std::shared_ptr<const PrefCodec>> ByType;
    std::vector<std::shared_ptr<const PrefCodec>> Replaced;
};

Registry& Codecs()
{
    // Allocated and not deleted, so codec pointers stay usable in destructors that run at program
    // exit.
    static auto* const registry = new Registry;
    return *registry;
}

} // namespace

void PrefCodecs::Register(PrefCodec codec)
{
    auto& registry = Codecs();
    {
        // This block ends before Add is called, as Add locks the same mutex. The old codec gets
        // another owner first, since PrefObject keeps a bare pointer to it.
        const std::scoped_lock lock(registry.Mutex);
        if (const auto old = registry.ByName.find(codec.ClassName); old != registry.ByName.end())
            registry.Replaced.push_back(old->second);
    }
    registry.Add(std::move(codec));
}

// Gives null for an unknown name. The lock covers only the search, so the codec later runs without
// it and may search the registry itself, as EncodeEnumValue does.
const PrefCodec* PrefCodecs::FindByName(std::string_view className)
{
    auto& registry = Codecs();
    const std::scoped_lock lock(registry.Mutex);
    const auto found = registry.ByName.find(className);
    return found == registry.ByName.end() ? nullptr : found->second.get();
}

const PrefCodec* PrefCodecs::FindByType(std::type_index type)
{
    auto& registry = Codecs();
    const std::scoped_lock lock(registry.Mutex);
    const auto found = registry.ByType.find(type);
    return found == registry.ByType.end() ? nullptr : found->second.get();
}

// The type must be registered already, since the class name comes from its codec. The number goes
// into the single member value__, which DecodeEnum reads back.
Nrbf::Value PrefCodecs::EncodeEnumValue(std::type_index type, std::int32_t value)
{
    const auto* codec = FindByType(type);
    if (!codec)
        throw InvalidPrefTypeException("An enumeration without a preference codec");
    auto object = std::make_shared<Nrbf::Object>();
    object->ClassName = codec->ClassName;
    object->Library = std::string(GameLibrary);
    object->Members = {
        {std::string(EnumValueMember), PrimitiveInfo(Nrbf::PrimitiveType::Int32), Nrbf::Primitive::Int32(value)}};
    return std::shared_ptr<const Nrbf::Object>(std::move(object));
}

std::int32_t PrefCodecs::DecodeEnum(const Nrbf::Object& object)
{
    return Nrbf::AsInt32(object.Find(EnumValueMember));
}

// A plain value maps to one primitive or text. A PrefObject needs a codec pointer, and a type
// without a branch of its own, such as the PrefPlaceholder made by Decode, throws instead of being
// written as something else.
Nrbf::Value PrefCodecs::Encode(const PrefValue& value)
{
    return std::visit(
        [](const auto& held) -> Nrbf::Value {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return Nrbf::Null{};
            else if constexpr (std::is_same_v<T, bool>)
                return Nrbf::Primitive::Boolean(held);
            else if constexpr (std::is_same_v<T, std::int32_t>)
                return Nrbf::Primitive::Int32(held);
            else if constexpr (std::is_same_v<T, std::int64_t>)
                return Nrbf::Primitive::Int64(held);
            else if constexpr (std::is_same_v<T, float>)
                return Nrbf::Primitive::Single(held);
            else if constexpr (std::is_same_v<T, Runtime::DateTime>)
                return Nrbf::Primitive::DateTime(DateTimeBits(held));
            else if constexpr (std::is_same_v<T, std::string>)
                return held;
            else if constexpr (std::is_same_v<T, PrefObject>)
                return held.Codec ? held.Codec->Encode(held.Value) : throw InvalidPrefTypeException("No codec");
            else
                throw InvalidPrefTypeException("The class " + held.ClassName + " cannot be stored");
        },
        value);
}

// A kind without a PrefValue form gives a PrefPlaceholder that names the class or just the kind,
// rather than an exception.
PrefValue PrefCodecs::Decode(const Nrbf::Value& value)
{
    if (std::holds_alternative<Nrbf::Null>(value))
        return std::monostate{};
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* primitive = std::get_if<Nrbf::Primitive>(&value)) {
        // Signed whole numbers are held as 64 bits and floating ones as double, so the narrow
        // types are cast back to the width that Encode started from.
        switch (primitive->Type) {
        case Nrbf::PrimitiveType::Boolean: return std::get<bool>(primitive->Value);
        case Nrbf::PrimitiveType::Int32: return static_cast<std::int32_t>(std::get<std::int64_t>(primitive->Value));
        case Nrbf::PrimitiveType::Int64: return std::get<std::int64_t>(primitive->Value);
        case Nrbf::PrimitiveType::Single: return static_cast<float>(std::get<double>(primitive->Value));
        case Nrbf::PrimitiveType::DateTime: return DateTimeOfBits(std::get<std::int64_t>(primitive->Value));
        default: return PrefPlaceholder{"primitive"};
        }
    }
    if (const auto* object = std::get_if<std::shared_ptr<const Nrbf::Object>>(&value)) {
        if (const auto* codec = FindByName((*object)->ClassName)) {
            try {
                return PrefObject{codec, codec->Decode(**object)};
            } catch (const std::exception&) {
                // A stored object that its codec refuses is kept no better than an unknown class.
            }
        }
        return PrefPlaceholder{(*object)->ClassName};
    }
    return PrefPlaceholder{"array"};
}

namespace Nrbf {

// Leaves KeyValuePairs out when the size is 0. With no entries, everHeldEntries decides: true
// gives size 3 and an empty array, false gives size 0 and no array. keyClass and valueClass are
// qualified names for generic arguments, while keyType and valueType describe the members of a
// pair.
Value EncodeDictionary(const std::string& keyClass, const std::string& valueClass, const TypeInfo& keyType,
                       const TypeInfo& valueType, const std::vector<std::pair<Value, Value>>& entries,
                       bool everHeldEntries)
{
    const auto pairName = GenericName(KeyValuePairClass, {keyClass, valueClass});
    auto comparer = std::make_shared<Object>();
    comparer->ClassName = GenericName(ComparerClass, {keyClass});
    auto dictionary = std::make_shared<Object>();
    dictionary->ClassName = GenericName(DictionaryClass, {keyClass, valueClass});
    const auto hashSize = everHeldEntries || !entries.empty() ? HashSizeFor(entries.size()) : 0;
    // Parts of a braced list are evaluated in order, so the comparer's class name is copied out
    // before the pointer is moved.
    dictionary->Members = {
        {"Version", PrimitiveInfo(PrimitiveType::Int32), Primitive::Int32(static_cast<std::int32_t>(entries.size()))},
        {"Comparer", SystemClassInfo(comparer->ClassName), std::shared_ptr<const Object>(std::move(comparer))},
        {"HashSize", PrimitiveInfo(PrimitiveType::Int32), Primitive::Int32(hashSize)},
    };
    if (hashSize == 0)
        return std::shared_ptr<const Object>(std::move(dictionary));
    auto pairs = std::make_shared<Array>();
    pairs->Element = SystemClassInfo(pairName);
    for (const auto& [key, value] : entries) {
        auto pair = std::make_shared<Object>();
        pair->ClassName = pairName;
        pair->IsValueType = true;
        pair->Members = {{"key", keyType, key}, {"value", valueType, value}};
        pairs->Elements.emplace_back(std::shared_ptr<const Object>(std::move(pair)));
    }
    dictionary->Members.push_back(
        {"KeyValuePairs", SystemClassInfo(pairName + "[]"), std::shared_ptr<const Array>(std::move(pairs))});
    return std::shared_ptr<const Object>(std::move(dictionary));
}

// Any key and value classes pass, because only the name up to the argument count is compared. A
// missing or null KeyValuePairs means an empty dictionary, matching what EncodeDictionary leaves
// out. Pairs come back in stored order, and repeated keys are not merged.
std::vector<std::pair<Value, Value>> DecodeDictionary(const Value& value)
{
    const auto* object = std::get_if<std::shared_ptr<const Object>>(&value);
    if (!object || !(*object)->ClassName.starts_with(std::string(DictionaryClass) + "`2"))
        throw NrbfException("The value is not a dictionary");
    std::vector<std::pair<Value, Value>> entries;
    const auto* pairs = (*object)->Find("KeyValuePairs");
    if (!pairs || std::holds_alternative<Null>(*pairs))
        return entries;
    const auto* array = std::get_if<std::shared_ptr<const Array>>(pairs);
    if (!array)
        throw NrbfException("The pairs of a dictionary are not an array");
    for (const auto& element : (*array)->Elements) {
        const auto* pair = std::get_if<std::shared_ptr<const Object>>(&element);
        const Value* key = pair ? (*pair)->Find("key") : nullptr;
        const Value* entry = pair ? (*pair)->Find("value") : nullptr;
        if (!key || !entry)
            throw NrbfException("A pair of a dictionary is malformed");
        entries.emplace_back(*key, *entry);
    }
    return entries;
}

// Takes a pointer so that a result of Find can be passed on directly: null fails with the same
// exception as a wrong type. The reference returned points into the caller's value and lasts no
// longer than that.
const Primitive& AsPrimitive(const Value* value, PrimitiveType type)
{
    const auto* primitive = value ? std::get_if<Primitive>(value) : nullptr;
    if (!primitive || primitive->Type != type)
        throw NrbfException("A member does not hold the primitive that its class needs");
    return *primitive;
}

// Accepts only the Int32 type, although the number is held as 64 bits; an Int64 member throws even
// if it would fit.
std::int32_t AsInt32(const Value* value)
{
    return static_cast<std::int32_t>(std::get<std::int64_t>(AsPrimitive(value, PrimitiveType::Int32).Value));
}

} // namespace Nrbf
} // namespace Quadrel::Core
