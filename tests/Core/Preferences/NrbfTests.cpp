/*
 * Feeds hand-built streams to the NRBF reader and checks that it either returns plain data or
 * throws NrbfException. A small builder appends raw records and returns itself, so a stream reads
 * as a chain from its header to its end record. The refused streams contradict themselves,
 * announce more than they contain, or would grow far beyond their size when read. Accepted ones
 * show how deep objects may nest and that a class needs no counterpart in the program.
 */
#include "Core/Preferences/Nrbf.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

using namespace Quadrel::Core::Nrbf;

namespace {

/// Builds streams record by record, for shapes that no writer of ours produces.
class Stream
{
public:
    Stream& Byte(std::uint8_t value)
    {
        _bytes += static_cast<char>(value);
        return *this;
    }

    Stream& Int32(std::int32_t value)
    {
        // Copies the bytes in the machine's own order, which is the order of the format only on a
        // little-endian machine.
        char raw[4];
        std::memcpy(raw, &value, 4);
        _bytes.append(raw, 4);
        return *this;
    }

    Stream& Text(std::string_view text)
    {
        // One length byte is enough for texts below 128 bytes. Longer ones need the format's
        // multi-byte length, which a case below spells out as 0xFF 0x7F, or 16383.
        Byte(static_cast<std::uint8_t>(text.size()));
        _bytes.append(text);
        return *this;
    }

    // The root is the id of the object that Read returns, so with the default the main object has
    // to carry id 1.
    Stream& Header(std::int32_t root = 1) { return Byte(0).Int32(root).Int32(-1).Int32(1).Int32(0); }
    Stream& End() { return Byte(11); }

    /// A system class "C" with object members named "a", "b", ...
    Stream& ObjectClass(std::int32_t id, int members)
    {
        // All member names come first and all member types after them. The values are not written
        // here, so one record per member has to follow.
        Byte(4).Int32(id).Text("C").Int32(members);
        for (int member = 0; member < members; ++member)
            Text(std::string(1, static_cast<char>('a' + member)));
        for (int member = 0; member < members; ++member)
            Byte(static_cast<std::uint8_t>(BinaryType::Object));
        return *this;
    }

    // The id may belong to an object defined later in the stream, which is what makes a cycle
    // possible.
    Stream& Reference(std::int32_t id) { return Byte(9).Int32(id); }

    const std::string& Bytes() const { return _bytes; }

private:
    std::string _bytes;
};

TEST(NrbfTest, HostileStreamsAreRefused)
{
    struct Case
    {
        const char* What;
        Stream Data;
    };
    // Counts are only claims of the stream: a run of 2147483647 nulls takes five bytes here, and a
    // text of 16383 bytes is announced with a single byte left. The array in the first of these is
    // just as long as the run, so the two agree and only the size speaks against them.
    const std::vector<Case> cases = {
        {"a reference cycle", Stream().Header().ObjectClass(1, 1).Reference(2).ObjectClass(2, 1).Reference(1).End()},
        {"an object that refers to itself", Stream().Header().ObjectClass(1, 1).Reference(1).End()},
        {"a reference to nothing", Stream().Header().ObjectClass(1, 1).Reference(7).End()},
        {"a run of nulls that would fill a huge array",
         Stream().Header().Byte(16).Int32(1).Int32(0x7FFFFFFF).Byte(14).Int32(0x7FFFFFFF).End()},
        {"a text longer than the stream", Stream().Header().Byte(6).Int32(1).Byte(0xFF).Byte(0x7F).End()},
        {"more members than bytes", Stream().Header().Byte(4).Int32(1).Text("C").Int32(1000000).End()},
        {"a multi-dimensional array",
         Stream().Header().Byte(7).Int32(1).Byte(2).Int32(2).Int32(1).Int32(1).Byte(1).End()},
        {"a root that is never defined", Stream().Header(5).Byte(6).Int32(1).Text("x").End()},
        {"no message end", Stream().Header().Byte(6).Int32(1).Text("x")},
        {"a remoting call", Stream().Header().Byte(21).End()},
        {"two objects with one id", Stream().Header().Byte(6).Int32(1).Text("x").Byte(6).Int32(1).Text("y").End()},
    };
    for (const auto& [what, data] : cases)
        EXPECT_THROW(Read(data.Bytes()), NrbfException) << what;
}

TEST(NrbfTest, SharedObjectsMayNotUnfoldBeyondTheStream)
{
    // Each array holds the previous one twice: forty levels would unfold into 2^40 nodes.
    Stream stream;
    // The root is the outermost array, number 40. Each level adds 19 bytes, so the forty arrays
    // take 760 bytes while the number of leaves doubles each time.
    stream.Header(40).Byte(6).Int32(1000).Text("leaf");
    for (int level = 1; level <= 40; ++level)
        stream.Byte(16)
            .Int32(level)
            .Int32(2)
            .Reference(level == 1 ? 1000 : level - 1)
            .Reference(level == 1 ? 1000 : level - 1);
    stream.End();
    EXPECT_THROW(Read(stream.Bytes()), NrbfException);
}

TEST(NrbfTest, ReadsNestingUpToTheLimitAndNoFurther)
{
    // Each object is the only member value of the one before it; the closing byte 10 is a null for
    // the innermost member.
    const auto nested = [](int depth) {
        Stream stream;
        stream.Header();
        for (int level = 1; level <= depth; ++level)
            stream.ObjectClass(level, 1);
        stream.Byte(10).End();
        return stream.Bytes();
    };
    // The two depths lie on either side of the limit and leave the exact boundary open.
    EXPECT_NO_THROW(Read(nested(MaxDepth - 1)));
    EXPECT_THROW(Read(nested(MaxDepth + 2)), NrbfException);
}

TEST(NrbfTest, AnUnknownClassIsReadAsDataOnly)
{
    // A class of a library that the program does not have is only a name and members to the reader.
    Stream stream;
    // The library record gets id 2, and the class record refers to it by that number after its
    // member types.
    stream.Header()
        .Byte(12)
        .Int32(2)
        .Text("Evil, Version=1.0.0.0")
        .Byte(5)
        .Int32(1)
        .Text("Evil.Payload")
        .Int32(1)
        .Text("cmd");
    // The 2 after the member type is that library id; the value follows as a text record with an
    // id of its own, 3.
    stream.Byte(static_cast<std::uint8_t>(BinaryType::String)).Int32(2).Byte(6).Int32(3).Text("rm -rf /").End();
    const auto root = Read(stream.Bytes());
    const auto& object = *std::get<std::shared_ptr<const Object>>(root);
    EXPECT_EQ(object.ClassName, "Evil.Payload");
    EXPECT_EQ(object.Library, "Evil, Version=1.0.0.0");
    EXPECT_EQ(std::get<std::string>(*object.Find("cmd")), "rm -rf /");
}

} // namespace
