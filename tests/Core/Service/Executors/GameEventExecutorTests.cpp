/*
 * Checks that the game executor starts an event within Enqueue when idle, holds back the next one,
 * and moves on when the first ends.
 */
#include "Core/Service/Executors/FrameExecutorsTest.h"
#include "Core/Service/Executors/GameEventExecutor.h"

namespace {

TEST_F(FrameExecutorsTest, AGameExecutorStartsInsideEnqueueWhenIdle)
{
    const auto executor = New<GameEventExecutor>();
    const auto first = Make("first"), second = Make("second");
    executor->Enqueue(first);
    executor->Enqueue(second);
    EXPECT_THAT(_log, ElementsAre("first started"));
    // The first event fails here, and the second must start all the same, without a Step.
    first->Fail();
    EXPECT_THAT(_log, ElementsAre("first started", "second started"));
}

} // namespace
