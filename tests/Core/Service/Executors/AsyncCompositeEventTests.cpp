/*
 * Tests the composite event, which starts all its children together and completes when the last of
 * them has ended. The children are events that the test ends by hand, so the order of endings is
 * free. Besides the counting, the tests fix who owns whom while children run, and what happens
 * when there are none.
 */
#include "Core/Service/Executors/AsyncCompositeEvent.h"
#include "Core/Service/Executors/FrameExecutorsTest.h"
#include "Core/Service/Executors/GameEventExecutor.h"

namespace {

TEST_F(FrameExecutorsTest, ACompositeCompletesOnceWhenItsLastChildDoesWhateverTheOrder)
{
    const auto a = Make("a"), b = Make("b"), c = Make("c");
    int completed = 0;
    {
        // The inner scope drops the only handle the test has, so from here on the running children
        // must keep the composite alive.
        const auto composite = New<AsyncCompositeEvent>();
        for (const auto& child : {a, b, c})
            composite->Add(child);
        composite->OnCompleted.AddForEventLifetime([&] { ++completed; });
        composite->Execute();
    }
    // Nobody holds the composite any more while its children run.
    EXPECT_THAT(_log, ElementsAre("a started", "b started", "c started"));
    c->Succeed();
    // A failed child counts as ended just like a successful one, so only b is still awaited.
    a->Fail();
    EXPECT_EQ(completed, 0);
    b->Succeed();
    EXPECT_EQ(completed, 1);
    // A child that reports twice must not complete the composite again.
    b->Succeed();
    EXPECT_EQ(completed, 1);
}

TEST_F(FrameExecutorsTest, ACompositeWhoseChildrenAreDroppedUnfinishedGoesWithThem)
{
    auto child = Make("a");
    std::weak_ptr<AsyncCompositeEvent> running;
    {
        const auto composite = New<AsyncCompositeEvent>();
        composite->Add(child);
        composite->Execute();
        running = composite;
    }
    EXPECT_FALSE(running.expired()) << "the child that runs keeps it";
    // The test holds the last reference to the child. If the running composite held its child as
    // well, the two would keep each other alive and neither would go.
    child.reset();
    EXPECT_TRUE(running.expired());
}

TEST_F(FrameExecutorsTest, ACompositeWithoutChildrenCompletesAtOnce)
{
    const auto executor = New<GameEventExecutor>();
    const auto composite = New<AsyncCompositeEvent>();
    // With no child to wait for, the composite ends inside this call, so the executor is idle
    // again and starts the next event at once.
    executor->Enqueue(composite);
    executor->Enqueue(Make("after"));
    EXPECT_TRUE(composite->IsCompleted());
    EXPECT_THAT(_log, ElementsAre("after started"));
}

} // namespace
