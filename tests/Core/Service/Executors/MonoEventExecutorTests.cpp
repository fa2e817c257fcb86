#include "Core/Service/Executors/FrameExecutorsTest.h"
#include "Core/Service/Executors/MonoEventExecutor.h"

namespace {

TEST_F(FrameExecutorsTest, TheApplicationExecutorStartsInTheNextFrameAndThenChains)
{
    const auto executor = New<MonoEventExecutor>();
    const auto first = Make("first"), second = Make("second");
    executor->Enqueue(first);
    executor->Enqueue(second);
    EXPECT_TRUE(_log.empty());
    Step();
    EXPECT_THAT(_log, ElementsAre("first started"));
    first->Succeed();
    EXPECT_THAT(_log, ElementsAre("first started", "second started"));
}

} // namespace
