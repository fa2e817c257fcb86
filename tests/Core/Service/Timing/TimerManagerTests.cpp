/*
 * Runs TimerManager and TweenTimingManager on the loop test's clock and checks what their
 * callbacks leave behind. Countdown tests append every start, value and finish to one shared _log,
 * so a single ordered comparison covers both content and sequence; delay and interval tests count
 * calls in _calls. Time moves by whole beats, by seconds, or by a clock jump without frames, and
 * that choice decides how many beats an expectation allows for.
 */
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Timing/TweenTimingManager.h"
#include "Runtime/IDisposable.h"
#include "Support/LoopTest.h"

#include <cmath>

using namespace Quadrel::Core;
using testing::ElementsAre;

namespace {

class TimerManagerTest : public LoopTest
{
protected:
    std::shared_ptr<TimeData> Countdown(const std::string& key, std::int64_t seconds)
    {
        // Each callback copies key, since the reference parameter ends with this call while the
        // callbacks run later. The fixture is captured as a pointer and must outlive the
        // countdown.
        return std::make_shared<TimeData>(
            key, seconds, [this, key](std::int64_t left) { _log.push_back(key + " " + std::to_string(left)); },
            [this, key] { _log.push_back(key + " finished"); }, [this, key] { _log.push_back(key + " started"); });
    }

    /// One beat of the shared rhythm and the frame it lands in.
    void Beat() { Advance(TimerManager::TickInterval); }

    std::vector<std::string> _log;
    // Declared after _log, so at teardown this reference goes first, while the log that the
    // callbacks write to still exists.
    std::shared_ptr<TimerManager> _timers = New<TimerManager>();
};

TEST_F(TimerManagerTest, ACountdownReportsEachSecondAndFinishesOnTheBeatAfterZero)
{
    Step();
    _timers->Start(Countdown("a", 3));
    for (int beat = 0; beat < 4; ++beat)
        Beat();
    // Three seconds take four beats: the first three turn 3 into 2, 1 and 0, and the finish comes
    // on the fourth.
    EXPECT_THAT(_log, ElementsAre("a started", "a 2", "a 1", "a 0", "a finished"));
    EXPECT_FALSE(_timers->IsRunning("a"));
}

TEST_F(TimerManagerTest, ACountdownStartedBeforeTheFirstFrameDoesNotRunAtDoubleSpeed)
{
    _timers->Start(Countdown("a", 5));
    Step();
    Beat();
    Beat();
    // Two beats bring 5 to 3. If the frame before them counted as a beat, the log would already
    // reach 2.
    EXPECT_THAT(_log, ElementsAre("a started", "a 4", "a 3"));
}

TEST_F(TimerManagerTest, TheRhythmKeepsItsSecondsAndMakesUpNoBeatsAfterAStall)
{
    Step();
    _timers->Start(Countdown("a", 100));
    // The extra 0.01 s carries the clock just past the tenth beat, so 100 has become 90.
    AdvanceSeconds(10.01);
    EXPECT_EQ(_log.back(), "a 90") << "late frames do not make the rhythm drift";
    // The clock jumps 30 s without a frame, then ten frames run. One beat is counted for the whole
    // gap, not thirty, so 90 becomes 89.
    _clock->Advance(TimeSpan::FromSeconds(30));
    Step(10);
    EXPECT_EQ(_log.back(), "a 89");
}

TEST_F(TimerManagerTest, ZeroFinishesOnTheNextBeatAndANegativeCountdownNeverDoes)
{
    _timers->Start(Countdown("zero", 0));
    _timers->Start(Countdown("never", -1));
    for (int beat = 0; beat < 3; ++beat)
        Beat();
    // Zero has no value left to report, so its first beat finishes it without a "zero 0" entry.
    // The countdown from -1 logs its start alone and keeps running until it is killed.
    EXPECT_THAT(_log, ElementsAre("zero started", "never started", "zero finished"));
    EXPECT_TRUE(_timers->IsRunning("never"));
    _timers->Kill("never");
    EXPECT_FALSE(_timers->IsRunning("never"));
}

TEST_F(TimerManagerTest, RestartingAKeyFinishesTheOldCountdownFirst)
{
    _timers->Start(Countdown("a", 9));
    _timers->Start(Countdown("a", 1));
    Beat();
    // The old finish must be logged before the new start, and the single beat then counts the new
    // countdown from 1 to 0.
    EXPECT_THAT(_log, ElementsAre("a started", "a finished", "a started", "a 0"));
}

TEST_F(TimerManagerTest, APausedCountdownKeepsItsValueUntilResumed)
{
    const auto data = Countdown("a", 2);
    _timers->Start(data);
    _timers->Pause("a");
    Beat();
    Beat();
    EXPECT_EQ(data->Remaining, 2);
    _timers->Resume("a");
    Beat();
    _timers->Pause("missing");
    _timers->Stop("missing");
    EXPECT_THAT(_log, ElementsAre("a started", "a 1"));
}

TEST_F(TimerManagerTest, AFinishCallbackThatRestartsItsOwnKeyDoesNotRecurse)
{
    int restarts = 0;
    // The lambda reaches restart by reference in order to pass it on again, so this variable must
    // outlive the countdowns started here.
    std::function<void()> restart = [&] {
        if (++restarts < 3)
            _timers->Start(std::make_shared<TimeData>("a", 5, nullptr, restart));
    };
    _timers->Start(std::make_shared<TimeData>("a", 5, nullptr, restart));
    _timers->Stop("a");
    // Stop runs the finish callback, which starts the same key again. If that inner start still
    // found the stopped countdown, it would finish it once more and the count would pass 1. The
    // next two stops raise it to 2 and 3, and the third callback starts nothing, which leaves the
    // key idle.
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(_timers->IsRunning("a"));
    _timers->Stop("a");
    _timers->Stop("a");
    EXPECT_EQ(restarts, 3);
    EXPECT_FALSE(_timers->IsRunning("a"));
}

TEST_F(TimerManagerTest, CallbacksMayStopOthersAndClearDuringTheTick)
{
    _timers->Start(Countdown("b", 5));
    _timers->Start(std::make_shared<TimeData>("a", 0, nullptr, [this] { _timers->Stop("b"); }));
    _timers->Start(std::make_shared<TimeData>("c", 0, nullptr, [this] {
        _timers->Clear();
        _timers->Start(Countdown("d", 1));
    }));
    Beat();
    // b logs neither a value nor a finish here. d is started inside the tick and is first counted
    // on the following beat, when 1 becomes 0.
    EXPECT_THAT(_log, ElementsAre("b started", "d started"));
    Beat();
    EXPECT_THAT(_log, ElementsAre("b started", "d started", "d 0"));
}

TEST_F(TimerManagerTest, ClearForgetsEverythingSilentlyAndStopsTheRhythm)
{
    _timers->Start(Countdown("a", 1));
    // Unlike Stop, Clear runs no finish callback, so "a started" stays the only entry.
    _timers->Clear();
    EXPECT_FALSE(_timers->IsTicking());
    Beat();
    EXPECT_THAT(_log, ElementsAre("a started"));
}

TEST_F(TimerManagerTest, WithNoCountdownTheRhythmRunsNoFramesAndTakesUpAgainOnTheWholeSecond)
{
    Step();
    _timers->Start(Countdown("a", 1));
    Beat();
    Beat();
    EXPECT_THAT(_log, ElementsAre("a started", "a 0", "a finished"));
    EXPECT_FALSE(_timers->IsTicking());
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(10.5)), 0) << "nothing counts down: the loop sleeps";

    _timers->Start(Countdown("b", 2));
    const TimeSpan now = _clock->Elapsed();
    // With the clock at 12.5 s this is 0.5 s: the next 0.49 s must run no frame, and the 0.02 s
    // after that crosses 13 s and runs one. On an exact whole second it would be zero and the
    // first run below negative.
    const TimeSpan toWholeSecond = TimeSpan::FromSeconds(std::ceil(now.TotalSeconds())) - now;
    EXPECT_EQ(RunAsHost(toWholeSecond - TimeSpan::FromMilliseconds(10)), 0);
    EXPECT_EQ(RunAsHost(TimeSpan::FromMilliseconds(20)), 1);
    EXPECT_EQ(_log.back(), "b 1") << "the first beat falls on the whole second, as before the rest";
}

class TimingManagerTest : public LoopTest
{
protected:
    std::shared_ptr<TweenTimingManager> _timing = New<TweenTimingManager>();
    int _calls = 0;
    Action _count = [this] { ++_calls; };
};

TEST_F(TimingManagerTest, ADelayFiresOnceAndItsHandleThenDoesNothing)
{
    const auto handle = _timing->SetDelayed(TimeSpan::FromSeconds(2), _count);
    AdvanceSeconds(1.9);
    EXPECT_EQ(_calls, 0);
    AdvanceSeconds(5);
    EXPECT_EQ(_calls, 1);
    handle->Dispose();
    handle->Dispose();
}

TEST_F(TimingManagerTest, AnIntervalRepeatsUntilDisposedAndMayStartAtOnce)
{
    const auto handle = _timing->SetInterval(TimeSpan::FromSeconds(1), _count, {.InvokeInStart = true});
    EXPECT_EQ(_calls, 1);
    AdvanceSeconds(3.01);
    // One call at the start and three within 3.01 s make four.
    EXPECT_EQ(_calls, 4);
    handle->Dispose();
    AdvanceSeconds(3);
    EXPECT_EQ(_calls, 4);
    // A null action is accepted, even when the interval is to invoke it at once.
    _timing->SetInterval(TimeSpan::FromSeconds(1), nullptr, {.InvokeInStart = true})->Dispose();
}

TEST_F(TimingManagerTest, ADroppedHandleCancelsNothingAndAnActionMayDisposeItsOwnHandle)
{
    _timing->SetDelayed(TimeSpan::FromSeconds(1), _count);
    std::shared_ptr<IDisposable> self;
    // self is still null while SetInterval runs and is read on the first call a second later. With
    // InvokeInStart the action would dereference the null pointer.
    self = _timing->SetInterval(TimeSpan::FromSeconds(1), [&] {
        ++_calls;
        self->Dispose();
    });
    AdvanceSeconds(5);
    // One call comes from the delay whose handle was dropped, the other from the interval's first
    // run, which ended it.
    EXPECT_EQ(_calls, 2);
}

} // namespace
