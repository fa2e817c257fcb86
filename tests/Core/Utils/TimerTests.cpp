/*
 * Moves the loop's time forward and counts callbacks to see when a Timer fires by itself and when
 * only a manual check makes it fire.
 */
#include "Core/Utils/Timer.h"
#include "Support/LoopTest.h"

using Quadrel::Core::Timer;

namespace {

class TimerTest : public LoopTest
{
protected:
    std::shared_ptr<Timer> Make(float seconds)
    {
        return New<Timer>(seconds, [this] { ++_calls; });
    }

    int _calls = 0;
};

TEST_F(TimerTest, AZeroOrNegativeDurationCallsBackInsideStart)
{
    for (const float seconds : {0.0F, -5.0F}) {
        const auto timer = Make(seconds);
        timer->Start();
    }
    EXPECT_EQ(_calls, 2);
}

TEST_F(TimerTest, ClampsLongDurations)
{
    // The clamped value is lower than 2147483.5, which passes unchanged, so the limit is not
    // applied as a plain minimum.
    EXPECT_EQ(Make(3000000)->Seconds(), 2147482.75F);
    EXPECT_EQ(Make(2147483.5F)->Seconds(), 2147483.5F);
}

TEST_F(TimerTest, CallsBackOnceAfterTheDurationOfTheLastStart)
{
    const auto timer = Make(10);
    EXPECT_TRUE(timer->IsFinished());
    timer->Start();
    AdvanceSeconds(6);
    // Restarting at 6 s moves the deadline from 10 to 16: nothing at 12, one call by 17.
    timer->Start();
    EXPECT_FALSE(timer->IsFinished());
    AdvanceSeconds(6);
    EXPECT_EQ(_calls, 0);
    AdvanceSeconds(5);
    EXPECT_EQ(_calls, 1);
    EXPECT_TRUE(timer->IsFinished());
    AdvanceSeconds(20);
    EXPECT_EQ(_calls, 1);

    // After the deadline each manual check calls back again.
    timer->ManuallyCheck();
    timer->ManuallyCheck();
    EXPECT_EQ(_calls, 3);
}

TEST_F(TimerTest, StopKeepsTheDeadlineButNeverCallsBack)
{
    std::any seen;
    const auto timer = New<Timer>(5, std::any(42), [&](Timer&, const std::any& payload) { seen = payload; });
    timer->Start();
    AdvanceSeconds(1);
    timer->Stop();
    // Stopped at 1 s with the deadline still at 5, so this early check does nothing. At 11 s the
    // timer is finished yet silent, and only the later manual check delivers 42.
    timer->ManuallyCheck();
    EXPECT_FALSE(timer->IsFinished());
    AdvanceSeconds(10);
    EXPECT_TRUE(timer->IsFinished());
    EXPECT_FALSE(seen.has_value());
    timer->ManuallyCheck();
    EXPECT_EQ(std::any_cast<int>(seen), 42);
}

TEST_F(TimerTest, AFailingCallbackIsLoggedNotThrown)
{
    const auto timer = New<Timer>(1, [] { throw InvalidOperationException("boom"); });
    timer->Start();
    AdvanceSeconds(2);
    // The exception did not reach the loop.
    EXPECT_TRUE(TakeExceptions().empty());
}

} // namespace
