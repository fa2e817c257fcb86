/*
 * Measures how long named events take and how named code flows end, and sends both as aggregates.
 * A begin call files an entry under an id; the matching end call removes it and folds the result
 * into a table keyed by game phase, user data, name and the caller's own user data. A table is
 * sent when a new result arrives after its interval has passed, to the log service if one was
 * given, else to the track service. OnHeartBeat clears out entries left open too long, and the
 * pause and resume calls keep background time out of event durations.
 */
#include "Packages/CorvaneAnalytics/AnalyticsTelemetry.h"

#include "Packages/CorvaneAnalytics/Adapters/LogBuilderBase.h"
#include "Packages/CorvaneAnalytics/Adapters/LogServiceBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsChecks.h"
#include "Packages/CorvaneAnalytics/AnalyticsHooks.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneTrack/TrackServiceBase.h"
#include "Runtime/Format.h"

#include <array>
#include <cmath>
#include <limits>

namespace Corvane::Metrics::Analytics {

namespace Track = Services::Track;
using Core::Preconditions;

namespace {

// These names go into the strings that SendCodeFlows sends, so changing one changes what is
// reported.
std::string_view StateName(CodeFlowState state)
{
    switch (state) {
    case CodeFlowState::Success: return "Success";
    case CodeFlowState::Failure: return "Failure";
    case CodeFlowState::Missing: return "Missing";
    }
    return "";
}

// Multiplies in double, as a float would lose whole ticks on long spans. A limiter of 1.5 turns
// one minute into 90 seconds.
TimeSpan Scaled(TimeSpan span, float limiter)
{
    return TimeSpan::FromTicks(static_cast<std::int64_t>(static_cast<double>(span.Ticks()) * limiter));
}

} // namespace

AnalyticsTelemetry::AnalyticsTelemetry(TelemetrySettings settings, std::shared_ptr<const AnalyticsState> state,
                                       std::shared_ptr<Track::TrackServiceBase> trackService,
                                       std::function<TimeSpan()> elapsed) :
    _settings(settings), _state(std::move(state)), _trackService(std::move(trackService)), _elapsed(std::move(elapsed))
{
    const double longest = _settings.MaxRecordedEventTime.TotalMilliseconds();
    // The buckets are logarithmic: bucket i takes durations from base^i up to base^(i+1)
    // milliseconds. With a base of 2 and a maximum of 1000 ms, log2(1000) is about 9.97, so there
    // are 10 buckets, numbered 0 to 9.
    if (longest >= 1 && _settings.RecordedEventTimePowerBase > 1)
        _bucketCount =
            static_cast<int>(std::floor(std::log(longest) / std::log(_settings.RecordedEventTimePowerBase))) + 1;
}

AnalyticsTelemetry::~AnalyticsTelemetry()
{
    Dispose();
}

// A null facade leaves the track service as the destination. With tracing on, the facade's own log
// calls are measured as well.
void AnalyticsTelemetry::UseLogService(std::shared_ptr<Adapters::LogServiceBase> facade, MetricLabeller labeller,
                                       bool traceLogCalls)
{
    _facade = std::move(facade);
    _labeller = std::move(labeller);
    if (!_facade || !traceLogCalls)
        return;
    _logCalls.Add(_facade->BeginLog, this, [this](const Services::LogEventArgs<Core::Result<>>& args) {
        TraceLogCall(args.MethodName, args.LogTask);
    });
    _logCalls.Add(_facade->BeginLogBatch, this, [this](const Services::LogEventArgs<Services::LogBatchResult>& args) {
        TraceLogCall(args.MethodName, args.LogTask);
    });
}

// Follows one log call both as a code flow, for its outcome, and as a recorded event, for its
// duration. The callback copies the ids because the locals are gone when a pending call completes;
// an id is 0 if its begin was refused.
template <class Outcome> void AnalyticsTelemetry::TraceLogCall(const std::string& methodName, const Task<Outcome>& call)
{
    Id flow = 0, event = 0;
    BeginCodeFlow(methodName, LogServiceUserData, flow);
    BeginRecordedEvent(methodName, LogServiceUserData, event);
    static_cast<void>(call.Callback(
        Weak(this, [this, flow, event](const Task<Outcome>& done) { EndTracedCall(flow, event, done); })));
}

void AnalyticsTelemetry::Dispose()
{
    // Setting the flag first makes a second call do nothing, which matters because the destructor
    // calls this again after an explicit Dispose. Samples and counts still held are not sent here.
    if (std::exchange(_disposed, true))
        return;
    if (!_facade)
        return;
    _facade->ClearTelemetryEvents();
    _logCalls.Clear();
}

void AnalyticsTelemetry::BeginProcessing()
{
    // Both sending clocks start now, so the first send of each kind comes at least one full
    // interval later.
    _lastRecordedEventSend = _lastCodeFlowSend = DateTime::UtcNow();
    _recordedEventLimiter = _codeFlowLimiter = 1.0F;
}

bool AnalyticsTelemetry::Usable(std::string_view operation) const
{
    // Tested before the state, so that a call after disposal is reported as such. A null state
    // counts as not started.
    if (_disposed)
        return Holds(false, Runtime::Format("AnalyticsTelemetry was already disposed when calling {0}()", operation));
    return Holds(_state && _state->HasStarted, "mSharedState.HasStarted");
}

// Reads _state without a check, so callers go through Usable first. A begun event keeps this key,
// and with it the phase it began in, even if the phase changes before it ends.
AnalyticsTelemetry::Key AnalyticsTelemetry::CurrentKey(std::string_view name, std::string_view userData) const
{
    return {_state->Phase, _state->UserData, std::string(name), std::string(userData)};
}

AnalyticsTelemetry::Id AnalyticsTelemetry::NextId(Id& next)
{
    // Zero is skipped on wrap-around, because the begin methods leave 0 in the id when they
    // refuse. OnHeartBeat takes the first table entry for the oldest, which depends on ids being
    // handed out in rising order.
    const Id id = next++;
    if (next == 0)
        next = 1;
    return id;
}

int AnalyticsTelemetry::BucketOf(double milliseconds) const
{
    const double longest = _settings.MaxRecordedEventTime.TotalMilliseconds();
    // Values under 1 ms, zero and negative ones included, count as 1 ms, because zero and below
    // have no logarithm. With a base of 2 and a maximum of 1000 ms, 300 ms gives about 8.23 and so
    // bucket 8, while 5000 ms is first cut to 1000 and lands in bucket 9.
    const double sanitised = milliseconds > longest ? longest : milliseconds < 1 ? 1 : milliseconds;
    const int bucket =
        static_cast<int>(std::floor(std::log(sanitised) / std::log(_settings.RecordedEventTimePowerBase)));
    return std::clamp(bucket, 0, _bucketCount - 1);
}

bool AnalyticsTelemetry::BeginRecordedEvent(std::string_view eventName, std::string_view eventUserData, Id& eventId)
{
    eventId = 0;
    const bool usable = Usable("BeginRecordedEvent");
    const bool named = Holds(!eventName.empty(), "EventName can't be null or empty.");
    const bool room = static_cast<bool>(Preconditions::True(
        static_cast<int>(_begunEvents.size()) < _settings.TelemetryRecordEventLimit,
        "The TelemetryRecordEventLimit of {0} has been reached", _settings.TelemetryRecordEventLimit));
    if (!usable || !named || !room)
        return false;
    eventId = NextId(_nextEventId);
    const TimeSpan now = _elapsed();
    // PausedAt starts at the begin time for the sake of events begun during a pause. If the pause
    // starts at 10 s, the event at 12 s and the app resumes at 20 s, OnAppResumed books 8 s of
    // background, not 10.
    _begunEvents.emplace(eventId, BegunEvent{CurrentKey(eventName, eventUserData), now, TimeSpan(), now});
    return true;
}

bool AnalyticsTelemetry::EndRecordedEvent(Id eventId)
{
    if (!Usable("EndRecordedEvent"))
        return false;
    const auto found = _begunEvents.find(eventId);
    if (!Holds(found != _begunEvents.end(), "Analytics Telemetry: EndRecordedEvent('unknown')"))
        return false;
    const BegunEvent event = found->second;
    _begunEvents.erase(found);
    // An event begun at 5 s, paused from 10 s to 40 s and ended at 45 s lasts 45 - 5 - 30 = 10 s.
    const TimeSpan duration = _elapsed() - event.BeginTime - event.Backgrounded;
    AddDuration(event.Labels, duration.TotalMilliseconds());
    if (_hooks) {
        const auto& [phase, userData, name, eventUserData] = event.Labels;
        _hooks->RaiseRecordedEvent(phase, userData, name, eventUserData, duration);
    }
    return true;
}

// Takes a duration the caller has measured, so there is no id and no background time is taken off.
// The answer is true even if AddDuration had no room for a new key.
bool AnalyticsTelemetry::OnRecordedEvent(std::string_view eventName, std::string_view eventUserData,
                                         TimeSpan eventDuration)
{
    if (!Usable("OnRecordedEvent"))
        return false;
    AddDuration(CurrentKey(eventName, eventUserData), eventDuration.TotalMilliseconds());
    if (_hooks)
        _hooks->RaiseRecordedEvent(_state->Phase, _state->UserData, eventName, eventUserData, eventDuration);
    return true;
}

// Files one duration, then decides on sending. No timer is involved: the statistics wait for the
// next duration, even when the interval has long passed.
void AnalyticsTelemetry::AddDuration(const Key& key, double milliseconds)
{
    auto found = _samples.find(key);
    // A full table refuses only keys it does not hold yet, and the statistics still go out on time, so a busy
    // program goes on measuring what it measured before.
    if (found == _samples.end()) {
        if (Preconditions::True(static_cast<int>(_samples.size()) < _settings.TelemetryRecordEventLimit,
                                "The TelemetryRecordEventLimit of {0} has been reached",
                                _settings.TelemetryRecordEventLimit))
            found = _samples
                        .emplace(key, Samples{std::vector<std::uint16_t>(static_cast<std::size_t>(_bucketCount)),
                                              std::vector<float>(static_cast<std::size_t>(_bucketCount))})
                        .first;
    }
    if (found != _samples.end()) {
        Samples& samples = found->second;
        if (milliseconds > samples.MaxTime)
            samples.MaxTime = static_cast<float>(milliseconds);
        const auto bucket = static_cast<std::size_t>(BucketOf(milliseconds));
        // The counters are 16 bits wide. When this one stands at 65535, every bucket and total is
        // halved, and it goes to 32767, then to 32768 with the new sample. Halving them all
        // roughly keeps the shares between buckets, and so the percentiles, but lowers the
        // reported sample count.
        if (samples.Buckets[bucket] == std::numeric_limits<std::uint16_t>::max())
            for (std::size_t i = 0; i < samples.Buckets.size(); ++i) {
                samples.Buckets[i] = static_cast<std::uint16_t>(samples.Buckets[i] >> 1);
                samples.TotalPerBucket[i] /= 2;
            }
        ++samples.Buckets[bucket];
        // Adds the measured value, not the one BucketOf cut to the maximum, so the top bucket's
        // mean can exceed that maximum.
        samples.TotalPerBucket[bucket] += static_cast<float>(milliseconds);
    }
    const DateTime now = DateTime::UtcNow();
    // The gap between sends is scaled by the multiplier after each one. With an interval of one
    // minute and a multiplier of 2, the gaps are at least 1, 2 and then 4 minutes; a multiplier of
    // 0 lets every later duration send at once.
    if (_lastRecordedEventSend + Scaled(_settings.SendRecordedEventEveryTimeSpan, _recordedEventLimiter) <= now) {
        SendRecordedEvents();
        _recordedEventLimiter *= _settings.SentRecordedEventLimiterMultiplier;
        _lastRecordedEventSend = now;
    }
}

void AnalyticsTelemetry::SendRecordedEvents()
{
    for (auto& [key, samples] : _samples) {
        std::int64_t count = 0;
        float total = 0;
        for (std::size_t i = 0; i < samples.Buckets.size(); ++i) {
            count += samples.Buckets[i];
            total += samples.TotalPerBucket[i];
        }
        if (count == 0)
            continue;
        const auto mean = [&](std::size_t i) { return samples.TotalPerBucket[i] / samples.Buckets[i]; };
        std::array<float, 4> percentiles{-1, -1, -1, -1};
        if (count == 1) {
            for (std::size_t i = 0; i < samples.Buckets.size(); ++i)
                if (samples.Buckets[i] != 0) {
                    percentiles.fill(mean(i));
                    break;
                }
        } else {
            // These are zero-based ranks in the ordered samples. For 10 samples in buckets of 4, 5
            // and 1, the targets are 5, 9, 9 and 9: the second bucket covers ranks 4 to 8 and
            // gives p50, the third covers rank 9 and gives the rest. Each percentile is its
            // bucket's mean, hence an estimate, and -1 marks one not found yet.
            const std::array<std::int64_t, 4> targets{count / 2, count * 9 / 10, count * 95 / 100, count * 99 / 100};
            std::int64_t before = 0;
            for (std::size_t i = 0; i < samples.Buckets.size(); ++i) {
                for (std::size_t p = 0; p < targets.size(); ++p)
                    if (percentiles[p] == -1 && before <= targets[p] && targets[p] < before + samples.Buckets[i])
                        percentiles[p] = mean(i);
                before += samples.Buckets[i];
            }
        }
        const auto& [phase, userData, name, eventUserData] = key;
        // Fractions are cut off, except that the maximum is rounded: 12.7 ms becomes 12 as an
        // average but 13 as p100.
        const std::array<std::pair<std::string_view, std::int64_t>, 6> figures{
            {{"average", static_cast<std::int64_t>(total / static_cast<float>(count))},
             {"p50", static_cast<std::int64_t>(percentiles[0])},
             {"p90", static_cast<std::int64_t>(percentiles[1])},
             {"p95", static_cast<std::int64_t>(percentiles[2])},
             {"p99", static_cast<std::int64_t>(percentiles[3])},
             {"p100", static_cast<std::int64_t>(samples.MaxTime + 0.5F)}}};
        if (_facade) {
            // Labelled with what the durations were measured under, not with the phase current at the send.
            Adapters::LogPerformanceBuilder builder;
            if (_labeller)
                _labeller(builder, phase, userData);
            // Has to follow the labeller, which is handed the builder and may set GamePhase
            // itself.
            if (!eventUserData.empty())
                builder.GamePhase.append("-").append(eventUserData);
            builder.NumberOfSamples = static_cast<std::int32_t>(count);
            _facade->StartBatch();
            for (std::size_t i = 0; i < figures.size(); ++i) {
                builder.Category = "event_" + name + "_" + std::string(figures[i].first);
                // Indices 1 to 4 are the percentiles, which keep their fractions here; the average
                // and p100 go out as whole numbers.
                builder.FrameTime =
                    i >= 1 && i <= 4 ? static_cast<double>(percentiles[i - 1]) : static_cast<double>(figures[i].second);
                _facade->LogPerformance(builder);
            }
            _facade->EndBatch();
        } else if (_trackService)
            for (const auto& [statistic, value] : figures)
                static_cast<void>(
                    _trackService->LogCount(Track::CountCall{.Counter = "event",
                                                             .Value = value,
                                                             .Taxonomy = {.Kingdom = name,
                                                                          .Phylum = GamePhaseLabel(phase, userData),
                                                                          .Class = std::string(statistic),
                                                                          .Family = std::to_string(count),
                                                                          .Genus = eventUserData},
                                                             .Attribute = _state->SessionId.value_or(""),
                                                             .IsAutoCollected = true}));
        // The row is emptied but kept, so its key still takes a place under
        // TelemetryRecordEventLimit, and later sends skip it until it has samples again. This
        // happens even when there is no service to send to.
        std::fill(samples.Buckets.begin(), samples.Buckets.end(), std::uint16_t{0});
        std::fill(samples.TotalPerBucket.begin(), samples.TotalPerBucket.end(), 0.0F);
        samples.MaxTime = 0;
    }
}

bool AnalyticsTelemetry::BeginCodeFlow(std::string_view codeFlowName, std::string_view codeFlowUserData, Id& codeFlowId)
{
    codeFlowId = 0;
    const bool usable = Usable("BeginCodeFlow");
    const bool named = Holds(!codeFlowName.empty(), "CodeFlowName can't be null or empty.");
    const bool room = static_cast<bool>(
        Preconditions::True(static_cast<int>(_begunFlows.size()) < _settings.TelemetryCodeFlowLimit,
                            "The TelemetryCodeFlowLimit of {0} has been reached", _settings.TelemetryCodeFlowLimit));
    if (!usable || !named || !room)
        return false;
    codeFlowId = NextId(_nextCodeFlowId);
    // The begin time serves OnHeartBeat in finding flows left open. No duration is reported for a
    // flow, and pauses are not taken off.
    _begunFlows.emplace(codeFlowId, BegunFlow{CurrentKey(codeFlowName, codeFlowUserData), _elapsed()});
    return true;
}

bool AnalyticsTelemetry::EndCodeFlowWithSuccess(Id codeFlowId, std::string_view successInfo)
{
    return EndCodeFlow(codeFlowId, CodeFlowState::Success, successInfo);
}

bool AnalyticsTelemetry::EndCodeFlowWithFailure(Id codeFlowId, std::string_view errorInfo)
{
    // Refused before the lookup, so the flow stays open and can still be ended with a text.
    if (!Holds(!errorInfo.empty(), "CodeFlowError can't be null or empty."))
        return false;
    return EndCodeFlow(codeFlowId, CodeFlowState::Failure, errorInfo);
}

bool AnalyticsTelemetry::EndCodeFlow(Id codeFlowId, CodeFlowState state, std::string_view info)
{
    if (!Usable("EndCodeFlow"))
        return false;
    const auto found = _begunFlows.find(codeFlowId);
    // A late end can arrive here after OnHeartBeat has removed the flow and counted it as Missing.
    if (found == _begunFlows.end())
        return false;
    const Key key = found->second.Labels;
    _begunFlows.erase(found);
    CountOutcome(key, state, info, true);
    if (_hooks) {
        const auto& [phase, userData, name, flowUserData] = key;
        _hooks->RaiseCodeFlow(phase, userData, name, flowUserData, state, info);
    }
    return true;
}

// Counts per state and info text, so two failures with different texts are separate entries under
// one key; the limit covers keys, not entries. With maySend false the caller holds the send back
// while more outcomes follow.
void AnalyticsTelemetry::CountOutcome(const Key& key, CodeFlowState state, std::string_view info, bool maySend)
{
    auto found = _flowCounts.find(key);
    // As with recorded events, a full table refuses only new keys and the send check still runs.
    if (found == _flowCounts.end() &&
        Preconditions::True(static_cast<int>(_flowCounts.size()) < _settings.TelemetryCodeFlowLimit,
                            "The TelemetryCodeFlowLimit of {0} has been reached", _settings.TelemetryCodeFlowLimit))
        found = _flowCounts.emplace(key, Outcomes{}).first;
    if (found != _flowCounts.end()) {
        auto& outcomes = found->second;
        const std::pair<CodeFlowState, std::string> outcome{state, std::string(info)};
        const auto entry = std::find_if(outcomes.begin(), outcomes.end(),
                                        [&](const auto& counted) { return counted.first == outcome; });
        if (entry == outcomes.end())
            outcomes.emplace_back(outcome, 1);
        else
            ++entry->second;
    }
    const DateTime now = DateTime::UtcNow();
    if (maySend && _lastCodeFlowSend + Scaled(_settings.SendCodeFlowEveryTimeSpan, _codeFlowLimiter) <= now) {
        SendCodeFlows();
        _codeFlowLimiter *= _settings.SentCodeFlowLimiterMultiplier;
        _lastCodeFlowSend = now;
    }
}

void AnalyticsTelemetry::SendCodeFlows()
{
    for (const auto& [key, outcomes] : _flowCounts) {
        // The key's total goes out beside each outcome, so 3 successes and 1 failure are sent as 3
        // of 4 and 1 of 4.
        std::int64_t total = 0;
        for (const auto& [outcome, count] : outcomes)
            total += count;
        if (total == 0)
            continue;
        const auto& [phase, userData, name, flowUserData] = key;
        if (_facade) {
            Adapters::LogPerformanceBuilder builder;
            if (_labeller)
                _labeller(builder, phase, userData);
            if (!flowUserData.empty())
                builder.GamePhase.append("-").append(flowUserData);
            builder.NumberOfSamples = static_cast<std::int32_t>(total);
            _facade->StartBatch();
            for (const auto& [outcome, count] : outcomes) {
                // An empty info leaves a trailing underscore here, as in "codeFlow_load_Success_",
                // while the track service gets plain "Success".
                builder.Category =
                    "codeFlow_" + name + "_" + std::string(StateName(outcome.first)) + "_" + outcome.second;
                builder.FrameTime = count;
                _facade->LogPerformance(builder);
            }
            _facade->EndBatch();
            continue;
        }
        if (!_trackService)
            continue;
        for (const auto& [outcome, count] : outcomes) {
            std::string className(StateName(outcome.first));
            if (!outcome.second.empty())
                className += "_" + outcome.second;
            static_cast<void>(
                _trackService->LogCount(Track::CountCall{.Counter = "code_flow",
                                                         .Value = count,
                                                         .Taxonomy = {.Kingdom = name,
                                                                      .Phylum = GamePhaseLabel(phase, userData),
                                                                      .Class = std::move(className),
                                                                      .Family = std::to_string(total),
                                                                      .Genus = flowUserData},
                                                         .Attribute = _state->SessionId.value_or(""),
                                                         .IsAutoCollected = true}));
        }
    }
    // Drops the keys too, unlike the samples, so after a send the whole TelemetryCodeFlowLimit is
    // free again.
    _flowCounts.clear();
}

void AnalyticsTelemetry::OnAppPaused()
{
    const TimeSpan now = _elapsed();
    for (auto& [id, event] : _begunEvents)
        event.PausedAt = now;
}

void AnalyticsTelemetry::OnAppResumed()
{
    const TimeSpan now = _elapsed();
    // Several pauses add up. PausedAt is not reset, so each resume needs its own pause before it;
    // a repeated resume would book the same stretch twice.
    for (auto& [id, event] : _begunEvents)
        event.Backgrounded = event.Backgrounded + (now - event.PausedAt);
}

void AnalyticsTelemetry::OnHeartBeat()
{
    const TimeSpan now = _elapsed();
    if (now - _lastHeartBeat < _settings.TelemetryHeartBeatPeriod)
        return;
    _lastHeartBeat = now;
    while (!_begunEvents.empty()) {
        const auto& oldest = _begunEvents.begin()->second;
        // An older event has at least as much active time as a younger one, so the scan can stop
        // at the first event within the limit. Discarded events leave no sample.
        if (now - oldest.BeginTime - oldest.Backgrounded < _settings.DiscardRecordedEventTimeSpan)
            break;
        // The labels are copied because the erase destroys the entry before the hook reads them.
        const auto [phase, userData, name, eventUserData] = oldest.Labels;
        _begunEvents.erase(_begunEvents.begin());
        if (_hooks)
            _hooks->RaiseDiscardedRecordedEvent(phase, userData, name, eventUserData);
    }
    std::vector<Key> missing;
    // Expired flows are all taken off the table before any is counted, so a hook that begins or
    // ends a flow cannot disturb this scan.
    while (!_begunFlows.empty() && _begunFlows.begin()->second.BeginTime + _settings.MissingCodeFlowTimeSpan <= now) {
        missing.push_back(_begunFlows.begin()->second.Labels);
        _begunFlows.erase(_begunFlows.begin());
    }
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // Only the last one may trigger the send, so that all go out together: for three flows
        // maySend is false, false, true.
        CountOutcome(missing[i], CodeFlowState::Missing, "", i + 1 == missing.size());
        if (_hooks) {
            const auto& [phase, userData, name, flowUserData] = missing[i];
            _hooks->RaiseMissingCodeFlow(phase, userData, name, flowUserData);
        }
    }
}

} // namespace Corvane::Metrics::Analytics
