/*
 * Checks how frame times map to histogram buckets, how a histogram is reduced to its figures, and
 * when a sampler sends them. The first two tests call static functions; the others drive a sampler
 * with times passed to Sample, so nothing waits on a clock. A sampler has to be started before it
 * takes frames, and it is a call to Sample that sets off a send once the interval has passed.
 */
#include "Packages/CorvaneAnalytics/FrameTimeSampler.h"
#include "tests/Packages/CorvaneAnalytics/AnalyticsFixture.h"

using namespace Corvane::Metrics::Analytics;

namespace {

// Unlisted buckets stay zero. A bucket index must be below 250, because the subscript is
// unchecked.
FrameData Histogram(std::initializer_list<std::pair<int, int>> counts, float maximum = 0)
{
    FrameData data{std::vector<std::uint16_t>(250), maximum};
    for (const auto& [bucket, count] : counts)
        data.Buckets[static_cast<std::size_t>(bucket)] = static_cast<std::uint16_t>(count);
    return data;
}

TEST(FrameTimeBucketTest, RoundsUpButKeepsFramesJustUnderAFrameRateBelowIt)
{
    // Plain rounding up would put 16.5, 33.2 and 66.6 in 17, 34 and 67, but they are expected one
    // lower; 16.7 and 17.2 do round up. 400 and 1e12 lie past the end and land in the last bucket.
    const std::vector<std::pair<double, int>> cases{{16.5, 16}, {1000.0 / 60, 17}, {16.7, 17},   {17.2, 18}, {33.2, 33},
                                                    {66.6, 66}, {0.0, 0},          {400.0, 249}, {1e12, 249}};
    for (const auto& [frameTime, bucket] : cases)
        EXPECT_EQ(FrameTimeSampler::BucketOf(frameTime, 250), bucket) << frameTime << " ms";
}

TEST(FrameStatisticsTest, PercentilesAreTheBucketsOfTheTargetFrames)
{
    EXPECT_FALSE(FrameTimeSampler::Summarize(Histogram({})));

    const auto one = FrameTimeSampler::Summarize(Histogram({{42, 1}}, 41.6F));
    ASSERT_TRUE(one);
    EXPECT_EQ(one->P50, 42);
    EXPECT_EQ(one->P99, 42);
    EXPECT_EQ(one->Maximum, 42);

    // The percentiles fit a target frame rounded down: 3 x 0.5 gives frame 1, in bucket 10, and 3
    // x 0.99 gives frame 2, in bucket 20. The maximum is 29.4 rounded to 29, not the highest
    // bucket, 30.
    const auto three = FrameTimeSampler::Summarize(Histogram({{10, 1}, {20, 1}, {30, 1}}, 29.4F));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->Count, 3);
    EXPECT_EQ(three->Average, 20);
    EXPECT_EQ(three->P50, 10);
    EXPECT_EQ(three->P90, 20);
    EXPECT_EQ(three->P95, 20);
    EXPECT_EQ(three->P99, 20);
    EXPECT_EQ(three->Maximum, 29);
}

class FrameTimeSamplerTest : public Corvane::Testing::AnalyticsFixture
{
protected:
    FrameTimeSampler Make(FrameSamplingSettings settings = {})
    {
        return FrameTimeSampler(settings, MakeDirect(), [] { return std::optional<std::string>("session-1"); });
    }

    DateTime Start = DateTime::FromTicks(638'000'000'000'000'000, DateTimeKind::Utc);
};

TEST_F(FrameTimeSamplerTest, IsRefusedBeforeTheStartAndForNegativeTimes)
{
    auto sampler = Make();
    EXPECT_FALSE(sampler.Sample(GamePhase::InGame, "", 16, Start));
    sampler.Start(Start);
    EXPECT_FALSE(sampler.Sample(GamePhase::InGame, "", -1, Start));
    EXPECT_TRUE(sampler.TotalFrameTimes().empty());

    // With a stored maximum of 0 a frame is still accepted, but no histogram is made for it.
    auto off = Make(FrameSamplingSettings{.MaxFrameTimeStored = 0});
    off.Start(Start);
    EXPECT_TRUE(off.Sample(GamePhase::InGame, "", 16, Start));
    EXPECT_TRUE(off.TotalFrameTimes().empty());
}

TEST_F(FrameTimeSamplerTest, AFullBucketHalvesItsHistogramInsteadOfWrapping)
{
    auto sampler = Make();
    sampler.Start(Start);
    sampler.Sample(GamePhase::InGame, "", 5, Start);
    for (int i = 0; i < 65535; ++i)
        sampler.Sample(GamePhase::InGame, "", 16, Start);
    // 65535 is the most a 16-bit count holds. This frame halves the histogram, 65535 to 32767 and
    // the lone 1 in bucket 5 to 0, and is then added, which gives 32768.
    sampler.Sample(GamePhase::InGame, "", 16, Start);
    const auto& buckets = sampler.TotalFrameTimes().at(FrameKey{}).Buckets;
    EXPECT_EQ(buckets[16], 32768);
    EXPECT_EQ(buckets[5], 0);
}

TEST_F(FrameTimeSamplerTest, SendsEachKeysFiguresAtAnIntervalThatDoublesAfterEverySend)
{
    auto sampler = Make();
    sampler.Start(Start);
    // Fast frames: the 60 s interval.
    sampler.Sample(GamePhase::InMainMenu, "412:high", 10, Start);
    sampler.Sample(GamePhase::InGame, "", 20, Start + TimeSpan::FromSeconds(59));
    EXPECT_TRUE(Sent("track/logCount").empty());
    // The frame that reaches 60 s is itself part of the send, so InGame reports two frames and a
    // p100 of 30.
    sampler.Sample(GamePhase::InGame, "", 30, Start + TimeSpan::FromSeconds(60));

    const auto counts = Sent("track/logCount");
    ASSERT_EQ(counts.size(), 12u) << "six figures for each of the two keys";
    // Keys go in phase order: InGame (two frames) before InMainMenu.
    EXPECT_EQ(Text(counts[0], "counter"), R"("performance")");
    EXPECT_EQ(Text(counts[0], "kingdom"), R"("fps")");
    EXPECT_EQ(Text(counts[0], "phylum"), R"("InGame")");
    EXPECT_EQ(Text(counts[0], "family"), R"("2")");
    EXPECT_EQ(Text(counts[0], "attribute"), R"("session-1")");
    EXPECT_EQ(Text(counts[5], "kingdom"), R"("fps_p100")");
    EXPECT_EQ(Text(counts[5], "value"), "30");
    EXPECT_EQ(Text(counts[6], "phylum"), R"("InMainMenu-412:high")");
    EXPECT_EQ(Text(counts[6], "value"), "10");
    EXPECT_EQ(Sent("track/events").size(), 12u) << "and a performance event for each figure";

    // The next send waits twice as long, and a key without new frames sends nothing.
    sampler.Sample(GamePhase::InGame, "", 12, Start + TimeSpan::FromSeconds(179));
    EXPECT_EQ(Sent("track/logCount").size(), 12u);
    // The doubled interval is 120 s from the send at 60 s. Only InGame has new frames, so six
    // figures join the twelve.
    sampler.Sample(GamePhase::InGame, "", 12, Start + TimeSpan::FromSeconds(180));
    EXPECT_EQ(Sent("track/logCount").size(), 18u);
}

TEST_F(FrameTimeSamplerTest, SlowFramesSendAtTheShorterInterval)
{
    auto sampler = Make();
    sampler.Start(Start);
    // At 80 and 70 ms the interval is 15 s, so 14 s is still too early.
    sampler.Sample(GamePhase::InGame, "", 80, Start + TimeSpan::FromSeconds(14));
    EXPECT_TRUE(Sent("track/logCount").empty());
    sampler.Sample(GamePhase::InGame, "", 70, Start + TimeSpan::FromSeconds(15));
    EXPECT_EQ(Sent("track/logCount").size(), 6u);
}

} // namespace
