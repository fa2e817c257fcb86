/*
 * Pins down how loosely typed JSON values are read from a VariantMap and how text becomes an enum
 * value. The collection tests parse a small object and query it by key; the enum test runs a table
 * of texts through one call.
 */
#include "Packages/CorvaneAds/Context/ZuvaConstants.h"

#include "Packages/CorvaneAds/Util/CollectionUtil.h"
#include "Packages/CorvaneAds/Util/EnumUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvane::Ads;
using Corvane::Core::Json;
using Corvane::Core::Variant;
using Corvane::Core::VariantMap;

// The dictionary is returned by value because the deserialized document is a temporary. The text
// must be a JSON object, as the dictionary pointer is dereferenced straight away.
VariantMap Parse(std::string_view json)
{
    return *Json::Deserialize(json).AsDictionary();
}

TEST(CollectionUtil, ConvertingReadersGiveTheDefaultForWhatDoesNotConvert)
{
    const VariantMap map = Parse(R"({"text":"42","word":"x","fraction":3.7,"half":2.5,"none":null,"five":5})");
    EXPECT_EQ(CollectionUtil::GetInt(map, "text", -1), 42);
    EXPECT_EQ(CollectionUtil::GetInt(map, "word", -1), -1);
    EXPECT_EQ(CollectionUtil::GetInt(map, "fraction", -1), 4);
    // Halves round to the even neighbour: 2.5 gives 2, while 3.7 gives 4, so the fraction is not
    // simply cut off.
    EXPECT_EQ(CollectionUtil::GetInt(map, "half", -1), 2);
    EXPECT_EQ(CollectionUtil::GetInt(map, "missing", -1), -1);
    EXPECT_EQ(CollectionUtil::GetOptInt(map, "none"), std::nullopt);
    EXPECT_EQ(CollectionUtil::GetString(map, "none", "default"), "default");
    EXPECT_EQ(CollectionUtil::GetString(map, "five", "default"), "5");
}

TEST(CollectionUtil, TypedLookUpsNeverConvert)
{
    const VariantMap map = Parse(R"({"whole":7,"list":[1,2]})");
    // A JSON whole number is held as std::int64_t, so asking for int or double misses it and
    // yields the default.
    EXPECT_EQ(CollectionUtil::GetOrDefault<int>(map, "whole", -1), -1);
    EXPECT_EQ(CollectionUtil::GetOrDefault<std::int64_t>(map, "whole", -1), 7);
    EXPECT_EQ(CollectionUtil::GetOrDefault<double>(map, "whole", -1.0), -1.0);
    EXPECT_TRUE(CollectionUtil::GetDictionaryOrDefault(map, "list").empty());
}

TEST(CollectionUtil, ListsKeepTheElementsThatConvert)
{
    const VariantMap map = Parse(R"({"maps":[{"a":1},"text",{"b":2}],"texts":[1,"t",null]})");
    const auto maps = CollectionUtil::GetList<VariantMap>(map, "maps");
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->size(), 2u);
    EXPECT_TRUE((*maps)[1].Contains("b"));
    // The null becomes an empty string and keeps its place, whereas the text among the maps above
    // is dropped.
    EXPECT_EQ(CollectionUtil::GetList<std::string>(map, "texts"), (std::vector<std::string>{"1", "t", ""}));
}

TEST(EnumUtil, NamesIgnoreCaseAndNumbersMustNameAMember)
{
    using SDK = ZuvaConstants::SDK;
    const std::pair<std::optional<std::string_view>, SDK> cases[] = {
        {"APPLOVIN", SDK::applovin}, {"gam", SDK::gam},    {"3", SDK::chartboost},
        {"9", SDK::unknown},         {"", SDK::unknown},   {std::nullopt, SDK::unknown},
        {"appl", SDK::unknown},      {"4x", SDK::unknown},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(EnumUtil::ToEnum(text, SDK::unknown), expected) << text.value_or("<none>");
    // The fallback here is gam, so getting unknown proves that -1 was matched to a member.
    EXPECT_EQ(EnumUtil::ToEnum<ZuvaConstants::MediatorType>("-1", ZuvaConstants::MediatorType::gam),
              ZuvaConstants::MediatorType::unknown);
}

} // namespace
