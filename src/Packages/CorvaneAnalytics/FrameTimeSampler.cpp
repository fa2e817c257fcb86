/*
 * Collects frame times into one histogram per game phase and user-data text, and reports an
 * average, four percentiles and a maximum for each. Sample checks its input, counts the frame, and
 * calls SendAll once the time since the last send reaches the current interval. SendAll runs Send
 * for each key, which summarizes the histogram, reports it and empties it. Start must come before
 * the first Sample, which otherwise refuses the frame.
 */
#include "Packages/CorvaneAnalytics/FrameTimeSampler.h"

#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneAnalytics/Adapters/LogServiceBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneTrack/PlayerEvents.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"

#include <array>
#include <cmath>
#include <limits>

namespace Corvane::Metrics::Analytics {

namespace Track = Services::Track;

namespace {

/// The buckets just above 1000/60, 1000/30 and 1000/15 ms, with those limits in single precision: a frame just under
/// a limit belongs to the frame rate it still reaches.
struct FrameRateBoundary
{
    int Bucket;
    // Compared with the unrounded time, because the rounded one cannot tell 16.6 from 16.7: both
    // give 17, but only 16.6 moves down to bucket 16.
    float Limit;
};
constexpr std::array<FrameRateBoundary, 3> FrameRateBoundaries{{{17, 16.666666F}, {34, 33.333332F}, {67, 66.666664F}}};

} // namespace

FrameTimeSampler::FrameTimeSampler(FrameSamplingSettings settings,
                                   std::shared_ptr<Track::TrackServiceBase> trackService,
                                   std::function<std::optional<std::string>()> sessionId) :
    _settings(settings), _trackService(std::move(trackService)), _sessionId(std::move(sessionId))
{}

// The running average is not cleared either, so frames from before a stop still weigh on the
// choice of interval. Taking `now` as the last send makes the first wait a full period.
void FrameTimeSampler::Start(DateTime now)
{
    _started = true;
    _currentFrameRateLimiter = 1.0F;
    _lastTimeSentFpsUtc = now;
}

int FrameTimeSampler::BucketOf(double frameTimeInMs, int bucketCount)
{
    const double rounded = std::ceil(frameTimeInMs);
    // An int cannot hold a larger or infinite value and casting one would be undefined, so such
    // times are clamped first.
    int bucket = rounded >= static_cast<double>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                                 : static_cast<int>(rounded);
    for (const auto& boundary : FrameRateBoundaries)
        if (bucket == boundary.Bucket && frameTimeInMs < boundary.Limit)
            --bucket;
    return std::min(bucket, bucketCount - 1);
}

bool FrameTimeSampler::Sample(GamePhase phase, std::string_view userData, double frameTimeInMs, DateTime now)
{
    // Each condition is tested before the refusal, so one failure does not hide the next. A NaN
    // time is refused too, as it fails the comparison with 0.
    const bool started = Holds(_started, "mSharedState.HasStarted");
    const bool bucketsValid = Holds(_settings.MaxFrameTimeStored >= 0, "mSharedState.Settings.MaxFrameTimeStored");
    const bool timeValid = Holds(frameTimeInMs >= 0, "Passed frame time is negative.");
    if (!started || !bucketsValid || !timeValid)
        return false;
    // Without buckets, BucketOf would return -1 and index outside the vector.
    if (_settings.MaxFrameTimeStored == 0)
        return true;

    // A histogram is sized once, from settings that stay fixed after construction, so bucket
    // indices remain in range. Entries are zeroed after a send, not erased, and are used again.
    auto found = _totalFrameTimes.find(FrameKey{phase, std::string(userData)});
    if (found == _totalFrameTimes.end())
        found =
            _totalFrameTimes
                .emplace(FrameKey{phase, std::string(userData)},
                         FrameData{std::vector<std::uint16_t>(static_cast<std::size_t>(_settings.MaxFrameTimeStored))})
                .first;
    FrameData& data = found->second;
    const auto bucket = static_cast<std::size_t>(BucketOf(frameTimeInMs, _settings.MaxFrameTimeStored));
    // A full bucket halves the whole histogram, which keeps its shape, rather than wrapping.
    if (data.Buckets[bucket] == std::numeric_limits<std::uint16_t>::max())
        for (auto& count : data.Buckets)
            count = static_cast<std::uint16_t>(count >> 1);
    // After a halving, the full bucket goes from 65535 to 32767 and then to 32768, while a bucket
    // holding 1 drops to 0.
    ++data.Buckets[bucket];
    if (frameTimeInMs > data.MaxFrameTime)
        data.MaxFrameTime = static_cast<float>(frameTimeInMs);

    ++_numberOfPerfSamples;
    _accumulatedFrameTime += frameTimeInMs;
    // The average covers all keys since the last SendAll. With the default settings, fast frames
    // wait 60, 120, then 240 seconds; once the average is low-frame-rate the base becomes 15
    // seconds under the same limiter, which can make a send due at once.
    const TimeSpan period = _accumulatedFrameTime / _numberOfPerfSamples >= _settings.LowFrameRateInMs
                                ? _settings.SendFpsToBackendForLowFrameRatesTimeSpan
                                : _settings.SendFpsToBackendForHighFrameRatesTimeSpan;
    const auto interval =
        TimeSpan::FromTicks(static_cast<std::int64_t>(_currentFrameRateLimiter * static_cast<float>(period.Ticks())));
    if (_lastTimeSentFpsUtc + interval <= now) {
        SendAll();
        _currentFrameRateLimiter *= _settings.FrameRateLimiterMultiplier;
        _lastTimeSentFpsUtc = now;
    }
    return true;
}

// A direct call restarts the running average but leaves the limiter and the last send time alone;
// Sample updates those after its own call.
void FrameTimeSampler::SendAll()
{
    for (auto& [key, data] : _totalFrameTimes)
        Send(key, data);
    _numberOfPerfSamples = 0;
    _accumulatedFrameTime = 0;
}

// Works on bucket indices, not raw times: three frames in bucket 16 and one in bucket 33 sum to
// 81, and integer division by 4 gives an average of 20.
std::optional<FrameStatistics> FrameTimeSampler::Summarize(const FrameData& data)
{
    FrameStatistics statistics;
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < data.Buckets.size(); ++i) {
        statistics.Count += data.Buckets[i];
        sum += static_cast<std::int64_t>(i) * data.Buckets[i];
    }
    if (statistics.Count == 0)
        return std::nullopt;
    statistics.Average = sum / statistics.Count;
    // Rounds to the nearest millisecond while buckets round up, so a lone 20.3 ms frame gives
    // percentiles of 21 and a maximum of 20.
    statistics.Maximum = static_cast<int>(data.MaxFrameTime + 0.5F);

    const std::int64_t count = statistics.Count;
    // With one frame every target below would be 0, under the first rank of 1, and the percentiles
    // would stay at -1.
    if (count == 1) {
        for (std::size_t i = 0; i < data.Buckets.size(); ++i)
            if (data.Buckets[i] != 0) {
                statistics.P50 = statistics.P90 = statistics.P95 = statistics.P99 = static_cast<int>(i);
                break;
            }
        return statistics;
    }
    // Targets are ranks counted from 1 and rounded down. Ten frames give 5, 9, 9 and 9; with nine
    // in bucket 17 and one in bucket 40, all four percentiles are 17 and only Maximum shows the
    // slow frame.
    const std::array<std::pair<std::int64_t, int*>, 4> targets{{{count / 2, &statistics.P50},
                                                                {count * 9 / 10, &statistics.P90},
                                                                {count * 95 / 100, &statistics.P95},
                                                                {count * 99 / 100, &statistics.P99}}};
    std::int64_t low = 1;
    for (std::size_t i = 0; i < data.Buckets.size(); ++i) {
        // The bucket holds the ranks from low up to but not including high; an empty bucket has
        // both equal and matches no target.
        const std::int64_t high = low + data.Buckets[i];
        for (const auto& [target, percentile] : targets)
            if (*percentile == -1 && low <= target && target < high)
                *percentile = static_cast<int>(i);
        low = high;
    }
    return statistics;
}

void FrameTimeSampler::Send(const FrameKey& key, FrameData& data)
{
    const auto statistics = Summarize(data);
    if (!statistics)
        return;
    if (_facade) {
        // One builder serves all six metrics: the labels and sample count are set once, and only
        // Category and FrameTime change between calls.
        Adapters::LogPerformanceBuilder builder;
        if (_labeller)
            _labeller(builder, key.Phase, key.UserData);
        builder.NumberOfSamples = static_cast<std::int32_t>(statistics->Count);
        const std::array<std::pair<std::string_view, std::int64_t>, 6> figures{{{"fps_average", statistics->Average},
                                                                                {"fps_p50", statistics->P50},
                                                                                {"fps_p90", statistics->P90},
                                                                                {"fps_p95", statistics->P95},
                                                                                {"fps_p99", statistics->P99},
                                                                                {"fps_p100", statistics->Maximum}}};
        _facade->StartBatch();
        for (const auto& [category, value] : figures) {
            builder.Category = category;
            builder.FrameTime = static_cast<double>(value);
            _facade->LogPerformance(builder);
        }
        _facade->EndBatch();
    }
    if (_trackService) {
        struct Figure
        {
            std::string_view Kingdom;
            std::string_view Class;
            std::int64_t Value;
            Track::VTrackGamePerformance::EFpsCategory Category;
        };
        using Category = Track::VTrackGamePerformance::EFpsCategory;
        const std::array<Figure, 6> figures{{{"fps", "average", statistics->Average, Category::Average},
                                             {"fps_p50", "p50", statistics->P50, Category::P50},
                                             {"fps_p90", "p90", statistics->P90, Category::P90},
                                             {"fps_p95", "p95", statistics->P95, Category::P95},
                                             {"fps_p99", "p99", statistics->P99, Category::P99},
                                             {"fps_p100", "p100", statistics->Maximum, Category::P100}}};
        const std::string phaseLabel = GamePhaseLabel(key.Phase, key.UserData);
        const std::string countText = std::to_string(statistics->Count);
        const std::string sessionId = _sessionId ? _sessionId().value_or("") : "";
        // The outcomes are the track service's to report; the sampler does not wait for them.
        for (const auto& figure : figures)
            if (!_facade)
                static_cast<void>(
                    _trackService->LogCount(Track::CountCall{.Counter = "performance",
                                                             .Value = figure.Value,
                                                             .Taxonomy = {.Kingdom = std::string(figure.Kingdom),
                                                                          .Phylum = phaseLabel,
                                                                          .Class = std::string(figure.Class),
                                                                          .Family = countText},
                                                             .Attribute = sessionId,
                                                             .IsAutoCollected = true}));
        for (const auto& figure : figures) {
            Track::VTrackGamePerformance event;
            event.FpsCategory(figure.Category);
            event.FpsValue(std::to_string(figure.Value));
            event.GamePhase(PerformanceEventPhase(key.Phase));
            event.UserData(key.UserData);
            event.SetIsAutoCollected(true);
            static_cast<void>(_trackService->LogEvent(event.ToTrackEvent()));
        }
    }
    // Zeroing in place keeps the size that Sample indexes by, and stops frames from being reported
    // twice. It happens even when there is neither a facade nor a track service.
    std::fill(data.Buckets.begin(), data.Buckets.end(), std::uint16_t{0});
    data.MaxFrameTime = 0;
}

} // namespace Corvane::Metrics::Analytics
