#include "Packages/CorvaneCore/Util/Either.h"
#include "Packages/CorvaneCore/Util/Option.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <unordered_set>

using namespace Corvane::Core;
using namespace Runtime;

namespace {

using Text = std::shared_ptr<std::string>;

TEST(OptionTest, EqualityLooksAtValuesOnly)
{
    const auto none = Option<Text>::None();
    const auto someNull = Option<Text>::Some(nullptr);
    EXPECT_EQ(none, someNull);
    EXPECT_TRUE(Option<Text>::ValueComparer()(none, someNull));
    EXPECT_EQ(none.Hash(), someNull.Hash());
    EXPECT_FALSE(none.IsSet());
    EXPECT_TRUE(someNull.IsSet());
    EXPECT_EQ(none.ToString(), "None");
    EXPECT_EQ(someNull.ToString(), "Some()");
    EXPECT_EQ(Option<int>::Some(0), Option<int>::None());
    EXPECT_NE(Option<int>::Some(1), Option<int>::None());
    EXPECT_EQ((std::unordered_set<Option<int>>{Option<int>::None(), Option<int>::Some(0)}.size()), 1U);
}

TEST(OptionTest, CreateTreatsNullAsMissing)
{
    EXPECT_TRUE(Option<Text>::Create(nullptr).IsEmpty());
    EXPECT_TRUE(Option<std::optional<int>>::Create(std::nullopt).IsEmpty());
    EXPECT_TRUE(Option<int>::Create(0).IsSet());
}

TEST(OptionTest, FunctionsAreCalledOnlyForASetOption)
{
    int calls = 0;
    const auto count = [&](int value) {
        ++calls;
        return value > 1;
    };
    const auto none = Option<int>::None();
    EXPECT_FALSE(none.Exists(count));
    EXPECT_TRUE(none.Filter(count).IsEmpty());
    EXPECT_TRUE(none.Map([&](int) { return ++calls; }).IsEmpty());
    EXPECT_EQ(calls, 0);

    const auto two = Option<int>::Some(2);
    EXPECT_TRUE(two.Contains(count));
    EXPECT_TRUE(two.Contains(2));
    EXPECT_FALSE(none.Contains(0));
    EXPECT_TRUE(two.Filter(count).IsSet());
    EXPECT_TRUE(two.Map([](int) { return Text(); }).IsSet());
    EXPECT_TRUE(two.FlatMap([](int) { return Option<int>::None(); }).IsEmpty());
    EXPECT_EQ(none.ValueOrElse(9), 9);
    EXPECT_EQ(two.ValueOrDefault(), 2);
}

TEST(OptionTest, FlatLookupFindsPresentKeysOnly)
{
    const std::map<int, Text> dictionary{{1, nullptr}, {2, std::make_shared<std::string>("b")}};
    EXPECT_TRUE(Option<int>::Some(1).FlatLookup(&dictionary).IsSet());
    EXPECT_EQ(*Option<int>::Some(2).FlatLookup(&dictionary).Value(), "b");
    EXPECT_TRUE(Option<int>::Some(3).FlatLookup(&dictionary).IsEmpty());
    EXPECT_TRUE(Option<int>::None().FlatLookup(&dictionary).IsEmpty());
    EXPECT_TRUE(Option<int>::Some(1).FlatLookup(static_cast<const decltype(dictionary)*>(nullptr)).IsEmpty());
}

TEST(OptionTest, SequencesOfOptions)
{
    std::vector<int> yielded;
    for (const int value : Option<int>::Some(4))
        yielded.push_back(value);
    for (const int value : Option<int>::None())
        yielded.push_back(value);
    EXPECT_THAT(yielded, testing::ElementsAre(4));

    const std::vector options{Option<char>::Some('a'), Option<char>::None(), Option<char>::Some('b')};
    std::string flat;
    for (const char value : Flatten(options))
        flat += value;
    EXPECT_EQ(flat, "ab");

    const std::vector<std::pair<std::string, Option<int>>> pairs{{"k1", Option<int>::Some(1)},
                                                                 {"k2", Option<int>::None()}};
    std::vector<std::pair<std::string, int>> values;
    for (const auto& pair : FlattenValues(pairs))
        values.push_back(pair);
    EXPECT_THAT(values, testing::ElementsAre(std::pair<std::string, int>("k1", 1)));
}

TEST(OptionTest, FirstOptionOfCollections)
{
    EXPECT_TRUE(FirstOption<std::vector<int>>(nullptr).IsEmpty());
    EXPECT_TRUE(FirstOption(std::vector<int>()).IsEmpty());
    EXPECT_TRUE(FirstOption(std::vector<Text>{nullptr, std::make_shared<std::string>()}).IsEmpty());
    EXPECT_TRUE(FirstOption(std::vector<Text>{std::make_shared<std::string>(), nullptr}).IsSet());
}

TEST(EitherTest, SidesAreMatchedAndComparedApart)
{
    using Message = Either<std::string, std::vector<std::byte>>;
    const Message text = "hi";
    EXPECT_EQ(text.Match([](const std::string& value) { return value; },
                         [](const std::vector<std::byte>&) -> std::string { throw std::logic_error("wrong side"); }),
              "hi");
    EXPECT_EQ((Either<std::string, int>(7).ToString()), "Either(Right(7))");

    using Same = Either<int, int>;
    EXPECT_EQ(Same::Left(1), Same::Left(1));
    EXPECT_NE(Same::Left(1), Same::Right(1));
    EXPECT_EQ(Same::Left(1).Hash(), Same::Right(1).Hash());
    EXPECT_EQ(Same::Left(2).ToString(), "Either(Left(2))");
}

} // namespace
