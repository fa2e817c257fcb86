/*
 * Exercises the lenient JSON reader, the two text writers and the insertion-ordered map that holds
 * parsed objects. Text goes through Json::Deserialize into a Variant, which is compared with a
 * hand-built one, and values go back through Serialize or SerializeHumanReadable, whose output is
 * compared character by character. Bad input shows up as a null Variant, not as an exception. The
 * last test checks VariantMap on its own, since the order of written members rests on it.
 */
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/JsonToStringWrapper.h"

#include <gtest/gtest.h>

using namespace Corvane::Core;

namespace {

TEST(JsonDeserialize, TellsIntegersFromDoubles)
{
    EXPECT_EQ(Json::Deserialize("12"), Variant(std::int64_t{12}));
    EXPECT_EQ(Json::Deserialize("-9223372036854775808"), Variant(INT64_MIN));
    EXPECT_EQ(Json::Deserialize("1.5"), Variant(1.5));
    EXPECT_EQ(Json::Deserialize("1e3"), Variant(1000.0));
    // A double too large to hold becomes infinity and one too small becomes signed zero, whereas
    // an integer one past INT64_MAX reads as null.
    EXPECT_EQ(Json::Deserialize("1E400"), Variant(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(Json::Deserialize("-1e-400"), Variant(-0.0));
}

TEST(JsonDeserialize, ReadsNullForWhatIsNotAValue)
{
    for (const std::string_view text : {"", "   ", "nul", "+1", "9223372036854775808", "1.2.3", "-inf", "\"a\\u00zz\"",
                                        "[\"\\u12\"]", "{\"a\":1", "[1,2", "{\"a\" 1}", "[1:2]", "[}"})
        EXPECT_TRUE(Json::Deserialize(text).IsNull()) << text;
}

TEST(JsonDeserialize, IsLenientAboutSeparators)
{
    // Reading stops at the closing brace, so " trailing" is ignored. The second "a" overwrites the
    // value but keeps the first position, which is why begin() is still "a".
    const Variant object = Json::Deserialize(R"({"a":1,,"b":[1,,2,],"a":3,} trailing)");
    ASSERT_NE(object.AsDictionary(), nullptr);
    EXPECT_EQ(*object.AsDictionary(),
              (VariantMap{{"a", std::int64_t{3}}, {"b", VariantList{std::int64_t{1}, std::int64_t{2}}}}));
    EXPECT_EQ(object.AsDictionary()->begin()->first, "a");
}

TEST(JsonDeserialize, DecodesEscapes)
{
    EXPECT_EQ(Json::Deserialize(R"("a\"\\\/\b\f\n\r\t\u00e4\ud83d\ude00\q")"), Variant("a\"\\/\b\f\n\r\tä😀"));
    EXPECT_EQ(Json::Deserialize("\"unterminated"), Variant("unterminated"));
    // A high surrogate with no low one after it turns into U+FFFD, the three bytes EF BF BD, and
    // the x behind it survives.
    EXPECT_EQ(Json::Deserialize(R"("\ud800x")"), Variant("\xEF\xBF\xBDx"));
}

TEST(JsonDeserialize, RefusesDeepNesting)
{
    const std::string deep = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    EXPECT_FALSE(Json::Deserialize(deep).IsNull());
    EXPECT_TRUE(Json::Deserialize("[" + deep + "]").IsNull());
    EXPECT_TRUE(Json::Deserialize(std::string(100'000, '{')).IsNull());
}

TEST(JsonSerialize, EscapesEverythingOutsidePrintableAscii)
{
    EXPECT_EQ(Json::Serialize(VariantMap{{"a", "ä"}}), R"({"a":"\u00e4"})");
    EXPECT_EQ(Json::Serialize(Variant("\x1f\"\\\n😀")), R"("\u001f\"\\\n\ud83d\ude00")");
    EXPECT_EQ(Json::Serialize(VariantList{1, 2.5, true, nullptr, "x"}), R"([1,2.5,true,null,"x"])");
    EXPECT_EQ(Json::Serialize(std::numeric_limits<double>::quiet_NaN()), "null");
}

TEST(JsonSerialize, LaysOutObjectsForPeople)
{
    const VariantMap value{{"a", 1}, {"b", VariantList{1, VariantMap{{"c", 2}}}}, {"d", VariantMap{}}};
    EXPECT_EQ(Json::SerializeHumanReadable(value),
              "{\n\t\"a\" : 1,\n\t\"b\" : [1,{\n\t\t\"c\" : 2\n\t}],\n\t\"d\" : {\n\t}\n}");
    const JsonToStringWrapper wrapper{{{"k", "v"}}};
    EXPECT_EQ(wrapper.ToString(), "{\n\t\"k\" : \"v\"\n}");
}

TEST(JsonSerialize, RoundTripsWhatItReads)
{
    // The comparison is by text, so the input must already be in the writer's own form: no spaces
    // and lower-case hex escapes.
    const std::string text =
        R"({"id":123456789012,"name":"Ada \u00e7","ratio":0.1,"tags":["a",{"b":null}],"ok":false})";
    EXPECT_EQ(Json::Serialize(Json::Deserialize(text)), text);
}

TEST(VariantMap, KeepsInsertionOrderAndFindsKeysOnceHashed)
{
    VariantMap map;
    for (int key = 0; key < 100; ++key)
        map.Set(std::to_string(key), key);
    map.Set("7", "seven");
    EXPECT_TRUE(map.Remove("3"));
    EXPECT_FALSE(map.Remove("3"));
    EXPECT_EQ(map.size(), 99u);
    EXPECT_EQ(*map.Find("7"), Variant("seven"));
    EXPECT_EQ(*map.Find("99"), Variant(99));
    EXPECT_EQ(map.Find("3"), nullptr);
    // With "3" gone the order runs 0, 1, 2, 4, so three steps from the start land on "4".
    EXPECT_EQ(std::next(map.begin(), 3)->first, "4");
    EXPECT_EQ(VariantMap(map), map);
}

} // namespace
