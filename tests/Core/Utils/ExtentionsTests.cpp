/*
 * Shuffling must neither lose nor repeat an element, and joined values are separated by commas.
 */
#include "Core/Utils/Extentions.h"
#include "Support/LoopTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

using namespace Quadrel::Core;

namespace {

class ShuffleTest : public LoopTest
{};

TEST_F(ShuffleTest, KeepsEveryElementAndJoinsTexts)
{
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    Extentions::Shuffle(list);
    // Order is ignored here because a shuffle may return any permutation, even the original one.
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
    EXPECT_EQ(Extentions::GetStringValue(std::vector<int>{1, 2, 1}), "1,2,1");
    std::vector<int> one{9};
    Extentions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

} // namespace
