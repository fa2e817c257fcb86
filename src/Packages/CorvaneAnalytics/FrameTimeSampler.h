#pragma once

#include "Packages/CorvaneAnalytics/GamePhase.h"
#include "Runtime/DateTime.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Services::Track {
class TrackServiceBase;
}

namespace Corvane::Metrics::Analytics {

namespace Adapters {
class LogServiceBase;
struct LogBuilderBase;
} // namespace Adapters

/// How frames are sampled and how often their statistics go out.
struct FrameSamplingSettings
{
    /// One-millisecond buckets per key; the last one also counts every longer frame. 0 turns sampling off.
    int MaxFrameTimeStored = 250;
    /// An average frame time at or above this sends at the low-frame-rate interval.
    float LowFrameRateInMs = 66.666664F;
    TimeSpan SendFpsToBackendForLowFrameRatesTimeSpan = TimeSpan::FromSeconds(15);
    TimeSpan SendFpsToBackendForHighFrameRatesTimeSpan = TimeSpan::FromSeconds(60);
    /// The send interval grows by this factor after every send.
    float FrameRateLimiterMultiplier = 2.0F;
};

/// The frames of one game phase with one user-data text.
struct FrameKey
{
    GamePhase Phase = GamePhase::InGame;
    std::string UserData;

    auto operator<=>(const FrameKey&) const = default;
};

/// A histogram of frame times in one-millisecond buckets, with the longest raw time since the last send.
struct FrameData
{
    std::vector<std::uint16_t> Buckets;
    float MaxFrameTime = 0;
};

/// What one key's histogram says: bucket indices, -1 for a percentile that was not found.
struct FrameStatistics
{
    std::int64_t Count = 0;
    std::int64_t Average = 0;
    int P50 = -1, P90 = -1, P95 = -1, P99 = -1;
    int Maximum = 0;
};

/// Measures frame times per game phase and user data, and at an interval that doubles after every send reports for
/// each the average, four percentiles and the maximum as performance counts and typed performance events.
class FrameTimeSampler
{
public:
    /// `sessionId` names the session that the counts are sent in.
    FrameTimeSampler(FrameSamplingSettings settings, std::shared_ptr<Services::Track::TrackServiceBase> trackService,
                     std::function<std::optional<std::string>()> sessionId);

    /// Sends the statistics as metrics of the facade instead of performance counts (the typed events still go).
    void UseLogService(std::shared_ptr<Adapters::LogServiceBase> facade,
                       std::function<void(Adapters::LogBuilderBase&, GamePhase, std::string_view)> labeller)
    {
        _facade = std::move(facade);
        _labeller = std::move(labeller);
    }

    /// The app started at `now`: the interval begins again at its shortest. The histograms are kept, so frames of
    /// an earlier run go out with the next send.
    void Start(DateTime now);
    void Stop() { _started = false; }

    /// Counts one frame of `frameTimeInMs` under the key; refused (false) before `Start` and for a negative time.
    /// Sends every key's statistics when the interval has passed.
    bool Sample(GamePhase phase, std::string_view userData, double frameTimeInMs, DateTime now);
    /// Sends the statistics of every key with frames, in key order, and empties their histograms.
    void SendAll();

    /// The bucket that a frame counts in: its time rounded up, except that a frame just under 1000/60, 1000/30 or
    /// 1000/15 ms stays in the bucket below.
    static int BucketOf(double frameTimeInMs, int bucketCount);
    /// Nothing for a histogram without frames.
    static std::optional<FrameStatistics> Summarize(const FrameData& data);

    const std::map<FrameKey, FrameData>& TotalFrameTimes() const { return _totalFrameTimes; }

private:
    void Send(const FrameKey& key, FrameData& data);

    FrameSamplingSettings _settings;
    std::shared_ptr<Services::Track::TrackServiceBase> _trackService;
    std::function<std::optional<std::string>()> _sessionId;
    std::map<FrameKey, FrameData> _totalFrameTimes;
    bool _started = false;
    std::int32_t _numberOfPerfSamples = 0;
    double _accumulatedFrameTime = 0;
    DateTime _lastTimeSentFpsUtc;
    float _currentFrameRateLimiter = 1.0F;
    std::shared_ptr<Adapters::LogServiceBase> _facade;
    std::function<void(Adapters::LogBuilderBase&, GamePhase, std::string_view)> _labeller;
};

} // namespace Corvane::Metrics::Analytics
