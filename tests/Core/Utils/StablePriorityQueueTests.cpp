/*
 * The queue must hand out the lowest number first and equal numbers in arrival order, also after a
 * removal.
 */
#include "Core/Utils/StablePriorityQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Quadrel::Core::StablePriorityQueue;

namespace {

// Empties the queue as it reads: the loop ends at the first empty optional.
std::vector<std::string> Drain(StablePriorityQueue<std::string>& queue)
{
    std::vector<std::string> order;
    while (auto next = queue.TryDequeue())
        order.push_back(*next);
    return order;
}

TEST(StablePriorityQueueTest, LowestFirstAndEqualPrioritiesInArrivalOrder)
{
    StablePriorityQueue<std::string> queue;
    for (const auto& [name, priority] : std::vector<std::pair<std::string, int>>{
             {"end a", 100}, {"popup", 30}, {"end b", 100}, {"prize", 32}, {"first", -5}, {"end c", 100}})
        queue.Enqueue(name, priority);

    EXPECT_EQ(queue.PeekPriority(), -5);
    EXPECT_THAT(Drain(queue), testing::ElementsAre("first", "popup", "prize", "end a", "end b", "end c"));
    EXPECT_FALSE(queue.TryDequeue());
}

TEST(StablePriorityQueueTest, RemovesOneEntryAndKeepsTheOrderOfTheRest)
{
    StablePriorityQueue<std::string> queue;
    queue.Enqueue("a", 1);
    queue.Enqueue("b", 1);
    queue.Enqueue("a", 0);
    // Only one "a" goes. The final order holds whichever copy that is: "a" with 0 comes before "b"
    // with 1, and "a" with 1 arrived before "b".
    EXPECT_TRUE(queue.Remove("a"));
    EXPECT_TRUE(queue.Contains("a"));
    EXPECT_FALSE(queue.Remove("z"));
    EXPECT_THAT(Drain(queue), testing::ElementsAre("a", "b"));
}

} // namespace
