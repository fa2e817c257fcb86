/*
 * Drives a periodic scheduler with a heart beat pumped by hand and a clock moved by the test, so
 * the moment of each run is exact. A run needs both: the clock must have reached the due time, and
 * a Pump must notice it. The time conversions at the end cover rounding, limits and the
 * replaceable current time.
 */
#include "Packages/CorvaneCore/Threading/ManualHeartBeat.h"
#include "Packages/CorvaneCore/Threading/PeriodicJobScheduler.h"
#include "Packages/CorvaneCore/Threading/PeriodicJobSchedulerBase.h"
#include "Packages/CorvaneCore/Threading/PeriodicJobSchedulerSettings.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;

namespace {

using SchedulerTest = LoopTest;

TEST_F(SchedulerTest, RunsAfterTheInitialDelayAndThenEveryInterval)
{
    const auto heartBeat = New<ManualHeartBeat>();
    const auto settings = PeriodicJobSchedulerSettings::Builder().Build();
    ASSERT_EQ(settings->Interval, TimeSpan::FromSeconds(60));
    const auto scheduler = New<PeriodicJobScheduler>(heartBeat, settings);
    std::vector<double> runs;
    const DateTime start = TimeUtil::CurrentDateTime();
    scheduler->OnUpdate.AddForEventLifetime(
        [&] { runs.push_back((TimeUtil::CurrentDateTime() - start).TotalSeconds()); });

    // Starting succeeds once; a second call while running is refused. The delay of 5 seconds sets
    // the first run and the default interval of 60 the others, at 65 and 125.
    EXPECT_TRUE(scheduler->Start(TimeSpan::FromSeconds(5)));
    EXPECT_FALSE(scheduler->Start());
    for (int second = 0; second <= 130; ++second) {
        // Pumping before the clock moves means that pass n sees exactly n seconds.
        heartBeat->Pump();
        _clock->Advance(TimeSpan::FromSeconds(1));
    }
    EXPECT_THAT(runs, testing::ElementsAre(5, 65, 125));

    EXPECT_TRUE(scheduler->Stop());
    EXPECT_FALSE(scheduler->Stop());
    heartBeat->Pump();
    EXPECT_EQ(runs.size(), 3U);

    // A disposed scheduler can still be asked for its state and interval, but it cannot be started
    // again.
    scheduler->Dispose();
    EXPECT_EQ(scheduler->State(), PeriodicJobSchedulerState::Stopped);
    EXPECT_EQ(scheduler->Interval(), TimeSpan::Zero());
    EXPECT_FALSE(scheduler->Start());
}

TEST_F(SchedulerTest, WithoutADelayTheFirstRunIsAtTheNextTick)
{
    const auto heartBeat = New<ManualHeartBeat>();
    const auto scheduler = New<PeriodicJobScheduler>(
        heartBeat, PeriodicJobSchedulerSettings::Builder().SetInterval(TimeSpan::FromSeconds(2)).Build());
    int runs = 0;
    scheduler->OnUpdate.AddForEventLifetime([&] {
        ++runs;
        // The job's exception must not escape from Pump, or the test would end here.
        throw std::runtime_error("job");
    });
    scheduler->Start();
    heartBeat->Pump();
    // The clock has not moved since the first Pump, so the interval of 2 seconds has not passed
    // and the job stays at one run.
    heartBeat->Pump();
    EXPECT_EQ(runs, 1);
    // An interval of zero is refused by giving no settings at all.
    EXPECT_EQ(PeriodicJobSchedulerSettings::Builder().SetInterval(TimeSpan::Zero()).Build(), nullptr);
}

TEST(TimeUtilTest, UnixTimestamps)
{
    const DateTime oneSecond = TimeUtil::Epoch.AddSeconds(1);
    EXPECT_EQ(TimeUtil::DateTimeToTimestamp(oneSecond), 1);
    EXPECT_EQ(TimeUtil::TimestampToDateTime(std::int64_t{1}), oneSecond);
    EXPECT_EQ(TimeUtil::TimestampToDateTime(std::int64_t{1}).Kind(), DateTimeKind::Utc);
    // 16000 ticks of 100 nanoseconds are 1.6 milliseconds, and the fraction is cut off, not
    // rounded up to 1002.
    EXPECT_EQ(TimeUtil::DateTimeToMillisecondsTimeStampAsLong(oneSecond + TimeSpan::FromTicks(16000)), 1001);
    // Values beyond the range of DateTime end at its limits instead of overflowing.
    EXPECT_EQ(TimeUtil::MillisecondsTimestampToDateTime(1e300), DateTime::MaxValue());
    EXPECT_EQ(TimeUtil::MillisecondsTimestampToDateTime(-1e300), DateTime::MinValue());
    EXPECT_EQ(TimeUtil::TimestampToDateTime(-1e12), DateTime::MinValue());

    TimeUtil::OverrideDateTimeUtc(oneSecond);
    EXPECT_EQ(TimeUtil::CurrentTimestamp(), 1);
    EXPECT_EQ(TimeUtil::CurrentTimeStampInMilliseconds(), 1000);
    // The override is shared by the whole program, so it is removed before other tests read the
    // time.
    TimeUtil::OverrideDateTimeUtc(std::nullopt);
}

} // namespace
