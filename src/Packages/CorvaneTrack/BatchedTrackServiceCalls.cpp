// The logging operations of the batched service: each builds its entry and hands it to a lane at once; only the
// operations that need the server's answer go to the direct client.
#include "Packages/CorvaneTrack/BatchedTrackService.h"

#include "Packages/CorvaneTrack/TrackEventBuilder.h"

namespace Corvane::Services::Track {

using Core::Result;

namespace {

// Wraps a result that is already known in a finished task, so the caller has its answer without
// waiting for any batch to be sent.
template <class R> Task<R> Answer(R result)
{
    return Task<R>::FromResult(std::move(result));
}

// A service that was never configured gives this same answer, so a caller cannot tell the two
// states apart by the error code.
Task<Result<>> DisposedTask()
{
    return Answer(Result<>::Error(Core::ErrorCode(TrackCallDroppedCause::ServiceDisposed),
                                  std::string(BatchedTrackService::Disposed)));
}

// Call this only from inside a catch block: std::current_exception() picks up the exception being
// handled there and is null anywhere else.
Task<Result<>> ExceptionTask()
{
    return Answer(Result<>::Error(Core::ErrorCode(), std::string(BatchedTrackService::ExceptionThrown), nullptr,
                                  std::current_exception()));
}

// The disposed answer for operations whose result carries a value of its own. The error has an
// empty value, and its ErrorInfo is taken from a temporary Result<> built just to turn the dropped
// cause into one.
template <class R> Task<R> DisposedAnswer()
{
    return Answer(R::Error({}, std::string(BatchedTrackService::Disposed),
                           Result<>::Error(Core::ErrorCode(TrackCallDroppedCause::ServiceDisposed)).ErrorInfo()));
}

constexpr std::string_view BadParameters = "BatchedTrackService.LogEvent is called with bad parameters.";

} // namespace

// Queues a wrapped JSON call as a new entry and answers success as soon as it is added. Success
// therefore means accepted, not delivered: a call dropped later is reported through the service's
// events and not through this task. The kind is not used here.
Task<Result<>> BatchedTrackService::LogCall(std::shared_ptr<JsonTrackCall> call, const CallKind&)
{
    if (!IsConfigured() || !Core::Preconditions::False(IsDisposed(), "disposed"))
        return DisposedTask();
    try {
        // The null test must come first, since IsValid is called through the pointer.
        if (!call || !call->IsValid())
            return PreconditionFailed();
        AddTrackEvent(std::make_shared<TrackEvent>(std::move(call)), true);
        return Succeeded();
    } catch (...) {
        return ExceptionTask();
    }
}

// The state is checked here, before the coroutine starts, so a refused call does not wait for the
// client. LogWhenReady takes the call by value because its frame has to own the call while it is
// suspended.
Task<Result<>> BatchedTrackService::LogMessage(MessageCall call)
{
    if (!IsConfigured() || !Core::Preconditions::False(IsDisposed(), "disposed"))
        return DisposedTask();
    return LogWhenReady(std::move(call));
}

Task<Result<>> BatchedTrackService::LogWhenReady(MessageCall call)
{
    // The outcome of the wait is ignored on purpose of the next steps: what decides is whether a
    // sender is known afterwards. The session is read only after the wait, as the player may not
    // be known before it.
    static_cast<void>(co_await _serviceClient->WaitForReady());
    // A sender set by the caller is kept; the session's player only fills a gap. With no sender
    // given and player 42 signed in, the message is logged as from 42.
    if (!call.FromPlayerId)
        if (const auto session = _serviceClient->Session(); session && session->HasPlayerId())
            call.FromPlayerId = session->PlayerId();
    // With neither a given sender nor a signed-in player the message is refused, and nothing is
    // queued.
    if (!call.FromPlayerId)
        co_return co_await PreconditionFailed();
    co_return co_await Log(call);
}

Task<Result<>> BatchedTrackService::LogMessageClick(MessageClickCall call)
{
    if (!IsConfigured() || !Core::Preconditions::False(IsDisposed(), "disposed"))
        return DisposedTask();
    return LogClickWhenReady(std::move(call));
}

// Works as LogWhenReady does, but the signed-in player fills in the target of the click, not the
// sender.
Task<Result<>> BatchedTrackService::LogClickWhenReady(MessageClickCall call)
{
    static_cast<void>(co_await _serviceClient->WaitForReady());
    if (!call.TargetPlayerId)
        if (const auto session = _serviceClient->Session(); session && session->HasPlayerId())
            call.TargetPlayerId = session->PlayerId();
    if (!call.TargetPlayerId)
        co_return co_await PreconditionFailed();
    co_return co_await Log(call);
}

Task<Result<>> BatchedTrackService::LogWindowsAdTracking(bool isAutoCollected)
{
    if (!IsConfigured() || IsDisposed())
        return DisposedTask();
    // The provider receives this service, so that what it logs can go through the lanes. The
    // success below says only that the provider returned, not what it logged.
    _appTransparencyProvider->LogWindowsAdTracking(*this, isAutoCollected);
    return Succeeded();
}

Task<SendKeyResult> BatchedTrackService::BuildSendKey(BuildSendKeyCall call)
{
    if (!IsConfigured() || IsDisposed())
        return DisposedAnswer<SendKeyResult>();
    // The direct client's task is handed back as it is, so its value and errors reach the caller
    // unchanged and no lane is involved.
    return _trackService->BuildSendKey(std::move(call));
}

Task<SendKeyResult> BatchedTrackService::RebuildSendKey(RebuildSendKeyCall call)
{
    if (!IsConfigured() || IsDisposed())
        return DisposedAnswer<SendKeyResult>();
    return _trackService->RebuildSendKey(std::move(call));
}

Task<AnalyticsFlowResult> BatchedTrackService::GetAnalyticsFlow(std::string appId)
{
    if (!IsConfigured() || IsDisposed())
        return DisposedAnswer<AnalyticsFlowResult>();
    return _trackService->GetAnalyticsFlow(std::move(appId));
}

Task<AnalyticsFlowResult> BatchedTrackService::GetSandboxAndAnalyticsFlow(std::string appId)
{
    if (!IsConfigured() || IsDisposed())
        return DisposedAnswer<AnalyticsFlowResult>();
    return _trackService->GetSandboxAndAnalyticsFlow(std::move(appId));
}

// Queues the valid calls and reports one flag for each input, in input order. Three calls with an
// invalid second one give true, false, true, and the answer as a whole is still a success. An
// empty list passes the check and gives a success without flags.
Task<TrackMultiResult> BatchedTrackService::LogMulti(std::optional<TrackCalls> trackCalls)
{
    if (!IsConfigured() || IsDisposed())
        return DisposedAnswer<TrackMultiResult>();
    if (!Core::Preconditions::NotNullStruct(trackCalls, "trackCalls"))
        return Answer(TrackMultiResult::Error(
            {}, "Precondition failed",
            Result<>::Error(Core::ErrorCode(TrackCallDroppedCause::PreconditionFailed)).ErrorInfo()));
    try {
        TrackMultiValue value;
        for (const auto& call : *trackCalls) {
            // Only a JsonTrackCall can be wrapped as an entry. The cast gives null for a null call
            // or one of another type, and both then count as invalid.
            auto json = std::dynamic_pointer_cast<JsonTrackCall>(call);
            // Kept in a variable because json is moved into the entry before the flag is recorded.
            const bool valid = json && json->IsValid();
            if (valid)
                AddTrackEvent(std::make_shared<TrackEvent>(std::move(json)), true);
            value.CallResults.push_back(valid);
        }
        return Answer(TrackMultiResult::Success(std::move(value)));
    } catch (const std::exception& error) {
        return Answer(TrackMultiResult::Error({}, std::string(error.what())));
    }
}

// Does the same work as LogMulti, but reports a result object for each call, where a refused call
// carries the Unknown error. The catch takes exceptions of every type and passes the exception on
// in the answer.
Task<LogBatchOutcome> BatchedTrackService::LogBatch(std::optional<TrackCalls> trackCalls)
{
    if (!IsConfigured() || IsDisposed())
        return Answer(LogBatchOutcome::Error(
            {false}, "BatchedTrackService disposed",
            Result<>::Error(Core::ErrorCode(TrackCallDroppedCause::ServiceDisposed)).ErrorInfo()));
    if (!Core::Preconditions::NotNullStruct(trackCalls, "trackCalls"))
        return Answer(LogBatchOutcome::Error(
            {false}, "Precondition failed",
            Result<>::Error(Core::ErrorCode(TrackCallDroppedCause::PreconditionFailed)).ErrorInfo()));
    try {
        LogBatchResult result;
        for (const auto& call : *trackCalls) {
            auto json = std::dynamic_pointer_cast<JsonTrackCall>(call);
            if (json && json->IsValid()) {
                AddTrackEvent(std::make_shared<TrackEvent>(std::move(json)), true);
                result.CallResults.push_back(TrackCallResult::Success());
            } else {
                result.CallResults.push_back(TrackCallResult::Error({LogBatchCallError::Unknown}));
            }
        }
        return Answer(LogBatchOutcome::Success(std::move(result)));
    } catch (...) {
        return Answer(LogBatchOutcome::Error({false}, std::string(ExceptionThrown), nullptr, std::current_exception()));
    }
}

// A null event adds nothing and still gets a success.
Task<TrackEventResult> BatchedTrackService::LogEvent(TrackEventPtr trackEvent)
{
    // Event operations report their refusals with TrackEventDroppedCause, while the call
    // operations above use TrackCallDroppedCause.
    if (!IsConfigured() || IsDisposed())
        return Answer(TrackEventResult::Error(
            TrackEventError::Unknown(), "BatchedTrackService disposed",
            Result<>::Error(Core::ErrorCode(TrackEventDroppedCause::ServiceDisposed)).ErrorInfo()));
    if (trackEvent)
        AddTrackEvent(trackEvent, true);
    return Answer(TrackEventResult::Success());
}

Task<TrackEventResult> BatchedTrackService::LogEvent(std::optional<std::string> eventNamespace, std::string eventName,
                                                     std::optional<Core::VariantMap> eventData)
{
    // The namespace, name and data must all be given. An empty data map is accepted; only a
    // missing one is refused. This test runs before the disposed test, which is left to the
    // overload called below.
    if (eventName.empty() || !eventNamespace || eventNamespace->empty() || !eventData)
        return Answer(TrackEventResult::Error(TrackEventError::Unknown(), std::string(BadParameters)));
    // The whole map becomes a single datum. Data holding level = 3 is sent under the key
    // "eventData" with the map inside, not as a datum named "level".
    auto event =
        TrackEventBuilder(std::move(eventNamespace), std::move(eventName), "").Datum("eventData", *eventData).Build();
    return LogEvent(TrackEventPtr(std::move(event)));
}

Task<LogEventsOutcome> BatchedTrackService::LogEvents(std::optional<TrackEvents> trackEvents)
{
    if (!IsConfigured() || IsDisposed())
        return Answer(LogEventsOutcome::Error(
            {false}, "BatchedTrackService disposed",
            Result<>::Error(Core::ErrorCode(TrackEventDroppedCause::ServiceDisposed)).ErrorInfo()));
    if (!trackEvents)
        return Answer(LogEventsOutcome::Error(
            {false}, "Precondition failed",
            Result<>::Error(Core::ErrorCode(TrackEventDroppedCause::PreconditionFailed)).ErrorInfo()));
    LogEventsResult result;
    for (const TrackEventPtr& event : *trackEvents) {
        if (event)
            AddTrackEvent(event, true);
        // Added for null events too, so that result i belongs to input i.
        result.EventResults.push_back(TrackEventResult::Success());
    }
    return Answer(LogEventsOutcome::Success(std::move(result)));
}

// Callers have to expect null: there is no factory before configuration or after disposal.
std::shared_ptr<TrackCallFactoryBase> BatchedTrackService::GetTrackCallFactory()
{
    return IsConfigured() && !IsDisposed() ? _trackService->GetTrackCallFactory() : nullptr;
}

// The provider is given this service as its context. An empty answer can mean that the service is
// unconfigured or disposed.
std::optional<std::int64_t> BatchedTrackService::AppLoadId()
{
    return IsConfigured() && !IsDisposed() ? _appLoadIdProvider->ColdAppLoadId(*this) : std::nullopt;
}

std::optional<std::int64_t> BatchedTrackService::CurrentAppLoadId()
{
    return IsConfigured() && !IsDisposed() ? _appLoadIdProvider->CurrentAppLoadId(*this) : std::nullopt;
}

std::optional<std::int64_t> BatchedTrackService::InitializeAppLoadId(std::string action, bool analyticsTriggered)
{
    return IsConfigured() && !IsDisposed()
               ? _appLoadIdProvider->InitializeAppLoadId(*this, std::move(action), analyticsTriggered)
               : std::nullopt;
}

std::optional<std::int64_t> BatchedTrackService::RefreshAppLoadId(std::string action, bool analyticsTriggered)
{
    return IsConfigured() && !IsDisposed()
               ? _appLoadIdProvider->RefreshAppLoadId(*this, std::move(action), analyticsTriggered)
               : std::nullopt;
}

std::optional<std::string> BatchedTrackService::CurrentVyid()
{
    // Asks only for configuration, not for disposal, since the value comes from the client's
    // session and needs no lane. Without a session the answer is empty.
    const auto session = IsConfigured() ? _serviceClient->Session() : nullptr;
    return session ? std::optional(session->Vyid().ToString()) : std::nullopt;
}

std::optional<std::string> BatchedTrackService::CurrentPlayerId()
{
    const auto session = IsConfigured() ? _serviceClient->Session() : nullptr;
    return session ? std::optional(session->PlayerId().ToString()) : std::nullopt;
}

} // namespace Corvane::Services::Track
