/*
 * Turns a Value graph into a byte stream of records, and builds the qualified and generic class
 * names that such records carry. Write makes one Writer per graph; Finish puts out the header,
 * then the root, then a queue of objects and arrays that were only referred to so far. WriteRecord
 * picks a WriteNode overload by what the value holds, and WriteObject and WriteArray come back to
 * it through WriteMember for their contents. Texts, objects, arrays and libraries draw ids from
 * one counter, so the order of calls decides the numbers.
 */
#include "Core/Preferences/Nrbf.h"

#include <bit>
#include <deque>
#include <map>

namespace Quadrel::Core::Nrbf {

namespace {

// The format is little-endian, as is every machine that the game runs on.
static_assert(std::endian::native == std::endian::little);

// Ends up inside the generic class names by which codecs are found, so another spelling here would
// no longer match data already stored.
constexpr std::string_view CoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

enum Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// Writes an object graph as the platform's own writer lays it out: texts and value types where they are used, other
/// objects behind a reference, after the object that refers to them. Repeated texts become references, and a class
/// whose members were described before refers to that description.
class Writer
{
public:
    // Good for one call per Writer, since the buffer is moved out and the ids and maps are not
    // reset. The root gets depth 0, which gives it id 1 and keeps it from being deferred.
    std::string Finish(const Value& root)
    {
        Byte(SerializedStreamHeader);
        Int32(RootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        WriteRecord(root, 0);
        // Objects referred to are written in the order of their references, each possibly referring to more.
        while (!_deferred.empty()) {
            // The entry is moved out and popped first, because writing it may append further
            // entries to the queue. Depth starts again at 1, so MaxDepth limits values nested
            // inside each other's records and not the length of a chain of references.
            auto [id, node] = std::move(_deferred.front());
            _deferred.pop_front();
            if (const auto* object = std::get_if<std::shared_ptr<const Object>>(&node))
                WriteObject(**object, id, 1);
            else
                WriteArray(*std::get<std::shared_ptr<const Array>>(node), id, 1);
        }
        Byte(MessageEnd);
        return std::move(_out);
    }

private:
    void Byte(std::uint8_t value) { _out += static_cast<char>(value); }

    template <class T> void LittleEndian(T value) { _out.append(reinterpret_cast<const char*>(&value), sizeof(T)); }

    void Int32(std::int32_t value) { LittleEndian(value); }

    // The length goes first, seven bits per byte with the lowest bits in front, and a set high bit
    // says that another byte follows. A text of 300 bytes starts with 0xAC 0x02: 300 & 0x7F is
    // 0x2C, marked with 0x80, and 300 >> 7 is 2. An empty text still gets one zero byte, as the
    // loop tests its condition last.
    void String(std::string_view text)
    {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            std::uint8_t byte = length & 0x7F;
            length >>= 7;
            if (length != 0)
                byte |= 0x80;
            Byte(byte);
        } while (length != 0);
        _out.append(text);
    }

    std::int32_t NextId() { return _nextId++; }
    /// The header names the root as object 1.
    std::int32_t ObjectId(int depth) { return depth == 0 ? RootId : NextId(); }

    // Writes the bare value without its type, which the caller has already put in the stream. The
    // alternative held in Value must fit Type, or std::get throws std::bad_variant_access.
    void PrimitiveValue(const Primitive& primitive)
    {
        const auto signedValue = [&] { return std::get<std::int64_t>(primitive.Value); };
        const auto unsignedValue = [&] { return std::get<std::uint64_t>(primitive.Value); };
        const auto floating = [&] { return std::get<double>(primitive.Value); };
        switch (primitive.Type) {
        case PrimitiveType::Boolean: Byte(std::get<bool>(primitive.Value) ? 1 : 0); return;
        case PrimitiveType::Byte: Byte(static_cast<std::uint8_t>(unsignedValue())); return;
        case PrimitiveType::SByte: LittleEndian(static_cast<std::int8_t>(signedValue())); return;
        case PrimitiveType::Char: _out.append(std::get<std::string>(primitive.Value)); return;
        case PrimitiveType::Decimal: String(std::get<std::string>(primitive.Value)); return;
        case PrimitiveType::Double: LittleEndian(std::bit_cast<std::uint64_t>(floating())); return;
        case PrimitiveType::Single: LittleEndian(std::bit_cast<std::uint32_t>(static_cast<float>(floating()))); return;
        case PrimitiveType::Int16: LittleEndian(static_cast<std::int16_t>(signedValue())); return;
        case PrimitiveType::Int32: Int32(static_cast<std::int32_t>(signedValue())); return;
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: LittleEndian(signedValue()); return;
        case PrimitiveType::UInt16: LittleEndian(static_cast<std::uint16_t>(unsignedValue())); return;
        case PrimitiveType::UInt32: LittleEndian(static_cast<std::uint32_t>(unsignedValue())); return;
        case PrimitiveType::UInt64: LittleEndian(unsignedValue()); return;
        case PrimitiveType::Null:
        case PrimitiveType::String: break;
        }
        throw NrbfException("A primitive of no writable type");
    }

    // Writes a library record on first use, so it must not be called while another record is half
    // written.
    std::int32_t LibraryId(const std::string& library)
    {
        const auto found = _libraries.find(library);
        if (found != _libraries.end())
            return found->second;
        const auto id = NextId();
        Byte(BinaryLibrary);
        Int32(id);
        String(library);
        _libraries.emplace(library, id);
        return id;
    }

    // Expects AnnounceLibraries to have run for the same type: at() throws std::out_of_range for a
    // library without an id. Types outside these cases add no bytes.
    void AdditionalInfo(const TypeInfo& info)
    {
        switch (info.Type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(info.Primitive)); return;
        case BinaryType::SystemClass: String(info.ClassName); return;
        case BinaryType::Class:
            String(info.ClassName);
            Int32(_libraries.at(info.Library));
            return;
        default: return;
        }
    }

    /// Announces the libraries that a description will name, before the record that holds it.
    void AnnounceLibraries(const std::vector<TypeInfo>& types)
    {
        for (const auto& type : types) {
            if (type.Type == BinaryType::Class)
                LibraryId(type.Library);
        }
    }

    void WriteRecord(const Value& value, int depth)
    {
        if (depth > MaxDepth)
            throw NrbfException("Objects are nested too deeply to write");
        std::visit([&](const auto& node) { WriteNode(node, depth); }, value);
    }

    void WriteNode(const Null&, int) { Byte(ObjectNull); }

    void WriteNode(const Primitive& primitive, int)
    {
        Byte(MemberPrimitiveTyped);
        Byte(static_cast<std::uint8_t>(primitive.Type));
        PrimitiveValue(primitive);
    }

    // The first use of a text carries its id and bytes, and later uses anywhere in the stream only
    // point back. If the first took id 5, the next one is the byte 9 and the number 5.
    void WriteNode(const std::string& text, int depth)
    {
        if (const auto found = _strings.find(text); found != _strings.end()) {
            Byte(MemberReference);
            Int32(found->second);
            return;
        }
        const auto id = ObjectId(depth);
        _strings.emplace(text, id);
        Byte(BinaryObjectString);
        Int32(id);
        String(text);
    }

    /// What makes two class records share one description: class, library, member names and member types.
    static std::string DescriptionKey(const Object& object, const std::vector<TypeInfo>& types)
    {
        // The line breaks keep neighbouring names apart, so that "ab" before "c" does not give the
        // key of "a" before "bc".
        std::string key = object.ClassName + '\n' + object.Library.value_or("") + '\n';
        for (std::size_t index = 0; index < types.size(); ++index) {
            key += object.Members[index].Name + '\n' + static_cast<char>(types[index].Type) +
                   static_cast<char>(types[index].Primitive) + types[index].ClassName + '\n' + types[index].Library +
                   '\n';
        }
        return key;
    }

    // A value type is written in place but still takes an id, because a later ClassWithId record
    // may refer to it for the description.
    void WriteNode(const std::shared_ptr<const Object>& object, int depth)
    {
        if (depth == 0 || object->IsValueType)
            WriteObject(*object, ObjectId(depth), depth);
        else
            Defer(object);
    }

    void WriteNode(const std::shared_ptr<const Array>& array, int depth)
    {
        if (depth == 0)
            WriteArray(*array, RootId, depth);
        else
            Defer(array);
    }

    void Defer(const Value& node)
    {
        const auto id = NextId();
        Byte(MemberReference);
        Int32(id);
        _deferred.emplace_back(id, node);
    }

    void WriteObject(const Object& object, std::int32_t id, int depth)
    {
        std::vector<TypeInfo> types;
        std::vector<std::string> names;
        for (const auto& member : object.Members) {
            types.push_back(member.Type);
            names.push_back(member.Name);
        }
        const auto key = DescriptionKey(object, types);
        // Library records must come out before the first byte of this object's record. For a root
        // from a library, with only primitive members, the stream holds library 2 first and object
        // 1 after it.
        AnnounceLibraries(types);
        if (const auto described = _classes.find(key); described != _classes.end()) {
            Byte(ClassWithId);
            Int32(id);
            Int32(described->second);
        } else {
            const std::optional<std::int32_t> library =
                object.Library ? std::optional(LibraryId(*object.Library)) : std::nullopt;
            Byte(library ? ClassWithMembersAndTypes : SystemClassWithMembersAndTypes);
            Int32(id);
            String(object.ClassName);
            Int32(static_cast<std::int32_t>(names.size()));
            for (const auto& name : names)
                String(name);
            for (const auto& type : types)
                Byte(static_cast<std::uint8_t>(type.Type));
            // The format lists all type codes first and their details after them, so the two loops
            // cannot be merged.
            for (const auto& type : types)
                AdditionalInfo(type);
            if (library)
                Int32(*library);
            // Remembers the object that carries the description; later objects with the same key
            // name this id instead of repeating it.
            _classes.emplace(key, id);
        }
        for (const auto& member : object.Members)
            WriteMember(member.Type, member.Data, depth + 1);
    }

    void WriteArray(const Array& array, std::int32_t id, int depth)
    {
        const auto length = static_cast<std::int32_t>(array.Elements.size());
        switch (array.Element.Type) {
        case BinaryType::Primitive:
            Byte(ArraySinglePrimitive);
            Int32(id);
            Int32(length);
            Byte(static_cast<std::uint8_t>(array.Element.Primitive));
            break;
        case BinaryType::String:
            Byte(ArraySingleString);
            Int32(id);
            Int32(length);
            break;
        case BinaryType::Object:
            Byte(ArraySingleObject);
            Int32(id);
            Int32(length);
            break;
        default:
            // Element types without a short record take the general one. The pairs of a dictionary
            // come here: the first element describes their class, and further ones are ClassWithId
            // records.
            AnnounceLibraries({array.Element});
            Byte(BinaryArray);
            Int32(id);
            Byte(0); // single dimension
            Int32(1);
            Int32(length);
            Byte(static_cast<std::uint8_t>(array.Element.Type));
            AdditionalInfo(array.Element);
            break;
        }
        for (const auto& element : array.Elements)
            WriteMember(array.Element, element, depth + 1);
    }

    // A slot declared as primitive gets the bare value, so a mismatch must be refused: an Int64 in
    // an Int32 slot would put out eight bytes where the reader takes four.
    void WriteMember(const TypeInfo& type, const Value& value, int depth)
    {
        if (type.Type != BinaryType::Primitive) {
            WriteRecord(value, depth);
            return;
        }
        const auto* primitive = std::get_if<Primitive>(&value);
        if (!primitive || primitive->Type != type.Primitive)
            throw NrbfException("A primitive member holds a value of another type");
        PrimitiveValue(*primitive);
    }

    std::string _out;
    static constexpr std::int32_t RootId = 1;
    std::int32_t _nextId = RootId + 1;
    std::map<std::string, std::int32_t> _libraries;
    std::map<std::string, std::int32_t, std::less<>> _strings;
    std::map<std::string, std::int32_t> _classes;
    std::deque<std::pair<std::int32_t, Value>> _deferred;
};

} // namespace

std::string Write(const Value& root)
{
    return Writer().Finish(root);
}

std::string QualifiedSystemName(std::string_view className)
{
    return std::string(className) + ", " + std::string(CoreLibrary);
}

// Each argument has its own brackets because a qualified name contains commas itself. "Map" with
// the arguments "Key" and "Item" gives Map`2[[Key],[Item]].
std::string GenericName(std::string_view className, const std::vector<std::string>& arguments)
{
    std::string name = std::string(className) + "`" + std::to_string(arguments.size()) + "[";
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        if (index > 0)
            name += ',';
        name += "[" + arguments[index] + "]";
    }
    return name + "]";
}

} // namespace Quadrel::Core::Nrbf
