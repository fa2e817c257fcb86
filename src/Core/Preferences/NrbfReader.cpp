/*
 * Turns a binary stream into an object graph in two passes. The first reads records up to the end
 * marker and files each text, object and array under its id, leaving references as bare ids. The
 * second starts at the root id and replaces the ids by the nodes they name, building each node
 * once and handing it out again when it is shared. Input is taken from the front of one view,
 * bounded by what is left, and further limits hold nesting, element counts and the unfolded size.
 * A breach throws, so a caller gets a whole graph or none.
 */
#include "Core/Preferences/Nrbf.h"

#include <bit>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace Quadrel::Core::Nrbf {

namespace {

// The format is little-endian, as is every machine that the game runs on.
static_assert(std::endian::native == std::endian::little);

// The byte that opens a record. It is cast without a check, so a value may match no enumerator,
// and the switch in ReadRecord needs its default branch.
enum class Record : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

/// A reference to an object by its id, resolved once the whole stream has been read.
struct Reference
{
    std::int32_t Id;
};

using RawValue = std::variant<Null, Primitive, Reference>;

// The layout of a class, filed under the id of the object that declared it, so that later objects
// of the class can point to it instead of repeating the names. When types are declared, they run
// parallel to the names.
struct ClassMetadata
{
    std::string ClassName;
    std::optional<std::string> Library;
    std::vector<std::string> MemberNames;
    /// Empty when the record declared no member types: every member is then a record of its own.
    std::vector<TypeInfo> MemberTypes;
};

// Values run parallel to the member names of the metadata; Build pairs them by index.
struct RawObject
{
    std::shared_ptr<const ClassMetadata> Metadata;
    std::vector<RawValue> Values;
};

struct RawArray
{
    TypeInfo Element;
    std::vector<RawValue> Elements;
};

using RawNode = std::variant<std::string, RawObject, RawArray>;

/// A value read from a member or element position: a value, or a run of nulls that fills several positions.
struct Slot
{
    RawValue Data;
    // Counts the positions filled, this one included: a run of 3 fills the current position and
    // two more. It is 0 for an ordinary value.
    std::int64_t NullRun = 0;
};

class Reader
{
public:
    // Fields are initialised in the order of their declaration, so _size must stay declared before
    // _budget, which starts from it.
    explicit Reader(std::string_view stream) :
        _rest(stream), _size(static_cast<std::int64_t>(stream.size())), _budget(_size)
    {
        if (stream.size() > MaxStreamSize)
            throw NrbfException("The stream is larger than any preferences file");
    }

    Value ReadStream()
    {
        if (ReadRecordType() != Record::SerializedStreamHeader)
            throw NrbfException("The stream does not begin with a header");
        const auto rootId = ReadInt32();
        ReadInt32(); // header id
        const auto major = ReadInt32();
        const auto minor = ReadInt32();
        if (major != 1 || minor != 0)
            throw NrbfException("Unsupported format version");
        for (;;) {
            const auto type = ReadRecordType();
            if (type == Record::MessageEnd)
                break;
            // At the top level only records that yield a reference are accepted. Nothing could
            // ever point to a bare primitive or null here.
            const auto slot = ReadRecord(type, 0);
            if (slot.NullRun != 0 || !std::holds_alternative<Reference>(slot.Data))
                throw NrbfException("A value stands outside any object");
        }
        if (!_rest.empty())
            throw NrbfException("Bytes follow the end of the stream");
        // Resolution waits until all records are read because a member may refer to an id that
        // appears later in the stream.
        return Resolve(rootId, 0);
    }

private:
    // Primitive input, bounded by what is left of the stream.

    std::string_view Take(std::size_t count)
    {
        // Comparing with the bytes left, instead of adding to an offset, cannot overflow even for
        // a huge count.
        if (count > _rest.size())
            throw NrbfException("The stream ends early");
        const auto bytes = _rest.substr(0, count);
        _rest.remove_prefix(count);
        return bytes;
    }

    template <class T> T ReadLittleEndian()
    {
        const auto bytes = Take(sizeof(T));
        T value;
        // The bytes may lie at any address, so they are copied rather than read through a cast
        // pointer.
        std::memcpy(&value, bytes.data(), sizeof(T));
        return value;
    }

    std::uint8_t ReadByte() { return ReadLittleEndian<std::uint8_t>(); }
    std::int32_t ReadInt32() { return ReadLittleEndian<std::int32_t>(); }

    // Reads the number of members of a class. Each member still has a name to come, which takes at
    // least its length byte, so a count above the bytes left cannot be true and is refused before
    // the loops run.
    std::int32_t ReadCount()
    {
        const auto count = ReadInt32();
        if (count < 0 || static_cast<std::size_t>(count) > _rest.size())
            throw NrbfException("A count exceeds the stream");
        return count;
    }

    Record ReadRecordType() { return static_cast<Record>(ReadByte()); }

    // The length comes first, seven bits per byte with the lowest group first, and a set high bit
    // announces another byte. The bytes AC 02 give 44 plus 2 times 128, which is 300. A sixth
    // length byte is refused.
    std::string ReadString()
    {
        std::uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28)
                throw NrbfException("A text length is malformed");
            const auto byte = ReadByte();
            length |= static_cast<std::uint32_t>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                break;
        }
        // Take checks the length before the string is built, so a false length cannot cause a
        // large allocation.
        return std::string(Take(length));
    }

    // Reads the width that the type has on the wire and widens it to the variant's alternative: an
    // Int16 takes two bytes and is kept as a 64-bit signed number.
    Primitive ReadPrimitive(PrimitiveType type)
    {
        switch (type) {
        case PrimitiveType::Boolean: return {type, ReadByte() != 0};
        case PrimitiveType::Byte: return {type, std::uint64_t{ReadByte()}};
        case PrimitiveType::SByte: return {type, std::int64_t{ReadLittleEndian<std::int8_t>()}};
        case PrimitiveType::Char: return {type, ReadChar()};
        case PrimitiveType::Decimal: return {type, ReadString()};
        case PrimitiveType::Double: return {type, std::bit_cast<double>(ReadLittleEndian<std::uint64_t>())};
        case PrimitiveType::Single: return {type, double{std::bit_cast<float>(ReadLittleEndian<std::uint32_t>())}};
        case PrimitiveType::Int16: return {type, std::int64_t{ReadLittleEndian<std::int16_t>()}};
        case PrimitiveType::Int32: return {type, std::int64_t{ReadInt32()}};
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime: return {type, ReadLittleEndian<std::int64_t>()};
        case PrimitiveType::UInt16: return {type, std::uint64_t{ReadLittleEndian<std::uint16_t>()}};
        case PrimitiveType::UInt32: return {type, std::uint64_t{ReadLittleEndian<std::uint32_t>()}};
        case PrimitiveType::UInt64: return {type, ReadLittleEndian<std::uint64_t>()};
        case PrimitiveType::Null:
        case PrimitiveType::String: break;
        }
        // Null, String and bytes that name no enumerator leave the switch and end here.
        throw NrbfException("Unknown primitive type");
    }

    /// One character in UTF-8: its lead byte tells how many bytes follow.
    std::string ReadChar()
    {
        const auto lead = static_cast<unsigned char>(Take(1)[0]);
        // The tests run from the highest lead byte down, so 0xE2 asks for two more bytes and 0x41
        // for none. The range 0x80 to 0xBF cannot begin a character; it gets 4, which the next
        // check refuses.
        const std::size_t more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
        if (more > 3)
            throw NrbfException("A character is malformed");
        return std::string(1, static_cast<char>(lead)) + std::string(Take(more));
    }

    // Reads what follows a type byte: one more byte for primitives, a name for a system class, a
    // name and a library id for other classes, and nothing for the rest. Skipping any of it would
    // misplace every later read.
    TypeInfo ReadAdditionalInfo(BinaryType type)
    {
        TypeInfo info{.Type = type};
        switch (type) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            info.Primitive = static_cast<PrimitiveType>(ReadByte());
            // ReadPrimitive has no form for these two, so the declaration is refused before a
            // value is reached.
            if (info.Primitive == PrimitiveType::Null || info.Primitive == PrimitiveType::String)
                throw NrbfException("A primitive member cannot be null or text");
            break;
        case BinaryType::SystemClass: info.ClassName = ReadString(); break;
        case BinaryType::Class:
            info.ClassName = ReadString();
            info.Library = LibraryName(ReadInt32());
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray: break;
        default: throw NrbfException("Unknown member type");
        }
        return info;
    }

    const std::string& LibraryName(std::int32_t id) const
    {
        const auto found = _libraries.find(id);
        if (found == _libraries.end())
            throw NrbfException("A class names a library that was not announced");
        return found->second;
    }

    // Records.

    void Register(std::int32_t id, RawNode node)
    {
        // Every node costs at least its record's bytes, so this bounds the table by the stream's size.
        if (!_nodes.emplace(id, std::move(node)).second)
            throw NrbfException("Two objects have the same id");
    }

    /// Counts elements against the stream's size, so that runs of nulls cannot make a reader allocate without limit.
    void Spend(std::int64_t count)
    {
        // The budget is shared by all objects and arrays of the stream. In a stream of 60 bytes,
        // an array of 50 elements leaves 10, and an object with 11 members then throws.
        _budget -= count;
        if (_budget < 0)
            throw NrbfException("The stream holds more elements than its size allows");
    }

    // Reads the rest of one record whose type byte is already taken. Nodes are filed and returned
    // as references; nested records come back through here with a greater depth.
    Slot ReadRecord(Record type, int depth)
    {
        // Bounds the recursion of the first pass, and with it the stack: depth 64 is still read,
        // 65 throws.
        if (depth > MaxDepth)
            throw NrbfException("Objects are nested too deeply");
        // Libraries are announced right before the record that first needs them.
        while (type == Record::BinaryLibrary) {
            const auto id = ReadInt32();
            _libraries[id] = ReadString();
            type = ReadRecordType();
        }
        switch (type) {
        // The first id is the object's own, the second that of the object whose class layout it
        // repeats.
        case Record::ClassWithId: {
            const auto id = ReadInt32();
            const auto found = _metadata.find(ReadInt32());
            if (found == _metadata.end())
                throw NrbfException("A class refers to metadata that was not read");
            return ReadClassValues(id, found->second, depth);
        }
        case Record::SystemClassWithMembers:
        case Record::ClassWithMembers:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes: return ReadClass(type, depth);
        case Record::BinaryObjectString: {
            const auto id = ReadInt32();
            Register(id, ReadString());
            return {Reference{id}};
        }
        case Record::BinaryArray: return ReadBinaryArray(depth);
        case Record::ArraySinglePrimitive:
        case Record::ArraySingleObject:
        case Record::ArraySingleString: return ReadSingleArray(type, depth);
        case Record::MemberPrimitiveTyped: {
            const auto primitive = static_cast<PrimitiveType>(ReadByte());
            return {ReadPrimitive(primitive)};
        }
        case Record::MemberReference: return {Reference{ReadInt32()}};
        case Record::ObjectNull: return {Null{}};
        // Both null records mean the same and differ only in the width of their count, one byte or
        // four.
        case Record::ObjectNullMultiple256: return {Null{}, ReadByte()};
        case Record::ObjectNullMultiple: return {Null{}, ReadInt32()};
        default: throw NrbfException("A record type that preference files never hold");
        }
    }

    Slot ReadClass(Record type, int depth)
    {
        auto metadata = std::make_shared<ClassMetadata>();
        const auto id = ReadInt32();
        metadata->ClassName = ReadString();
        const auto count = ReadCount();
        for (std::int32_t index = 0; index < count; ++index)
            metadata->MemberNames.push_back(ReadString());
        if (type == Record::SystemClassWithMembersAndTypes || type == Record::ClassWithMembersAndTypes) {
            std::vector<BinaryType> kinds;
            // All type bytes come first and the additional information of the members follows as a
            // second block, so the two loops cannot be merged.
            for (std::int32_t index = 0; index < count; ++index)
                kinds.push_back(static_cast<BinaryType>(ReadByte()));
            for (const auto kind : kinds)
                metadata->MemberTypes.push_back(ReadAdditionalInfo(kind));
        }
        // The library id stands after the member types and only in the records of non-system
        // classes.
        if (type == Record::ClassWithMembers || type == Record::ClassWithMembersAndTypes)
            metadata->Library = LibraryName(ReadInt32());
        // Filed before the values are read, so that a member nested in this object can already
        // refer to its layout, as in a list node that holds the next node.
        _metadata[id] = metadata;
        return ReadClassValues(id, metadata, depth);
    }

    Slot ReadClassValues(std::int32_t id, const std::shared_ptr<const ClassMetadata>& metadata, int depth)
    {
        RawObject object{metadata, {}};
        const auto count = metadata->MemberNames.size();
        // Spending comes before the reservation, so memory is set aside only for a count that the
        // budget covers.
        Spend(static_cast<std::int64_t>(count));
        object.Values.reserve(count);
        std::int64_t nulls = 0;
        for (std::size_t index = 0; index < count; ++index) {
            // The rest of a run fills positions without reading a byte. With five members and a
            // run of 3 at index 1, indexes 1 to 3 become null and reading resumes at index 4.
            if (nulls > 0) {
                --nulls;
                object.Values.emplace_back(Null{});
                continue;
            }
            // A member declared as primitive is stored as bare bytes. Asking for a record type
            // here would take the first byte of the value for one.
            if (!metadata->MemberTypes.empty() && metadata->MemberTypes[index].Type == BinaryType::Primitive) {
                object.Values.emplace_back(ReadPrimitive(metadata->MemberTypes[index].Primitive));
                continue;
            }
            auto slot = ReadRecord(ReadRecordType(), depth + 1);
            if (slot.NullRun > 0)
                nulls = slot.NullRun - 1;
            object.Values.push_back(std::move(slot.Data));
        }
        // A run has to end within its object: a run of 4 that starts at the second-last member
        // leaves 2 over and throws.
        if (nulls > 0)
            throw NrbfException("A run of nulls overflows an object");
        // Filed after its values, so nested nodes enter the table first. Resolution goes by id and
        // does not depend on that order.
        Register(id, std::move(object));
        return {Reference{id}};
    }

    Slot ReadSingleArray(Record type, int depth)
    {
        const auto id = ReadInt32();
        // The length is not read with ReadCount, because a null run of a few bytes may fill many
        // elements. Spend in ReadArrayElements limits it instead.
        const auto length = ReadInt32();
        if (length < 0)
            throw NrbfException("A negative array length");
        TypeInfo element;
        if (type == Record::ArraySinglePrimitive) {
            element = ReadAdditionalInfo(BinaryType::Primitive);
        } else {
            element.Type = type == Record::ArraySingleString ? BinaryType::String : BinaryType::Object;
        }
        return ReadArrayElements(id, element, length, depth);
    }

    Slot ReadBinaryArray(int depth)
    {
        const auto id = ReadInt32();
        const auto shape = ReadByte();
        const auto rank = ReadInt32();
        // Only single-dimension arrays, with or without a lower bound, occur in preference files.
        if (rank != 1 || (shape != 0 && shape != 3))
            throw NrbfException("Only single-dimension arrays are read");
        const auto length = ReadInt32();
        if (length < 0)
            throw NrbfException("A negative array length");
        // The lower bound is read only to step over it, since the element type follows. The
        // resulting array counts from 0 in any case.
        if (shape == 3)
            ReadInt32(); // lower bound
        const auto element = ReadAdditionalInfo(static_cast<BinaryType>(ReadByte()));
        return ReadArrayElements(id, element, length, depth);
    }

    // Shared by both array forms once their headers are read; runs of nulls and bare primitives
    // are handled as in ReadClassValues.
    Slot ReadArrayElements(std::int32_t id, const TypeInfo& element, std::int32_t length, int depth)
    {
        Spend(length);
        RawArray array{element, {}};
        array.Elements.reserve(static_cast<std::size_t>(length));
        std::int64_t nulls = 0;
        for (std::int32_t index = 0; index < length; ++index) {
            if (nulls > 0) {
                --nulls;
                array.Elements.emplace_back(Null{});
                continue;
            }
            if (element.Type == BinaryType::Primitive) {
                array.Elements.emplace_back(ReadPrimitive(element.Primitive));
                continue;
            }
            auto slot = ReadRecord(ReadRecordType(), depth + 1);
            if (slot.NullRun > 0)
                nulls = slot.NullRun - 1;
            array.Elements.push_back(std::move(slot.Data));
        }
        if (nulls > 0)
            throw NrbfException("A run of nulls overflows an array");
        Register(id, std::move(array));
        return {Reference{id}};
    }

    // Resolution of references into one graph.

    /// The value and the number of nodes that walking it visits, shared nodes counted each time they are reached.
    struct Weighed
    {
        Value Data;
        // A text, a primitive or a null weighs 1; an object or array weighs 1 plus the weights of
        // its parts.
        std::int64_t Weight = 1;
    };

    Value Resolve(std::int32_t rootId, int depth)
    {
        auto root = ResolveNode(rootId, depth);
        return std::move(root.Data);
    }

    Weighed Resolve(const RawValue& raw, int depth)
    {
        if (const auto* primitive = std::get_if<Primitive>(&raw))
            return {*primitive};
        if (std::holds_alternative<Null>(raw))
            return {Null{}};
        return ResolveNode(std::get<Reference>(raw).Id, depth);
    }

    /// Shared nodes could make a small stream unfold into a vast tree; no walk of the result may visit more nodes
    /// than the stream has bytes.
    std::int64_t AddWeight(std::int64_t total, std::int64_t more) const
    {
        // In a stream of 100 bytes, an array that names a node of weight 60 twice comes to 1 + 60
        // + 60 = 121 and throws. Both operands have passed this limit before or are 1, so the sum
        // cannot overflow.
        total += more;
        if (total > _size)
            throw NrbfException("The object graph unfolds beyond the size of the stream");
        return total;
    }

    Weighed ResolveNode(std::int32_t id, int depth)
    {
        // The depth limit of the first pass does not cover this one: objects written one after
        // another at the top level can still form a long chain of references.
        if (depth > MaxDepth)
            throw NrbfException("Objects are nested too deeply");
        // A shared object or array comes back as the same pointer, not as a copy, and its stored
        // weight is counted again by the new referrer.
        if (const auto done = _resolved.find(id); done != _resolved.end())
            return done->second;
        const auto found = _nodes.find(id);
        if (found == _nodes.end())
            throw NrbfException("A reference to an object that the stream does not hold");
        // The set holds the ids on the current path. If 1 refers to 2 and 2 back to 1, the second
        // arrival at 1 throws. Without this the recursion would run on to the depth limit and
        // report the wrong cause.
        if (!_resolving.insert(id).second)
            throw NrbfException("Objects refer to each other in a cycle");
        auto value = std::visit([&](const auto& node) { return Build(node, depth); }, found->second);
        _resolving.erase(id);
        _resolved.emplace(id, value);
        return value;
    }

    Weighed Build(const std::string& text, int) { return {text}; }

    Weighed Build(const RawObject& raw, int depth)
    {
        auto object = std::make_shared<Object>();
        object->ClassName = raw.Metadata->ClassName;
        object->Library = raw.Metadata->Library;
        std::int64_t weight = 1;
        for (std::size_t index = 0; index < raw.Values.size(); ++index) {
            auto member = Resolve(raw.Values[index], depth + 1);
            weight = AddWeight(weight, member.Weight);
            // Without declared types the member gets a default TypeInfo, whose kind is Object.
            object->Members.push_back(
                {raw.Metadata->MemberNames[index],
                 raw.Metadata->MemberTypes.empty() ? TypeInfo{} : raw.Metadata->MemberTypes[index],
                 std::move(member.Data)});
        }
        // The object is filled first and shared as const afterwards, so those who hold the node
        // cannot change it for each other.
        return {std::shared_ptr<const Object>(std::move(object)), weight};
    }

    Weighed Build(const RawArray& raw, int depth)
    {
        auto array = std::make_shared<Array>();
        array->Element = raw.Element;
        array->Elements.reserve(raw.Elements.size());
        std::int64_t weight = 1;
        for (const auto& element : raw.Elements) {
            auto resolved = Resolve(element, depth + 1);
            weight = AddWeight(weight, resolved.Weight);
            array->Elements.push_back(std::move(resolved.Data));
        }
        return {std::shared_ptr<const Array>(std::move(array)), weight};
    }

    // A view of the caller's bytes, not a copy; they must outlive the reader.
    std::string_view _rest;
    const std::int64_t _size;
    // Elements and members that the stream may still declare; it only falls.
    std::int64_t _budget;
    std::unordered_map<std::int32_t, std::string> _libraries;
    std::unordered_map<std::int32_t, std::shared_ptr<const ClassMetadata>> _metadata;
    std::unordered_map<std::int32_t, RawNode> _nodes;
    std::unordered_map<std::int32_t, Weighed> _resolved;
    std::unordered_set<std::int32_t> _resolving;
};

} // namespace

// Searches in stream order and gives the first match if a name repeats. The pointer leads into
// Members and is good only while the object lives.
const Value* Object::Find(std::string_view name) const
{
    for (const auto& member : Members) {
        if (member.Name == name)
            return &member.Data;
    }
    return nullptr;
}

Value Read(std::string_view stream)
{
    // Each call has its own reader, so ids of one stream never meet those of another. The result
    // owns its texts and does not point into the stream.
    return Reader(stream).ReadStream();
}

} // namespace Quadrel::Core::Nrbf
