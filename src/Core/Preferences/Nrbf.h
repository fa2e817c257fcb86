#pragma once

#include "Runtime/Exception.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The object graph of one stream of the .NET remoting binary format ([MS-NRBF]): primitives, texts, class
// instances with named members, and single-dimension arrays. Shared nodes stand for objects that the stream
// references more than once.
namespace Quadrel::Core::Nrbf {

/// A stream that breaks the format, uses a part of it that preference files never need, or exceeds a limit.
QUADREL_EXCEPTION(NrbfException, FormatException);

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

/// A primitive value and its wire type. Signed kinds are kept in `Signed`, unsigned ones in `Unsigned`, floating
/// ones in `Floating`; Char and Decimal travel as text. DateTime keeps its 64 raw bits: ticks and kind.
struct Primitive
{
    PrimitiveType Type = PrimitiveType::Int32;
    std::variant<bool, std::int64_t, std::uint64_t, double, std::string> Value;

    static Primitive Boolean(bool value) { return {PrimitiveType::Boolean, value}; }
    static Primitive Int32(std::int32_t value) { return {PrimitiveType::Int32, std::int64_t{value}}; }
    static Primitive Int64(std::int64_t value) { return {PrimitiveType::Int64, value}; }
    static Primitive Single(float value) { return {PrimitiveType::Single, double{value}}; }
    static Primitive DateTime(std::int64_t bits) { return {PrimitiveType::DateTime, bits}; }

    bool operator==(const Primitive&) const = default;
};

struct Null
{
    bool operator==(const Null&) const = default;
};

struct Object;
struct Array;

using Value = std::variant<Null, Primitive, std::string, std::shared_ptr<const Object>, std::shared_ptr<const Array>>;

/// What the stream declares of a member or array element: its kind and, for classes and primitives, which one.
struct TypeInfo
{
    BinaryType Type = BinaryType::Object;
    PrimitiveType Primitive = PrimitiveType::Int32;
    /// For `SystemClass` and `Class`.
    std::string ClassName;
    /// For `Class`: the library that the class belongs to.
    std::string Library;

    bool operator==(const TypeInfo&) const = default;
};

struct Member
{
    std::string Name;
    TypeInfo Type;
    Value Data;
};

/// A class instance. A system class has no library.
struct Object
{
    std::string ClassName;
    std::optional<std::string> Library;
    std::vector<Member> Members;
    /// A value type (a key-value pair, a tuple) is written where it is used; other objects are written after their
    /// referrer and referred to, as the platform's own writer does.
    bool IsValueType = false;

    /// The member of that name, or null.
    const Value* Find(std::string_view name) const;
};

struct Array
{
    TypeInfo Element;
    std::vector<Value> Elements;
};

/// The largest stream of any of the game's files, and the deepest nesting of objects that a reader follows.
inline constexpr std::size_t MaxStreamSize = std::size_t{16} << 20;
inline constexpr int MaxDepth = 64;

/// Reads one stream and gives its root. Throws `NrbfException`; never allocates beyond what the stream's size
/// accounts for, never builds an object graph with cycles, and instantiates nothing that a stream names.
Value Read(std::string_view stream);
/// Writes one stream with `root` as its root object.
std::string Write(const Value& root);

/// The assembly-qualified name of a class of the platform's core library, as generic type arguments carry it.
std::string QualifiedSystemName(std::string_view className);
/// "Name`n[[Arg1, mscorlib, ...],[Arg2, mscorlib, ...]]".
std::string GenericName(std::string_view className, const std::vector<std::string>& arguments);

} // namespace Quadrel::Core::Nrbf
