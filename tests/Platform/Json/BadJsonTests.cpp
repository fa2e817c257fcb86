/*
 * Feeds broken, oversized and ambiguous JSON to the parser and to the mapping onto a struct.
 * Failures have to come as JsonException, and well-formed text has to be read as usual.
 */
#include "Platform/Json/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using namespace Platform;

namespace {

struct Seat
{
    // Starts at a value that the tests' texts do not use, so a field that was not mapped shows.
    int Position = -1;
    std::string Name;
    std::vector<int> Tiles;

    void MapJson(JsonFields& json)
    {
        json("position", Position);
        json("name", Name);
        json("tiles", Tiles);
    }
};

TEST(BadJsonTest, MalformedOrHostileTextFailsWithAClearErrorAndNoCrash)
{
    // Besides cut text and wrong kinds, one case nests 100,000 arrays, which would exhaust the
    // stack of a parser that recurses without a limit.
    const std::string cases[] = {
        R"({"position": )",
        R"({"position": 1,})",
        R"({"position": "north"})",
        R"({"tiles": [1, 2, "three"]})",
        std::string(100000, '[') + std::string(100000, ']'),
        R"({"name": "\ud800"})",
        std::string("{\"name\": \"a\0b\"}", 16),
        R"({"position": 1e999999})",
        "\xff\xfe",
    };
    for (const std::string& text : cases) {
        try {
            FromJson<Seat>(text);
        } catch (const JsonException& error) {
            EXPECT_FALSE(std::string(error.what()).empty());
            continue;
        } catch (...) {
            ADD_FAILURE() << "not a JsonException for " << text.substr(0, 40);
            continue;
        }
    }
    EXPECT_EQ(FromJson<Seat>(R"({"position": 2, "name": "Ayşe", "tiles": [1, 2]})").Name, "Ayşe");
}

TEST(BadJsonTest, NothingButWhiteSpaceMayFollowTheValue)
{
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes. As a plain C string, "123\0more" would end after "123"
    // and parse without complaint.
    for (const std::string& text : {"123\0more"s, "123\0"s, "{}\0{}"s, "{} {}"s, "[1] x"s, "\"a\" \"b\""s, "1 2"s})
        EXPECT_THROW(JsonValue::Parse(text), JsonException) << text;
    EXPECT_EQ(JsonValue::Parse(" 123 \r\n\t").AsInt64(), 123);
    EXPECT_EQ(FromJson<Seat>("{\"position\": 3}\n").Position, 3);
}

TEST(BadJsonTest, OfTwoEqualKeysTheLaterCountsForLookupAndMappingAlike)
{
    const std::string text = R"({"position": 1, "name": "first", "position": 2, "name": "second"})";
    // The text is read both as a JsonValue and as a Seat, because lookup and mapping could each
    // settle a repeated key differently.
    const JsonValue json = JsonValue::Parse(text);
    ASSERT_TRUE(json.Find("position") && json.Find("name"));
    EXPECT_EQ(json.Find("position")->AsInt64(), 2);
    EXPECT_EQ(json.Find("name")->AsString(), "second");
    const Seat seat = FromJson<Seat>(text);
    EXPECT_EQ(seat.Position, 2);
    EXPECT_EQ(seat.Name, "second");
}

} // namespace
