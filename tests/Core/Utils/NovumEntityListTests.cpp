/*
 * Covers a key-value list that, unlike a map, accepts repeated keys and keeps its entries in
 * insertion order.
 */
#include "Core/Utils/NovumEntityList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Quadrel::Core::NovumEntityList;

namespace {

enum class Section { Chips, Tickets, Vip };

TEST(NovumEntityListTest, TheFirstEqualKeyWins)
{
    NovumEntityList<Section, std::string> sprites{{Section::Chips, "A"}, {Section::Tickets, "B"}};
    // The second Chips entry is counted and listed, but a lookup stops at the first, "A".
    sprites.Add(Section::Chips, "C");
    EXPECT_EQ(sprites.Get(Section::Chips), "A");
    EXPECT_EQ(sprites[Section::Tickets], "B");
    EXPECT_EQ(sprites.Count(), 3);
    EXPECT_THAT(sprites.GetKeys(), testing::ElementsAre(Section::Chips, Section::Tickets, Section::Chips));
    EXPECT_THAT(sprites.GetValues(), testing::ElementsAre("A", "B", "C"));

    std::string value = "x";
    EXPECT_FALSE(sprites.TryGet(Section::Vip, value));
    // A failed lookup overwrites the caller's old value with the default.
    EXPECT_EQ(value, "");
    EXPECT_EQ(sprites.Get(Section::Vip), "");

    int walked = 0;
    NovumEntityList<Section, std::string>().ForEach([&](const auto&) { ++walked; });
    EXPECT_EQ(walked, 0);
}

} // namespace
