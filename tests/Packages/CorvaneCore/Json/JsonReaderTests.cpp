#include "Packages/CorvaneCore/Json/JsonReader.h"
#include "Packages/CorvaneCore/Json/TextLocation.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Corvane::Core;

namespace {

std::string ErrorOf(const std::function<void()>& read)
{
    try {
        read();
    } catch (const ParseException& error) {
        return error.Message();
    } catch (const Runtime::ArgumentException& error) {
        return error.Message();
    }
    return "no error";
}

TEST(JsonReader, ReadsKeysWithOrWithoutSeparators)
{
    for (const std::string_view text : {R"({"a":1 "b":2})", R"({,"a":1,"b":2})"}) {
        JsonReader reader(text);
        ASSERT_TRUE(reader.ReadObjectStart());
        std::vector<std::string> keys;
        while (const auto key = reader.ReadKey()) {
            keys.push_back(key->ToString());
            reader.ReadInt();
        }
        EXPECT_EQ(keys, (std::vector<std::string>{"a", "b"})) << text;
    }
}

TEST(JsonReader, ReadsTypedValuesAndNulls)
{
    JsonReader reader(R"([null, "x\ty", true, -7, 2.5e1, null])");
    ASSERT_TRUE(reader.ReadArrayStart());
    ASSERT_TRUE(reader.ReadArrayInitial());
    EXPECT_FALSE(reader.ReadString());
    reader.ReadArrayNext();
    EXPECT_EQ(reader.ReadString()->ToString(), "x\ty");
    reader.ReadArrayNext();
    EXPECT_EQ(reader.ReadBool(), true);
    reader.ReadArrayNext();
    EXPECT_EQ(reader.ReadLong(), -7);
    reader.ReadArrayNext();
    EXPECT_EQ(reader.ReadFloat(), 25.0f);
    reader.ReadArrayNext();
    EXPECT_FALSE(reader.ReadDouble());
    EXPECT_FALSE(reader.ReadArrayNext());
}

TEST(JsonReader, ParsesIntegersStrictly)
{
    const auto readInt = [](std::string text) { return ErrorOf([&] { JsonReader(text).ReadInt(); }); };
    EXPECT_EQ(JsonReader("2147483647").ReadInt(), 2147483647);
    EXPECT_EQ(JsonReader("-2147483648").ReadInt(), INT32_MIN);
    EXPECT_EQ(JsonReader("-9223372036854775808,").ReadLong(), INT64_MIN);
    EXPECT_EQ(readInt("2147483648"), "The number exceeds the range of int type");
    EXPECT_EQ(readInt("-2147483649"), "The number exceeds the range of int type");
    EXPECT_EQ(readInt("012"), "Leading 0 is detected while parsing an int value");
    EXPECT_EQ(readInt("12.5"), "Unexpected character after int number");
    EXPECT_EQ(readInt("12:"), "Unexpected character after int number");
    EXPECT_EQ(readInt("-"), "Unexpected end of json after the '-' sign");
    EXPECT_EQ(readInt("-a"), "ParseInt failed. Invalid char 'a' immediately after a sign char");
    EXPECT_EQ(ErrorOf([] { JsonReader("99999999999999999999").ReadLong(); }),
              "The number exceeds the range of long type");
}

TEST(JsonReader, ParsesDoubles)
{
    const auto element = [](std::string text) {
        JsonReader reader(text);
        reader.ReadArrayStart();
        const double value = *reader.ReadDouble();
        EXPECT_FALSE(reader.ReadArrayNext()) << text;
        return value;
    };
    EXPECT_EQ(element("[1.]"), 1.0);
    EXPECT_EQ(element("[-0]"), 0.0);
    EXPECT_EQ(element("[1e5]"), 100000.0);
    EXPECT_EQ(element("[0.1]"), 0.1);
    EXPECT_EQ(element("[2E-+3]"), 0.002);
    EXPECT_EQ(element("[1e99999999999999999]"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(element("[1e-99999999999999999]"), 0.0);
    EXPECT_EQ(JsonReader("12:").ReadDouble(), 12.0);
    EXPECT_EQ(ErrorOf([] { JsonReader("12x").ReadDouble(); }), "Unexpected character after number");
    EXPECT_EQ(ErrorOf([] { JsonReader("00").ReadDouble(); }), "Leading 0 is detected while parsing a number");
}

TEST(JsonReader, ReportsWhereTheTextWentWrong)
{
    try {
        JsonReader reader(R"({"a":tru})");
        reader.ReadObjectStart();
        reader.ReadKey();
        reader.ReadBool();
        FAIL();
    } catch (const ParseException& error) {
        EXPECT_EQ(error.Message(), "Unexpected string when bool expected at '5'");
        EXPECT_EQ(error.Location.Line, 0u);
        EXPECT_EQ(error.Location.Column, error.Location.Position);
        EXPECT_EQ(error.Location.Context, R"({"a":t^ru})");
    }
    const TextLocation location = TextLocation::Create("ab\ncd\tef", 0, 6, 2);
    EXPECT_EQ(location.ToString(), "(3,1) d ^ef");
}

TEST(JsonReader, ReportsMalformedStructure)
{
    EXPECT_EQ(ErrorOf([] { JsonReader("").ReadObjectStart(); }), "Cannot get token");
    EXPECT_EQ(ErrorOf([] {
                  JsonReader reader("[");
                  reader.ReadArrayStart();
                  reader.ReadArrayInitial();
              }),
              "Cannot peek token");
    EXPECT_EQ(ErrorOf([] { JsonReader("[").ReadObjectStart(); }),
              "Unexpected token 'ArrayBegin' expected 'Null|ObjectBegin'");
    EXPECT_EQ(ErrorOf([] { JsonReader("\"").ReadString(); }), "Dummy input string");
    EXPECT_EQ(ErrorOf([] { JsonReader("\"ab\\\"").ReadString(); }), "Unbalanced input string");
    EXPECT_EQ(ErrorOf([] { JsonReader(":").ReadObject(); }), "Unexpected token: Colon");
    EXPECT_EQ(ErrorOf([] { JsonReader(std::string(300, '[')).IgnoreObject(); }), "JSON nested too deeply");
}

TEST(JsonReader, ReadsTheGenericModelWithDoublesOnly)
{
    JsonReader reader(R"({"a":[1,"b",{"c":null}],"d":false})");
    const Variant value = reader.ReadObject();
    EXPECT_EQ(value, Variant(VariantMap{{"a", VariantList{1.0, "b", VariantMap{{"c", nullptr}}}}, {"d", false}}));
    EXPECT_TRUE(JsonReader("null").ReadDictionary().IsNull());

    JsonReader skipping(R"([{"x":[1,{"y":"z"}]}, 7])");
    skipping.ReadArrayStart();
    skipping.IgnoreObject();
    skipping.ReadArrayNext();
    EXPECT_EQ(skipping.ReadInt(), 7);
}

TEST(JsonReader, CopiesReadOnIndependently)
{
    JsonReader reader("[1,2]");
    reader.ReadArrayStart();
    JsonReader copy = reader;
    EXPECT_EQ(copy.ReadInt(), 1);
    EXPECT_EQ(reader.ReadInt(), 1);
}

TEST(JsonString, DecodesLazilyAndComparesByDecodedText)
{
    const JsonString escaped(R"(a\u0041\n)");
    EXPECT_EQ(escaped.ToString(), "aA\n");
    EXPECT_EQ(escaped.Length(), 3u);
    EXPECT_TRUE(escaped == "aA\n");
    EXPECT_TRUE(escaped == JsonString("aA\\n"));
    EXPECT_EQ(escaped.GetHashCode(), JsonString("aA\\n").GetHashCode());
    EXPECT_FALSE(escaped == JsonString("aA"));
    EXPECT_TRUE(JsonString("").IsEmpty());

    EXPECT_EQ(ErrorOf([] { JsonString(R"(\u00g1)").ToString(); }),
              R"(Invalid hex character at position 4.  String: \u00g1)");
    EXPECT_EQ(ErrorOf([] { JsonString(R"(ab\x)").ToString(); }),
              R"(Invalid escape sequence 'x' at pos 3.  String: ab\x)");
}

TEST(JsonReaderUtils, ReadsTypedListsAndDictionaries)
{
    JsonReader list("[1,2,3]");
    EXPECT_EQ(JsonReaderUtils::ParseList<int>(list, [](JsonReader& r) { return *r.ReadInt(); }),
              (std::vector<int>{1, 2, 3}));
    JsonReader dictionary(R"({"a":1,"b":2,"a":3})");
    const auto parsed = JsonReaderUtils::ParseDictionary<int>(dictionary, [](JsonReader& r) { return *r.ReadInt(); });
    EXPECT_EQ(parsed, (std::vector<std::pair<std::string, int>>{{"a", 3}, {"b", 2}}));
    JsonReader none("null");
    EXPECT_FALSE(JsonReaderUtils::ParseList<int>(none, [](JsonReader& r) { return *r.ReadInt(); }));
}

} // namespace
