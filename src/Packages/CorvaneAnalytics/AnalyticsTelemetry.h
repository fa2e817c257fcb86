#pragma once

#include "Packages/CorvaneAnalytics/GamePhase.h"
#include "Runtime/DateTime.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/Task.h"
#include "Runtime/TimeSpan.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Services::Track {
class TrackServiceBase;
}

namespace Corvane::Metrics::Analytics {

class AnalyticsHooks;
namespace Adapters {
class LogServiceBase;
struct LogBuilderBase;
} // namespace Adapters

/// What the measurements are labelled with: the analytics service's state at the moment they begin.
struct AnalyticsState
{
    bool HasStarted = false;
    GamePhase Phase = GamePhase::InGame;
    std::string UserData;
    std::optional<std::string> SessionId;
};

/// Limits and intervals of the telemetry.
struct TelemetrySettings
{
    TimeSpan DiscardRecordedEventTimeSpan = TimeSpan::FromMinutes(5);
    TimeSpan MissingCodeFlowTimeSpan = TimeSpan::FromMinutes(5);
    TimeSpan SendRecordedEventEveryTimeSpan = TimeSpan::FromSeconds(60);
    float SentRecordedEventLimiterMultiplier = 2.0F;
    TimeSpan SendCodeFlowEveryTimeSpan = TimeSpan::FromSeconds(60);
    float SentCodeFlowLimiterMultiplier = 2.0F;
    TimeSpan MaxRecordedEventTime = TimeSpan::FromMinutes(1);
    double RecordedEventTimePowerBase = 1.5;
    int TelemetryCodeFlowLimit = 500;
    int TelemetryRecordEventLimit = 500;
    TimeSpan TelemetryHeartBeatPeriod = TimeSpan::FromSeconds(1);
};

/// Measures how long named operations take, in a logarithmic histogram per key, and counts how named code flows
/// end (success, failure, or missing when they never ended); both go out periodically as track counts, at
/// intervals that double after every send.
class AnalyticsTelemetry final : public IDisposable
{
public:
    /// 0 is no id.
    using Id = std::uint32_t;

    /// `elapsed` is a monotonic clock; durations and the heartbeat run on it, the send intervals on UTC.
    AnalyticsTelemetry(TelemetrySettings settings, std::shared_ptr<const AnalyticsState> state,
                       std::shared_ptr<Services::Track::TrackServiceBase> trackService,
                       std::function<TimeSpan()> elapsed);

    /// Fills a metric's common fields, labelled with the given phase and user data.
    using MetricLabeller = std::function<void(Adapters::LogBuilderBase&, GamePhase, std::string_view)>;

    ~AnalyticsTelemetry() override;

    /// Tells the hooks of every measurement that ends or is given up.
    void SetHooks(std::shared_ptr<AnalyticsHooks> hooks) { _hooks = std::move(hooks); }
    /// Sends the statistics as metrics of the facade instead of track counts, each labelled with the phase and user
    /// data that it was measured under. With `traceLogCalls`, every call of the log service is itself measured: a
    /// code flow and a recorded event named by the call, with `LogServiceUserData` as user data.
    void UseLogService(std::shared_ptr<Adapters::LogServiceBase> facade, MetricLabeller labeller, bool traceLogCalls);
    std::string LogServiceUserData;

    /// Refuses every later measurement and stops tracing the log service.
    void Dispose() override;
    bool IsActive() const { return !_disposed && _state && _state->HasStarted; }

    /// The app started: both send intervals begin again at their shortest.
    void BeginProcessing();

    bool BeginRecordedEvent(std::string_view eventName, std::string_view eventUserData, Id& eventId);
    bool EndRecordedEvent(Id eventId);
    bool OnRecordedEvent(std::string_view eventName, std::string_view eventUserData, TimeSpan eventDuration);

    bool BeginCodeFlow(std::string_view codeFlowName, std::string_view codeFlowUserData, Id& codeFlowId);
    bool EndCodeFlowWithSuccess(Id codeFlowId, std::string_view successInfo);
    bool EndCodeFlowWithFailure(Id codeFlowId, std::string_view errorInfo);

    /// Ends a traced call by the way its task ended: the code flow with "success", the error of a failed result
    /// ("unknown" without one) or the task's own failure, then the recorded event.
    template <class Outcome> void EndTracedCall(Id codeFlowId, Id eventId, const Task<Outcome>& done)
    {
        if (done.IsFaulted())
            EndCodeFlowWithFailure(codeFlowId, "TaskFaulted");
        else if (done.IsCanceled())
            EndCodeFlowWithFailure(codeFlowId, "TaskCanceled");
        else if (!done.IsCompleted())
            EndCodeFlowWithFailure(codeFlowId, "TaskNotCompleted");
        else if (done.Result().IsSuccessful())
            EndCodeFlowWithSuccess(codeFlowId, "success");
        else {
            const auto error = done.Result().ErrorInfo();
            const std::string text = error ? error->ToString() : std::string();
            EndCodeFlowWithFailure(codeFlowId, text.empty() ? "unknown" : text);
        }
        EndRecordedEvent(eventId);
    }

    /// Time in the background does not count in the duration of a recorded event.
    void OnAppPaused();
    void OnAppResumed();
    /// Gives up recorded events and code flows begun too long ago; a code flow counts as missing.
    void OnHeartBeat();

    /// The bucket of a duration: the floor of its logarithm, with durations under 1 ms counted as 1 ms and those over
    /// the longest measured time as that time.
    int BucketOf(double milliseconds) const;
    int BucketCount() const { return _bucketCount; }

private:
    /// Phase, user data, name, the name's own user data.
    using Key = std::tuple<GamePhase, std::string, std::string, std::string>;

    struct BegunEvent
    {
        Key Labels;
        TimeSpan BeginTime;
        TimeSpan Backgrounded;
        TimeSpan PausedAt;
    };
    struct Samples
    {
        std::vector<std::uint16_t> Buckets;
        std::vector<float> TotalPerBucket;
        float MaxTime = 0;
    };
    struct BegunFlow
    {
        Key Labels;
        TimeSpan BeginTime;
    };
    /// The outcomes of one key in the order they first came.
    using Outcomes = std::vector<std::pair<std::pair<CodeFlowState, std::string>, std::int32_t>>;

    bool Usable(std::string_view operation) const;
    template <class Outcome> void TraceLogCall(const std::string& methodName, const Task<Outcome>& call);
    Key CurrentKey(std::string_view name, std::string_view userData) const;
    void AddDuration(const Key& key, double milliseconds);
    void SendRecordedEvents();
    void CountOutcome(const Key& key, CodeFlowState state, std::string_view info, bool maySend);
    void SendCodeFlows();
    bool EndCodeFlow(Id codeFlowId, CodeFlowState state, std::string_view info);
    static Id NextId(Id& next);

    TelemetrySettings _settings;
    std::shared_ptr<const AnalyticsState> _state;
    std::shared_ptr<Services::Track::TrackServiceBase> _trackService;
    std::function<TimeSpan()> _elapsed;
    int _bucketCount = 1;

    Id _nextEventId = 1, _nextCodeFlowId = 1;
    std::map<Id, BegunEvent> _begunEvents;
    std::map<Key, Samples> _samples;
    std::map<Id, BegunFlow> _begunFlows;
    std::map<Key, Outcomes> _flowCounts;
    DateTime _lastRecordedEventSend, _lastCodeFlowSend;
    float _recordedEventLimiter = 1.0F, _codeFlowLimiter = 1.0F;
    TimeSpan _lastHeartBeat;
    std::shared_ptr<AnalyticsHooks> _hooks;
    std::shared_ptr<Adapters::LogServiceBase> _facade;
    MetricLabeller _labeller;
    /// The traced log calls, until disposal.
    Subscriptions _logCalls;
    bool _disposed = false;
};

} // namespace Corvane::Metrics::Analytics
