#include "Platform/Quick/BeatTimer.h"
#include "Platform/Quick/QuickTest.h"
#include "Runtime/SteppedClock.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Platform;

namespace {

TEST(BeatTimerTest, ItGoesOffOnceAfterItsStartAndNotAfterItsStop)
{
    GuiApplication();
    BeatTimer beat;
    QSignalSpy triggered(&beat, &BeatTimer::triggered);
    beat.SetInterval(0);
    beat.start();
    EXPECT_TRUE(beat.Running());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(beat.Running()) << "once gone off, it waits for the next start";

    beat.start();
    beat.stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_FALSE(beat.Running());
}

// The beat can aim at a step of the clock's grid, which has a step on each of the clock's whole seconds, where the
// countdowns step: it waits in whole milliseconds rounded up, as the frames' timer does, so that both go off together
// when they aim at the same moment and neither goes off before it.
TEST(BeatTimerTest, ItAimsAtAStepOfTheClocksGridWithAStepOnEachWholeSecond)
{
    GuiApplication();
    Runtime::SteppedClock clock;
    Runtime::Clock::Install(&clock);
    BeatTimer beat;
    clock.Advance(Runtime::TimeSpan::FromSeconds(11));
    EXPECT_EQ(beat.beatNow(12), 132) << "the whole second is a step";
    EXPECT_EQ(beat.beatNow(1), 11);
    clock.Advance(-Runtime::TimeSpan::FromMilliseconds(5));
    EXPECT_EQ(beat.beatNow(12), 131);

    beat.startAt(132, 12);
    EXPECT_TRUE(beat.Running());
    EXPECT_GE(beat.RemainingMilliseconds(), 3);
    EXPECT_LE(beat.RemainingMilliseconds(), 5) << "it aims at the whole second, five milliseconds on";
    clock.Advance(Runtime::TimeSpan::FromMilliseconds(5) + Runtime::TimeSpan::FromTicks(1));
    beat.startAt(133, 12);
    EXPECT_GE(beat.RemainingMilliseconds(), 82);
    EXPECT_LE(beat.RemainingMilliseconds(), 84) << "a twelfth of a second on, rounded up";
    beat.startAt(130, 12);
    EXPECT_EQ(beat.RemainingMilliseconds(), 0) << "a step gone by goes off at once";
    beat.stop();
    Runtime::Clock::Install(nullptr);
}

} // namespace
