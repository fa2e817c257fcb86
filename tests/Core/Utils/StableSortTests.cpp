#include "Core/Utils/StableSort.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace Quadrel::Core {
namespace {

// Short lists are sorted by insertion and long ones by merging; both must keep equal keys in arrival order.
TEST(StableSortTests, KeepsEqualKeysInTheirOrderAtEveryLength)
{
    std::mt19937 random(5);
    for (const int length : {0, 1, 2, 31, 32, 33, 100, 257}) {
        std::vector<std::pair<int, int>> items; // key, arrival
        for (int arrival = 0; arrival < length; ++arrival)
            items.emplace_back(std::uniform_int_distribution<int>(0, 9)(random), arrival);
        StableSort(items, {}, &std::pair<int, int>::first);
        EXPECT_TRUE(std::ranges::is_sorted(items)) << length;
    }
    std::vector<int> descending{5, 4, 3, 2, 1};
    StableSort(descending, std::ranges::greater{});
    EXPECT_EQ(descending, (std::vector{5, 4, 3, 2, 1}));
}

} // namespace
} // namespace Quadrel::Core
