/*
 * Drives the timer by hand, without a clock: it counts time only after RestartWithTime, fires once
 * the time is exceeded and not just reached, and then fires again on each update until it is
 * cancelled.
 */
#include "Packages/CorvaneCore/Threading/MockTimer.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;

namespace {

TEST(MockTimerTest, RunsOnEveryUpdateOnceDue)
{
    int fired = 0;
    const auto timer = New<MockTimer>(TimeSpan::FromSeconds(1), [&] { ++fired; });
    timer->FakeUpdateDelay(TimeSpan::FromSeconds(5));
    EXPECT_EQ(fired, 0);
    timer->RestartWithTime(TimeSpan::FromSeconds(1));
    timer->FakeUpdateDelay(TimeSpan::FromSeconds(1));
    EXPECT_EQ(fired, 0);
    timer->FakeUpdateDelay(TimeSpan::FromMilliseconds(1));
    timer->FakeUpdateDelay(TimeSpan::FromMilliseconds(1));
    EXPECT_EQ(fired, 2);
    timer->Cancel();
    timer->FakeUpdateDelay(TimeSpan::FromSeconds(1));
    EXPECT_EQ(fired, 2);
}

} // namespace
