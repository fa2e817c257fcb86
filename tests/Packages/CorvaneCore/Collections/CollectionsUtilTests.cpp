#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"

#include <gtest/gtest.h>

using namespace Corvane::Core;
using namespace Runtime;

namespace {

const VariantMap Message = *Json::Deserialize(R"({"half":2.5,"halfUp":3.5,"text":"42","fraction":"4.2","padded":" -7 ",
    "huge":1e30,"caps":"TRUE","one":"1","zero":0,"two":2,"grouped":"1,000.5","five":5,"nothing":null,
    "list":[1,"2","x",3.5],"dict":{"a":1}})")
                                .AsDictionary();

TEST(CollectionsUtil, ConvertsOrFallsBack)
{
    EXPECT_EQ(CollectionsUtil::GetInt(Message, "half", -1), 2);
    EXPECT_EQ(CollectionsUtil::GetInt(Message, "halfUp", -1), 4);
    EXPECT_EQ(CollectionsUtil::GetInt(Message, "text", -1), 42);
    EXPECT_EQ(CollectionsUtil::GetInt(Message, "fraction", -1), -1);
    EXPECT_EQ(CollectionsUtil::GetInt(Message, "padded", -1), -7);
    EXPECT_EQ(CollectionsUtil::GetLong(Message, "huge", -1), -1);
    EXPECT_EQ(CollectionsUtil::GetInt(Message, "nothing", -1), -1);
    EXPECT_EQ(CollectionsUtil::GetInt(Message, "missing", -1), -1);
    EXPECT_TRUE(CollectionsUtil::GetBool(Message, "caps", false));
    EXPECT_TRUE(CollectionsUtil::GetBool(Message, "one", true));
    EXPECT_FALSE(CollectionsUtil::GetBool(Message, "zero", true));
    EXPECT_TRUE(CollectionsUtil::GetBool(Message, "two", false));
    EXPECT_EQ(CollectionsUtil::GetDouble(Message, "grouped", 0), 1000.5);
    EXPECT_EQ(CollectionsUtil::GetNullableInt(Message, "five"), 5);
    EXPECT_EQ(CollectionsUtil::GetNullableInt(Message, "nothing"), std::nullopt);
    EXPECT_EQ(CollectionsUtil::GetString(Message, "five"), "5");
    EXPECT_EQ(CollectionsUtil::GetString(Message, "missing", "none"), "none");
    EXPECT_EQ(CollectionsUtil::FindString(Message, "nothing"), std::nullopt);
}

TEST(CollectionsUtil, ReadsContainersByKind)
{
    EXPECT_EQ(CollectionsUtil::GetDictionary(Message, "list"), nullptr);
    EXPECT_TRUE(CollectionsUtil::GetDictionaryOrDefault(Message, "list").empty());
    EXPECT_EQ(CollectionsUtil::GetDictionaryOrDefault(Message, "dict").size(), 1u);
    EXPECT_EQ(CollectionsUtil::GetList<int>(Message, "list"), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(CollectionsUtil::GetList<int>(Message, "missing"), std::nullopt);
    EXPECT_EQ(CollectionsUtil::GetOrDefault<std::string>(Message, "five", "no"), "no");
    EXPECT_EQ(CollectionsUtil::GetOrDefault<std::int64_t>(Message, "five", 0), 5);
    EXPECT_THROW(CollectionsUtil::GetListOrThrow<int>(Message, "list"), FormatException);
}

TEST(CollectionsUtil, ThrowsDescriptiveErrors)
{
    const auto messageOf = [](auto read) {
        try {
            read();
        } catch (const Exception& error) {
            return error.Message();
        }
        return std::string("no error");
    };
    EXPECT_EQ(messageOf([] { CollectionsUtil::GetIntOrThrow(Message, "missing"); }),
              "The given dictionary does not have an entry for missing");
    EXPECT_EQ(messageOf([] { CollectionsUtil::GetIntOrThrow(Message, "nothing"); }),
              "The value for nothing in the dictionary was null.");
    EXPECT_EQ(messageOf([] { CollectionsUtil::GetDictionaryOrThrow(Message, "five"); }),
              "The value for five is not of type Corvane.Core.VariantMap: 5, actual type: Int64");
    EXPECT_EQ(CollectionsUtil::GetDoubleOrThrow(Message, "half"), 2.5);
}

TEST(CollectionsUtil, VisitsWhatConverts)
{
    std::vector<std::string> keys;
    CollectionsUtil::SafeForEach<int>(Message, [&](const std::string& key, const int&) { keys.push_back(key); });
    EXPECT_EQ(keys, (std::vector<std::string>{"half", "halfUp", "text", "padded", "one", "zero", "two", "five"}));
}

TEST(CollectionsUtil, FindsTheFirstOfEqualMinima)
{
    const std::vector<std::pair<int, char>> items{{3, 'a'}, {1, 'b'}, {1, 'c'}};
    const auto byValue = [](const auto& left, const auto& right) { return left.first < right.first; };
    EXPECT_EQ(CollectionsUtil::MinNoLinq(items, byValue).Value().second, 'b');
    EXPECT_TRUE(CollectionsUtil::MinNoLinq(std::vector<std::pair<int, char>>{}, byValue).IsEmpty());
    VariantMap clone = CollectionsUtil::CloneDictionary(Message);
    (*clone["dict"].AsDictionary())["a"] = 2;
    EXPECT_FALSE(CollectionsUtil::SameContents(clone, Message));
    EXPECT_EQ(CollectionsUtil::GetInt(*CollectionsUtil::GetDictionary(Message, "dict"), "a", 0), 1);
}

TEST(CollectionsUtil, WritesContentsForLogs)
{
    EXPECT_EQ(CollectionsUtil::GetContentsAsString(VariantMap{{"a", 1}, {"b", nullptr}}), "{ a = 1, b = null }");
    EXPECT_EQ(CollectionsUtil::GetCollectionAsString(VariantList{"x", VariantList{1.5}, VariantMap{{"k", true}}}),
              "[ x, [ 1.5 ], { k = True } ]");
}

} // namespace
