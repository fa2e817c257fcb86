/*
 * Covers JsonFragment, the incremental JSON writer, and the patch operations that are read from
 * and written to JSON. A fragment tracks whether it is inside an object or array, so it can place
 * commas and indentation itself and throw when a call does not fit. WriteSerialized feeds
 * ready-made text through the same state, checking it as it copies and dropping the blanks between
 * tokens. The patch tests parse an array into typed operations and write them back through a
 * fragment. Failures arrive as Runtime::Exception, and ErrorOf turns them into text that can be
 * compared.
 */
#include "Packages/CorvaneCore/Json/JsonFragment.h"
#include "Packages/CorvaneCore/Json/JsonPatchFromOperation.h"
#include "Packages/CorvaneCore/Json/JsonPatchOperationRemove.h"
#include "Packages/CorvaneCore/Json/JsonPatchOperationUtil.h"
#include "Runtime/Exception.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Corvane::Core;

namespace {

// Runs the action and returns the message of the Runtime::Exception it throws, or "no error" if it
// returns normally. An exception of another type is not caught here and fails the calling test.
std::string ErrorOf(const std::function<void()>& write)
{
    try {
        write();
    } catch (const Runtime::Exception& error) {
        return error.Message();
    }
    return "no error";
}

std::string Serialized(std::string_view text, bool pretty = false)
{
    JsonFragment fragment(pretty);
    fragment.WriteSerialized(text);
    return fragment.ToString();
}

TEST(JsonWriter, PrettyPrintsWithTabs)
{
    JsonFragment fragment(true);
    fragment.ObjectBegin();
    fragment.Put("a", 1);
    fragment.ObjectKey("b");
    fragment.ArrayBegin();
    fragment.Write(1);
    fragment.Write(2);
    fragment.ArrayEnd();
    fragment.ObjectEnd();
    EXPECT_EQ(fragment.ToString(), "{\n\t\"a\":1,\n\t\"b\":[\n\t\t1,\n\t\t2\n\t]\n}");

    // An empty array still gets its opening line break and tab, so pretty output holds a line with
    // nothing but a tab.
    JsonFragment empty(true);
    empty.ArrayBegin();
    empty.ArrayEnd();
    EXPECT_EQ(empty.ToString(), "[\n\t\n]");
}

TEST(JsonWriter, WritesScalarsCompactly)
{
    JsonFragment fragment;
    fragment.ArrayBegin();
    fragment.WriteNull();
    fragment.Write(true);
    fragment.Write(std::int64_t{-5'000'000'000});
    fragment.Write(0.25);
    fragment.Write(1.5f);
    // Control characters, including 7F and U+0085, are escaped with upper-case hex digits, while ä
    // passes through as UTF-8. Json::Serialize differs on both points: it writes lower-case digits
    // and escapes ä too.
    fragment.Write("ä\x1f\x7f\u0085\"");
    fragment.ArrayEnd();
    EXPECT_EQ(fragment.ToString(), "[null,true,-5000000000,0.25,1.5,\"ä\\u001F\\u007F\\u0085\\\"\"]");
}

TEST(JsonWriter, RefusesMisplacedValuesAndEnds)
{
    EXPECT_EQ(ErrorOf([] {
                  JsonFragment fragment;
                  fragment.ObjectBegin();
                  fragment.Write(1);
              }),
              "Attempted to write a value when an object key was expected.");
    // ObjectBegin and ArrayBegin decide which end call is legal. With no container open, as in the
    // last case, ending one is an error as well.
    EXPECT_EQ(ErrorOf([] {
                  JsonFragment fragment;
                  fragment.ArrayBegin();
                  fragment.ObjectEnd();
              }),
              "Attempted to end an object while inside an array.");
    EXPECT_EQ(ErrorOf([] { JsonFragment().ArrayEnd(); }), "Attempted to end an array while not in an array.");
}

TEST(JsonWriter, CopiesSerializedTextInItsOwnLayout)
{
    EXPECT_EQ(Serialized("[1, 2]"), "[1,2]");
    EXPECT_EQ(Serialized(R"( { "a" : [ true , null ] , "b":"x y" } )"), R"({"a":[true,null],"b":"x y"})");
    EXPECT_EQ(Serialized(R"({"a":[1]})", true), "{\n\t\"a\":[\n\t\t1\n\t]\n}");
    // A bare list of members without braces is accepted at the top level. Numbers are copied as
    // written, so -2.5e+3 is not turned into -2500.
    EXPECT_EQ(Serialized(R"("a":1,"b":-2.5e+3)"), R"("a":1,"b":-2.5e+3)");

    // Copied text takes part in the comma handling on both sides: a comma is put before "b", and
    // the Put that follows knows that another member came before it.
    JsonFragment members;
    members.ObjectBegin();
    members.Put("a", 1);
    members.WriteSerialized(R"("b":2,"c":3)");
    members.Put("d", 4);
    members.ObjectEnd();
    EXPECT_EQ(members.ToString(), R"({"a":1,"b":2,"c":3,"d":4})");
}

TEST(JsonWriter, RefusesSerializedTextThatIsNotJson)
{
    const std::pair<std::string_view, std::string_view> cases[]{
        {"[1,]", "Serialized JSON string will unexpectedly terminate an array at index 3.  String: [1,]"},
        {"{\"a\":1,}", "Serialized JSON string will unexpectedly terminate an object at index 7.  String: {\"a\":1,}"},
        {"1 2", "Unexpected number start 2 in serialized json string at index 2.  String: 1 2"},
        {"1 [", "Unexpected array start in serialized JSON string at index 2.  String: 1 ["},
        {"1 {", "Unexpected object start in serialized JSON string at index 2.  String: 1 {"},
        {"[1 \"a\"]", "Unexpected string start in serialized json string at index 3.  String: [1 \"a\"]"},
        {"[1:2]", "Unexpected colon not after a string terminator for an object key at index 2.  String: [1:2]"},
        {"[,1]", "Unexpected comma in serialized JSON string at index 1.  String: [,1]"},
        {"1,", "Ending comma in serialized JSON string.  String: 1,"},
        {"\"ab", "String unterminated in serialized JSON string.  String: \"ab"},
        {"\"a\nb\"", "Unescaped control character 10 found in JSON string at index 2.  String: \"a\nb\""},
        {"\"\\x\"", "Unexpected escape sequence \\x in JSON string at index 1.  String: \"\\x\""},
        {"\"\\u12g4\"",
         "Unexpected character g where hex digit expected in serialized JSON string at index 5.  String: \"\\u12g4\""},
        {"\"\\u12", "Unexpected end of string where hex digit is expected in serialized JSON string at index 5.  "
                    "String: \"\\u12"},
        {"1-2", "Serialized json string has - not at beginning or immediately after exponent at index 1.  String: 1-2"},
        {"1.2.3", "Serialized json string has an unexpected decimal at index 3.  String: 1.2.3"},
        {"1e2e3", "Serialized JSON string has a number with multiple exponents at index 3.  String: 1e2e3"},
        {"12x", "Unexpected character x in serialized JSON string at index 2.  String: 12x"},
        {"trux", "Unexpected character x in serialized JSON string at index 3.  String: trux"},
        {"[true false]", "Unexpected token in serialized JSON string at index 6.  String: [true false]"},
        {"@", "Unexpected character '@' in serialized JSON string at index 0.  String: @"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(ErrorOf([&] { Serialized(text); }), message) << text;
}

TEST(JsonFragment, EmbedsOtherFragmentsAndComparesByText)
{
    // The fragment built from an optional holds serialized text, so embedding it yields a nested
    // object and not a quoted string. An empty optional gives an empty fragment.
    const JsonFragment value(std::optional<std::string_view>(R"({"x":1})"));
    JsonFragment outer;
    outer.ObjectBegin();
    outer.Put("v", value);
    outer.ObjectEnd();
    EXPECT_EQ(outer.ToString(), R"({"v":{"x":1}})");

    // Equality and hash follow the text, so a copy matches its source, while the embedded value
    // alone differs from the outer object.
    const JsonFragment copy = outer;
    EXPECT_EQ(copy, outer);
    EXPECT_EQ(copy.GetHashCode(), outer.GetHashCode());
    EXPECT_FALSE(copy == value);
    EXPECT_EQ(JsonFragment(std::optional<std::string_view>()).ToString(), "");
    EXPECT_EQ(JsonFragment("[1, 2]").ToString(), "[1,2]");
}

TEST(JsonPatch, ReadsOperationsAndWritesThemInCanonicalOrder)
{
    // The members come in varying order and with extras: the "value" of a remove and the unknown
    // "extra" are read past without error and do not return in the output.
    const auto operations = JsonPatchOperationUtil::Parse(
        R"([{"op":"remove","path":"/a/0","value":5},{"path":"/x","op":"copy","from":"/y"},)"
        R"({"extra":[1],"op":"add","path":"/b","value":{"b":[1,2]}},{"op":"test","path":"/c","value":7}])");
    ASSERT_TRUE(operations);
    ASSERT_EQ(operations->size(), 4u);
    EXPECT_NE(std::dynamic_pointer_cast<JsonPatchOperationRemove>((*operations)[0]), nullptr);
    const auto copy = std::dynamic_pointer_cast<JsonPatchOperationCopy>((*operations)[1]);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->From, "/y");
    // Writing uses a fixed member order, op, from, path, value, whatever the input had. The copy
    // was read as path, op, from and comes out as op, from, path.
    EXPECT_EQ(JsonPatchOperationUtil::ToJson(operations).ToString(),
              R"([{"op":"remove","path":"/a/0"},{"op":"copy","from":"/y","path":"/x"},)"
              R"({"op":"add","path":"/b","value":{"b":[1,2]}},{"op":"test","path":"/c","value":7}])");
}

TEST(JsonPatch, RefusesUnknownOperations)
{
    // JSON null gives a null list, which differs from the empty list that "[]" gives, so callers
    // have to test the pointer before using it.
    EXPECT_FALSE(JsonPatchOperationUtil::Parse("null"));
    EXPECT_TRUE(JsonPatchOperationUtil::Parse("[]")->empty());
    // Operation names are case-sensitive, and a missing op is reported like an unknown one with an
    // empty name.
    EXPECT_EQ(ErrorOf([] { JsonPatchOperationUtil::Parse(R"([{"op":"Add","path":"/a"}])"); }),
              "Unexpected operation type: Add");
    EXPECT_EQ(ErrorOf([] { JsonPatchOperationUtil::Parse(R"([{"path":"/a"}])"); }), "Unexpected operation type: ");
    // For a null op the test fixes just that a Runtime::Exception is thrown, not its wording.
    EXPECT_NE(ErrorOf([] { JsonPatchOperationUtil::Parse(R"([{"op":null}])"); }), "no error");
}

} // namespace
