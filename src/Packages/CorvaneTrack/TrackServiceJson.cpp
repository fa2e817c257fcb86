/*
 * Sends tracking calls and events to the service as JSON posts and turns the replies into results.
 * A logging method checks that the service is configured, writes the records, then the identity
 * fields, then the app-load id, and hands the finished body to a `Post...` coroutine that awaits
 * the reply. Batch and event requests also carry a list of places, the batch id and index of each
 * record, by which the reply is matched to what was sent. Failed checks and exceptions while a
 * body is built for these requests come back as failed results.
 */
#include "Packages/CorvaneTrack/TrackServiceJson.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Packages/CorvaneTrack/Brelin4StandardPropsStrategy.h"
#include "Packages/CorvaneTrack/Brelin5StandardPropsStrategy.h"
#include "Packages/CorvaneTrack/TrackEventBuilder.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Strings.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

namespace Corvane::Services::Track {

using Core::CollectionsUtil;
using Core::Result;

namespace {

constexpr std::string_view PreconditionFailedText = "Precondition failed";
constexpr std::string_view ExtractFailed = "Failed to extract response";

// Builds a failed result with a default error code. `PostBatch` and `PostEvents` also use it just
// to turn an exception's text into error info that can be nested in their own error.
Result<> Failure(std::string_view message, Core::ErrorInfoPtr inner = nullptr, std::exception_ptr error = nullptr)
{
    return Result<>::Error(Core::ErrorCode(), std::string(message), std::move(inner), std::move(error));
}

// Wraps a finished result in a completed task, so that methods that are not coroutines can answer
// early.
template <class R> Task<R> Answer(R result)
{
    return Task<R>::FromResult(std::move(result));
}

/// What the service answered for one batch of a batch or events request.
struct BatchReply
{
    struct Record
    {
        int ErrorCode = 0;
        std::string ErrorMsg;
        int HttpCode = 0;
    };
    int HttpCode = 0;
    int ErrorCode = 0;
    std::string ErrorMsg;
    // Keyed by the record's index within its batch. `PostBatch` and `PostEvents` take a record
    // found here as a failed one, and an index that is absent as a success.
    std::unordered_map<int, Record> Records;
};

// Deriving from `std::runtime_error` matters: the callers catch `std::exception` and pass on its
// text.
struct ParseError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The batch results by batch id; every required key missing is a `ParseError` with the service's wording.
std::unordered_map<std::string, BatchReply> ReadBatchResults(const std::optional<std::string>& text, bool events)
{
    const std::string kind = events ? "logEvents" : "logBatch";
    const Core::Variant parsed = Core::Json::Deserialize(text.value_or(""));
    const Core::VariantMap* reply = parsed.AsDictionary();
    // "batches" is tested for presence only; the results themselves are read from "batchResults".
    if (!reply || !reply->Contains("batches"))
        throw ParseError("Unable to parse " + kind + " response json. Null content");
    const Core::VariantList* results = CollectionsUtil::GetList(*reply, "batchResults");
    if (!results)
        throw ParseError("Unable to parse " + kind + " response json. Parsing 'batchResults[]' key failed. ");
    std::unordered_map<std::string, BatchReply> batches;
    for (const Core::Variant& item : *results) {
        const Core::VariantMap* batch = item.AsDictionary();
        if (!batch || !batch->Contains("batchUuid"))
            throw ParseError(events ? "Unable to parse logBatch/logEvents batch response json. Null content"
                                    : "Unable to parse logBatch batch response json. Null content");
        BatchReply entry;
        // A missing code becomes 0. `PostBatch` then fails the whole batch, since 0 is not 200,
        // while `PostEvents` goes on to its records, since 0 is below 400.
        entry.HttpCode = CollectionsUtil::GetInt(*batch, "httpCode", 0);
        entry.ErrorCode = CollectionsUtil::GetInt(*batch, "errorCode", 0);
        entry.ErrorMsg = CollectionsUtil::GetString(*batch, "errorMsg");
        const Core::VariantList* records = CollectionsUtil::GetList(*batch, "records");
        if (!records)
            throw ParseError("Unable to parse " + kind + " batch response json. Parsing 'records[]' key failed. ");
        for (const Core::Variant& recordItem : *records) {
            const Core::VariantMap* record = recordItem.AsDictionary();
            if (!record || !record->Contains("index"))
                throw ParseError("Unable to parse " + kind + " batch record response json. Null content");
            // The index is the key, so a second record with the same index replaces the first.
            // Batch ids below behave the same way.
            entry.Records[CollectionsUtil::GetInt(*record, "index", 0)] = {
                CollectionsUtil::GetInt(*record, "errorCode", 0), CollectionsUtil::GetString(*record, "errorMsg"),
                CollectionsUtil::GetInt(*record, "httpCode", 0)};
        }
        batches[CollectionsUtil::GetString(*batch, "batchUuid")] = std::move(entry);
    }
    return batches;
}

/// Gives every unplaced entry of a request the request's new batch id and the next index, and groups the records
/// by batch id in the order of first appearance.
class BatchGrouper
{
public:
    /// The batch id and index that the entry carries from now on. An entry without a batch id is always placed;
    /// one with a batch id but a negative index only when `placeNegativeIndex` (events requests).
    std::pair<std::string, int> Place(std::string batchUuid, int batchIndex, bool placeNegativeIndex)
    {
        // Two entries without a batch id get (G, 0) and (G, 1), where G is the new id. An entry
        // (B, 5) keeps its place, while (B, -1) moves to G in an events request and stays as it is
        // in a batch request.
        if (batchUuid.empty() || (placeNegativeIndex && batchIndex < 0)) {
            // The id is made when the first entry needs it and then reused, so one grouper, which
            // serves one request, makes at most one new batch.
            if (_newId.empty())
                _newId = Platform::NewGuid();
            batchUuid = _newId;
            batchIndex = _next++;
        }
        return {std::move(batchUuid), batchIndex};
    }

    // An id enters `_order` and `_groups` together, at its first record. `Write` relies on this
    // when it looks up every ordered id with `at`, which would throw for an unknown one.
    void Add(const std::string& batchUuid, std::string record)
    {
        auto found = _groups.find(batchUuid);
        if (found == _groups.end()) {
            _order.push_back(batchUuid);
            found = _groups.emplace(batchUuid, std::vector<std::string>()).first;
        }
        found->second.push_back(std::move(record));
    }

    // Writes one key and its array into an object that the caller has already begun and must still
    // end, so that identity fields can follow beside "batches".
    void Write(Core::JsonFragment& body) const
    {
        body.ObjectKey("batches");
        body.ArrayBegin();
        for (const std::string& id : _order) {
            body.ObjectBegin();
            body.Put("batchUuid", std::string_view(id));
            body.ObjectKey("records");
            body.ArrayBegin();
            for (const std::string& record : _groups.at(id))
                body.WriteSerialized(record, false);
            body.ArrayEnd();
            body.ObjectEnd();
        }
        body.ArrayEnd();
    }

private:
    std::string _newId;
    // Counts only the entries placed by this grouper, so the indexes of the new batch run 0, 1, 2
    // without gaps.
    int _next = 0;
    std::vector<std::string> _order;
    std::unordered_map<std::string, std::vector<std::string>> _groups;
};

/// The record of one call or event: its members, then what names it, then its index.
std::string Record(const std::string& members, const std::vector<std::pair<std::string_view, std::string>>& names,
                   int index, bool heartbeat)
{
    Core::JsonFragment record;
    record.ObjectBegin();
    // `members` is the inside of a JSON object without its braces, so it can be written straight
    // into the open record and further keys can follow it.
    record.WriteSerialized(members, false);
    for (const auto& [key, value] : names)
        record.Put(key, std::string_view(value));
    // The same index goes into the request's list of places; the reply names a failed record by
    // it.
    record.Put("index", index);
    // The time is taken when the record is built, not when the entry was made.
    if (heartbeat)
        record.Put("phylum", Core::TimeUtil::CurrentTimeStampInMilliseconds());
    record.ObjectEnd();
    return record.ToString();
}

// Name "shop.buy" with version "2" gives "shop.buy.2"; without a version the name stands alone.
std::string EventName(const TrackEventBase& event)
{
    return event.EventVersion.empty() ? event.EventName : event.EventName + "." + event.EventVersion;
}

// Chooses the keys that name an event in its record. The keys are views of string literals and so
// stay valid after the return, while the values are owned by the result.
std::vector<std::pair<std::string_view, std::string>> EventNames(const TrackEventBase& event)
{
    const std::string name = EventName(event);
    const std::string space = event.EventNamespace.value_or("");
    switch (event.StructureType()) {
    case EventStructureType::Structured: return {{"vtrackEvent", name}};
    case EventStructureType::Extension: {
        std::vector<std::pair<std::string_view, std::string>> names = {{"vtrackEvent", name},
                                                                       {"eventNamespace", space}};
        // The separate event name is added only when the name has exactly two parts and the second
        // is not blank: "shop.buy" adds "buy", while "buy" and "a.b.c" add nothing. The version is
        // not part of this split.
        const auto parts = Runtime::Split(event.EventName, '.');
        if (parts.size() == 2 && !Runtime::IsBlank(parts[1]))
            names.emplace_back("eventName", parts[1]);
        return names;
    }
    case EventStructureType::SemiStructured: return {{"eventNamespace", space}, {"eventName", event.EventName}};
    }
    // Reached only for a structure type outside the three cases; the record then carries no name.
    return {};
}

// An event that wraps no call passes null here and counts as no heartbeat.
bool IsHeartbeat(const TrackCallBase* call)
{
    return call && HasTag(call->Tag(), TrackCallTag::HeartbeatStat);
}

} // namespace

TrackServiceJson::TrackServiceJson(std::shared_ptr<ServiceClientBase> serviceClient,
                                   std::shared_ptr<TrackAppLoadIdProviderBase> appLoadIdProvider,
                                   std::shared_ptr<TrackHooks> hooks, std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
                                   std::shared_ptr<StandardPropsStrategyBase> standardPropsStrategy,
                                   std::shared_ptr<TrackAppTransparencyProviderBase> appTransparencyProvider,
                                   std::shared_ptr<BatchedTrackSettings> batchedTrackSettings)
{
    // The four required services are all checked before the constructor gives up, so one
    // construction can report several missing ones. The last three arguments may be null and are
    // not checked.
    Core::MultiPreconditions checks;
    checks.NotNull(serviceClient, "serviceClient");
    checks.NotNull(appLoadIdProvider, "appLoadIdProvider");
    checks.NotNull(hooks, "trackHooks");
    checks.NotNull(deviceInfo, "deviceInfo");
    // Leaving here keeps the members unset. The object still exists, which is why the methods test
    // `IsConfigured` before they use a service.
    if (!checks.IsSuccessful())
        return;
    _serviceClient = std::move(serviceClient);
    _appLoadIdProvider = std::move(appLoadIdProvider);
    _hooks = std::move(hooks);
    _deviceInfo = std::move(deviceInfo);
    // The default strategy is given the members, because the parameters of the same names were
    // moved from just above.
    _strategy = standardPropsStrategy ? std::move(standardPropsStrategy)
                                      : New<Brelin5StandardPropsStrategy>(_serviceClient, _deviceInfo);
    // Read from the strategy actually in use, so a type derived from the Brelin4 strategy sets the
    // flag too.
    IsThisBrelin4Strategy = dynamic_cast<Brelin4StandardPropsStrategy*>(_strategy.get()) != nullptr;
    _appTransparencyProvider = std::move(appTransparencyProvider);
    _batchedTrackSettings = std::move(batchedTrackSettings);
}

// Puts the id in the body as text, and leaves the key out when the provider has none. The provider
// pointer is used unchecked, so the service must be configured before this is called.
void TrackServiceJson::WriteAppLoadId(Core::JsonFragment& body)
{
    if (const auto id = _appLoadIdProvider->CurrentAppLoadId(*this))
        body.Put("appLoadId", std::string_view(std::to_string(*id)));
}

// A call tagged as processed through the batched service raises nothing here, so sending it does
// not add to the count a second time from this class.
void TrackServiceJson::RaiseCallsGenerated(const TrackCallBase& call)
{
    if (!HasTag(call.Tag(), TrackCallTag::ProcessedThroughBatchedTrackService))
        _hooks->RaiseTrackCallsGenerated(call.TrackType, 1);
}

// Adds the identity fields that a call kind needs to the open body. On false the body may not be
// sent; `LogCall` drops it and answers that the session is missing.
bool TrackServiceJson::WriteMessageIdentity(Core::JsonFragment& body, CallIdentity identity)
{
    // Tested before the kind is looked at, so even a standard call, whose fields come from the
    // strategy alone, fails without a session.
    const auto session = _serviceClient->Session();
    if (!session)
        return false;
    // "vyid" carries the player id when the session has one and its vyid otherwise. The "Primary"
    // fields below always take the session's own network and vyid, so the two can differ in one
    // body.
    const std::string vyid = session->HasPlayerId() ? session->PlayerId().ToString() : session->Vyid().ToString();
    const std::string clientId = std::to_string(_deviceInfo->ClientId().Value());
    switch (identity) {
    case CallIdentity::Message:
        body.Put("vyid", std::string_view(vyid));
        body.Put("clientId", std::string_view(clientId));
        body.Put("overrideSnid", std::string_view("18"));
        body.Put("fromPrimarySn", session->Snid().Value());
        body.Put("fromPrimaryVyid", session->Vyid().Value());
        return true;
    case CallIdentity::MessageClick:
        body.Put("overrideSnid", std::string_view("18"));
        body.Put("vyid", std::string_view(vyid));
        body.Put("clientId", std::string_view(clientId));
        body.Put("targetPrimarySn", session->Snid().Value());
        body.Put("targetPrimaryVyid", session->Vyid().Value());
        return true;
    case CallIdentity::MessageSendKey:
        body.Put("clientId", std::string_view(clientId));
        body.Put("fromPrimarySn", session->Snid().Value());
        body.Put("fromPrimaryVyid", session->Vyid().Value());
        body.Put("overrideSnid", std::string_view("18"));
        return true;
    case CallIdentity::MessageClickSendKey:
        // The strategy writes the standard fields first; if it cannot, the target fields are not
        // added and the call fails.
        if (!_strategy->Write(body))
            return false;
        body.Put("targetPrimarySn", session->Snid().Value());
        body.Put("targetPrimaryVyid", session->Vyid().Value());
        return true;
    case CallIdentity::Standard: return _strategy->Write(body);
    }
    return false;
}

// Must be called inside a try block, as all callers here do, so that the test exception ends in a
// failed result just as a real one would.
void TrackServiceJson::ThrowWhenTestExceptionEnabled() const
{
    if (_enableServiceTestException)
        throw std::logic_error("The service test exception is enabled.");
}

// Receives what `Log` in the base made from a call record. It builds the body and leaves sending
// to `PostCall`.
Task<Result<>> TrackServiceJson::LogCall(std::shared_ptr<JsonTrackCall> call, const CallKind& kind)
{
    if (!IsConfigured())
        return PreconditionFailed();
    try {
        ThrowWhenTestExceptionEnabled();
        // Raised before the null check, so a call whose record failed its checks is counted as
        // generated too, though nothing is sent for it.
        _hooks->RaiseTrackCallsGenerated(std::string(kind.TrackType), 1);
        if (!call)
            return PreconditionFailed();
        // Message kinds need a signed-in user; standard kinds skip this check and depend on the
        // session and the strategy alone.
        if (kind.Identity != CallIdentity::Standard &&
            !Core::Preconditions::True(_serviceClient->HasUserAuth(), "serviceClient.HasUserAuth"))
            return PreconditionFailed();
        Core::JsonFragment body;
        body.ObjectBegin();
        body.Write(*call->Json());
        if (!WriteMessageIdentity(body, kind.Identity))
            return Answer(Failure(SessionMissing));
        WriteAppLoadId(body);
        body.ObjectEnd();
        // This try block covers the building of the body. What happens after `PostCall` first
        // suspends is outside it, so that coroutine has a try block of its own.
        return PostCall(std::string(kind.Endpoint), body.ToString());
    } catch (...) {
        return Answer(Failure(ExceptionThrown, nullptr, std::current_exception()));
    }
}

// Path and body are taken by value so that the coroutine owns them while it is suspended; a
// reference to a caller's temporary would dangle by then.
Task<Result<>> TrackServiceJson::PostCall(std::string path, std::string body)
{
    try {
        const ServiceTextResult reply =
            co_await _serviceClient->RequestString(std::move(path), Core::WebMethod::Post, {.Text = std::move(body)});
        if (!reply.IsSuccessful())
            co_return Result<>::Error(reply.ErrorInfo());
        const std::string text = reply.ResponseValue().value_or("");
        // The comparison is exact. Any other text, such as "false", makes a failed result with
        // that text as its error code.
        if (text == "true")
            co_return Result<>::Success();
        co_return Result<>::Error(Core::ErrorCode(text), "Server returned unrecognized data for track call.");
    } catch (...) {
        co_return Failure(ExceptionThrown, nullptr, std::current_exception());
    }
}

// Fills in the sender's player id only when the caller gave none and the session has one.
// Otherwise the record goes on unchanged, and its own checks and those of `LogCall` decide.
Task<Result<>> TrackServiceJson::LogMessage(MessageCall call)
{
    if (IsConfigured() && !call.FromPlayerId)
        if (const auto session = _serviceClient->Session(); session && session->HasPlayerId())
            call.FromPlayerId = session->PlayerId();
    return Log(call);
}

Task<Result<>> TrackServiceJson::LogMessageClick(MessageClickCall call)
{
    return Log(call);
}

Task<SendKeyResult> TrackServiceJson::BuildSendKey(BuildSendKeyCall call)
{
    // The order counts: an unconfigured service may have no client to ask for a session. The
    // session is checked here because it is used further down without another test.
    if (!IsConfigured() || !Core::Preconditions::NotNull(_serviceClient->Session(), "serviceClient.Session"))
        return Answer(SendKeyResult::Error(Core::ErrorCode(), std::string(PreconditionFailedText)));
    Core::JsonFragment body;
    body.ObjectBegin();
    CallWriter out(body);
    // The record writes its members into the object opened above. When its checks fail, the
    // half-written body is dropped and no request is made.
    if (!call.Write(out))
        return Answer(SendKeyResult::Error(Core::ErrorCode(), "Precondition failed when creating BuildSendKey"));
    const auto session = _serviceClient->Session();
    // The view points into a temporary string, which lives until the end of this statement; the
    // view must not be kept beyond it.
    body.Put("vyid",
             std::string_view(session->HasPlayerId() ? session->PlayerId().ToString() : session->Vyid().ToString()));
    body.Put("clientId", std::string_view(std::to_string(_deviceInfo->ClientId().Value())));
    WriteAppLoadId(body);
    body.ObjectEnd();
    return PostSendKey(std::string(BuildSendKeyCall::Kind.Endpoint), body.ToString());
}

// Takes the same steps as `BuildSendKey`, with its own record and endpoint. A change to the
// identity fields of one probably concerns the other.
Task<SendKeyResult> TrackServiceJson::RebuildSendKey(RebuildSendKeyCall call)
{
    if (!IsConfigured() || !Core::Preconditions::NotNull(_serviceClient->Session(), "serviceClient.Session"))
        return Answer(SendKeyResult::Error(Core::ErrorCode(), std::string(PreconditionFailedText)));
    Core::JsonFragment body;
    body.ObjectBegin();
    CallWriter out(body);
    if (!call.Write(out))
        return Answer(SendKeyResult::Error(Core::ErrorCode(), "Precondition failed when creating RebuildSendKey"));
    const auto session = _serviceClient->Session();
    body.Put("vyid",
             std::string_view(session->HasPlayerId() ? session->PlayerId().ToString() : session->Vyid().ToString()));
    body.Put("clientId", std::string_view(std::to_string(_deviceInfo->ClientId().Value())));
    WriteAppLoadId(body);
    body.ObjectEnd();
    return PostSendKey(std::string(RebuildSendKeyCall::Kind.Endpoint), body.ToString());
}

Task<SendKeyResult> TrackServiceJson::PostSendKey(std::string path, std::string body)
{
    try {
        ThrowWhenTestExceptionEnabled();
        const ServiceTextResult reply =
            co_await _serviceClient->RequestString(std::move(path), Core::WebMethod::Post, {.Text = std::move(body)});
        // The service's error is nested as the inner error, without a message of its own.
        if (!reply.IsSuccessful())
            co_return SendKeyResult::Error(Core::ErrorCode(), std::nullopt, reply.ErrorInfo());
        const std::string text = reply.ResponseValue().value_or("");
        // The reply text is normally the key itself. A bare "true" or "false" in any letter case
        // is no key, so the result is a success that holds none; "abc" would be returned as the
        // key "abc".
        if (Runtime::EqualsIgnoreCase(text, "true") || Runtime::EqualsIgnoreCase(text, "false"))
            co_return SendKeyResult::Success(std::nullopt);
        co_return SendKeyResult::Success(text);
    } catch (...) {
        co_return SendKeyResult::Error(Core::ErrorCode(), std::string(ExceptionThrown), nullptr,
                                       std::current_exception());
    }
}

Task<AnalyticsFlowResult> TrackServiceJson::GetAnalyticsFlow(std::string appId)
{
    return PostAnalyticsFlow("track/getAnalyticsFlow", std::move(appId));
}

Task<AnalyticsFlowResult> TrackServiceJson::GetSandboxAndAnalyticsFlow(std::string appId)
{
    return PostAnalyticsFlow("track/getSandboxAndAnalyticsFlow", std::move(appId));
}

// Serves both flow requests, which differ only in their path. Being a coroutine, it gives even the
// failed precondition by `co_return`, not through `Answer`.
Task<AnalyticsFlowResult> TrackServiceJson::PostAnalyticsFlow(std::string path, std::string appId)
{
    if (!IsConfigured() || !Core::Preconditions::NotNull(_serviceClient->Session(), "serviceClient.Session"))
        co_return AnalyticsFlowResult::Error(Core::ErrorCode(), std::string(PreconditionFailedText));
    try {
        ThrowWhenTestExceptionEnabled();
        const ServiceJsonResult reply = co_await _serviceClient->RequestJson(
            std::move(path), Core::WebMethod::Post, {.Params = Core::VariantMap{{"appId", appId}}});
        if (!reply.IsSuccessful())
            co_return AnalyticsFlowResult::Error(Core::ErrorCode(), std::nullopt, reply.ErrorInfo());
        const Core::VariantMap data = CollectionsUtil::GetDictionaryOrDefault(reply.ResponseValue(), "data");
        // A missing "isSandbox" is read as false.
        co_return AnalyticsFlowResult::Success(
            {CollectionsUtil::GetString(data, "analyticsFlow"), CollectionsUtil::GetBool(data, "isSandbox", false)});
    } catch (...) {
        co_return AnalyticsFlowResult::Error(Core::ErrorCode(), std::string(ExceptionThrown), nullptr,
                                             std::current_exception());
    }
}

Task<TrackMultiResult> TrackServiceJson::LogMulti(std::optional<TrackCalls> trackCalls)
{
    if (!IsConfigured() || !Core::Preconditions::NotNullStruct(trackCalls, "trackCalls"))
        return Answer(TrackMultiResult::Error({}, std::string(PreconditionFailedText)));
    Core::JsonFragment body;
    body.ObjectBegin();
    body.ObjectKey("data");
    body.ArrayBegin();
    for (const auto& call : *trackCalls) {
        // A skipped null leaves no gap in "data": for A, null, B the request holds two objects,
        // and the reply's flags follow those two.
        if (!call)
            continue;
        // Counted as generated while the body is built, so the count stands even if the request
        // then fails.
        RaiseCallsGenerated(*call);
        body.ObjectBegin();
        body.WriteSerialized(call->SerializeData(), false);
        body.Put("vtrackEvent", std::string_view(call->TrackType));
        // The same time stamp that `Record` gives a heartbeat in the batch and events requests;
        // the objects here are written without that helper.
        if (IsHeartbeat(call.get()))
            body.Put("phylum", Core::TimeUtil::CurrentTimeStampInMilliseconds());
        body.ObjectEnd();
    }
    body.ArrayEnd();
    // The array is closed by now, so the identity fields land beside "data" in the outer object.
    // Without them nothing is posted.
    if (!_strategy->Write(body))
        return Answer(TrackMultiResult::Error({}, std::string(SessionMissing)));
    WriteAppLoadId(body);
    body.ObjectEnd();
    return PostMulti("track/logMulti", body.ToString());
}

Task<TrackMultiResult> TrackServiceJson::LogMultiCount(std::optional<TrackCalls> trackCalls)
{
    if (!IsConfigured() || !Core::Preconditions::NotNullStruct(trackCalls, "trackCalls"))
        return Answer(TrackMultiResult::Error({}, std::string(PreconditionFailedText)));
    // Raised once for the whole list under the fixed type "count", where `LogMulti` raises one
    // count per call by its own type and tag.
    _hooks->RaiseTrackCallsGenerated("count", static_cast<int>(trackCalls->size()));
    Core::JsonFragment body;
    body.ObjectBegin();
    body.ObjectKey("logs");
    body.ArrayBegin();
    for (const auto& call : *trackCalls)
        if (call)
            body.WriteSerialized("{" + call->SerializeData() + "}", false);
    body.ArrayEnd();
    if (!_strategy->Write(body))
        return Answer(TrackMultiResult::Error({}, std::string(SessionMissing)));
    WriteAppLoadId(body);
    body.ObjectEnd();
    return PostMulti("track/logMultiCount", body.ToString());
}

Task<TrackMultiResult> TrackServiceJson::PostMulti(std::string path, std::string body)
{
    try {
        ThrowWhenTestExceptionEnabled();
        const ServiceTextResult reply =
            co_await _serviceClient->RequestString(std::move(path), Core::WebMethod::Post, {.Text = std::move(body)});
        // The retryable flag is passed on, so the caller can tell a failure that may be sent again
        // from one that may not.
        if (!reply.IsSuccessful())
            co_return TrackMultiResult::Error({reply.IsRetryable()}, std::nullopt, reply.ErrorInfo());
        const Core::Variant parsed = Core::Json::Deserialize(reply.ResponseValue().value_or(""));
        TrackMultiValue value;
        // A reply that is not a list leaves `CallResults` empty while the outcome is still a
        // success, so a caller must check the size before it reads by position.
        if (const Core::VariantList* flags = parsed.AsList())
            for (const Core::Variant& flag : *flags) {
                // A flag may come as a string or as another JSON value. Both are compared as text
                // without regard to case, so "True" counts as true.
                const std::string text = flag.AsString() ? *flag.AsString() : flag.ToString();
                value.CallResults.push_back(Runtime::EqualsIgnoreCase(text, "true"));
            }
        co_return TrackMultiResult::Success(std::move(value));
    } catch (...) {
        co_return TrackMultiResult::Error({}, std::string(ExceptionThrown), nullptr, std::current_exception());
    }
}

// Groups calls by batch id into one request and remembers where each went, so that `PostBatch` can
// give every call its own result. Null calls are left out of the request and of the results.
Task<LogBatchOutcome> TrackServiceJson::LogBatch(std::optional<TrackCalls> trackCalls)
{
    if (!IsConfigured() || !Core::Preconditions::NotNullStruct(trackCalls, "trackCalls"))
        return Answer(LogBatchOutcome::Error({false}, std::string(PreconditionFailedText)));
    try {
        ThrowWhenTestExceptionEnabled();
        BatchGrouper grouper;
        std::vector<std::pair<std::string, int>> places;
        for (const auto& call : *trackCalls) {
            if (!call)
                continue;
            RaiseCallsGenerated(*call);
            auto [id, index] = grouper.Place(call->BatchUuid, call->BatchIndex, false);
            // The new place is stored in the call itself. If the same call object is logged again,
            // its batch id is no longer empty and it goes out with the same id and index.
            if (call->BatchUuid.empty()) {
                call->BatchUuid = id;
                call->BatchIndex = index;
            }
            grouper.Add(
                id, Record(call->SerializeData(), {{"vtrackEvent", call->TrackType}}, index, IsHeartbeat(call.get())));
            // The id is moved from here, so this must stay after `grouper.Add`, which still reads
            // it.
            places.emplace_back(std::move(id), index);
        }
        Core::JsonFragment body;
        body.ObjectBegin();
        grouper.Write(body);
        if (!_strategy->Write(body))
            return Answer(LogBatchOutcome::Error({false}, "Failed to write standard properties to service request"));
        WriteAppLoadId(body);
        body.ObjectEnd();
        return PostBatch(body.ToString(), std::move(places));
    } catch (...) {
        return Answer(LogBatchOutcome::Error({false}, std::string(ExceptionThrown), nullptr, std::current_exception()));
    }
}

// Answers one result per place, in the order of the request, so the caller can pair them with its
// non-null calls by position.
Task<LogBatchOutcome> TrackServiceJson::PostBatch(std::string body, std::vector<std::pair<std::string, int>> places)
{
    const ServiceTextResult reply =
        co_await _serviceClient->RequestString("track/logBatch", Core::WebMethod::Post, {.Text = std::move(body)});
    if (!reply.IsSuccessful())
        co_return LogBatchOutcome::Error({reply.IsRetryable()}, std::string(ExtractFailed), reply.ErrorInfo());
    try {
        const auto batches = ReadBatchResults(reply.ResponseValue(), false);
        LogBatchResult result;
        // The reply names failures only. With (G, 0) and (G, 1) sent and a reply where G has code
        // 200 and one record for index 1, the results are a success and then an error.
        for (const auto& [id, index] : places) {
            const auto batch = batches.find(id);
            // A batch that the reply does not mention is taken as accepted.
            if (batch == batches.end()) {
                result.CallResults.push_back(TrackCallResult::Success());
            } else if (batch->second.HttpCode != 200) {
                // A failed batch fails all its calls with the batch's error; its records are not
                // looked at.
                result.CallResults.push_back(TrackCallResult::Error({batch->second.ErrorCode}, batch->second.ErrorMsg));
            } else if (const auto record = batch->second.Records.find(index); record != batch->second.Records.end()) {
                result.CallResults.push_back(
                    TrackCallResult::Error({record->second.ErrorCode}, record->second.ErrorMsg));
            } else {
                result.CallResults.push_back(TrackCallResult::Success());
            }
        }
        co_return LogBatchOutcome::Success(std::move(result));
    } catch (const std::exception& error) {
        // A reply that cannot be parsed is marked as not retryable, with the parser's text nested
        // as the inner error.
        co_return LogBatchOutcome::Error({false}, std::string(ExtractFailed), Failure(error.what()).ErrorInfo());
    }
}

// The events counterpart of `LogBatch`: it groups by batch id in the same way, but names each
// record by its event and rejects bad entries where `LogBatch` skips them.
Task<LogEventsOutcome> TrackServiceJson::LogEvents(std::optional<TrackEvents> trackEvents)
{
    if (!IsConfigured() || !Core::Preconditions::NotNullStruct(trackEvents, "trackEvents"))
        return Answer(LogEventsOutcome::Error({false}, std::string(PreconditionFailedText)));
    // Runs over the whole list before anything is counted or grouped. A single null entry, or one
    // of another type, fails the request, since the cast gives null for both. The loop below can
    // therefore use every event without a test.
    for (const auto& event : *trackEvents)
        if (!Core::Preconditions::True(dynamic_cast<const TrackEvent*>(event.get()) != nullptr, "tEvent is TrackEvent"))
            return Answer(LogEventsOutcome::Error({false}, std::string(PreconditionFailedText)));
    try {
        ThrowWhenTestExceptionEnabled();
        BatchGrouper grouper;
        std::vector<std::pair<std::string, int>> places;
        for (const auto& event : *trackEvents) {
            // Only an event that wraps a track call raises the calls-generated hook here.
            if (event->TrackCall)
                RaiseCallsGenerated(*event->TrackCall);
            // A negative index is replaced even if the event has a batch id. The new place goes
            // into the record and `places` only; the event itself is left as it was.
            auto [id, index] = grouper.Place(event->BatchUuid, event->BatchIndex, true);
            grouper.Add(id,
                        Record(event->SerializeData(), EventNames(*event), index, IsHeartbeat(event->TrackCall.get())));
            places.emplace_back(std::move(id), index);
        }
        Core::JsonFragment body;
        body.ObjectBegin();
        grouper.Write(body);
        if (!_strategy->Write(body))
            return Answer(LogEventsOutcome::Error({false}, "Failed to write standard properties to service request"));
        WriteAppLoadId(body);
        body.ObjectEnd();
        return PostEvents(body.ToString(), std::move(places));
    } catch (...) {
        return Answer(
            LogEventsOutcome::Error({false}, std::string(ExceptionThrown), nullptr, std::current_exception()));
    }
}

Task<LogEventsOutcome> TrackServiceJson::PostEvents(std::string body, std::vector<std::pair<std::string, int>> places)
{
    ServiceRequestOptions options{.Text = std::move(body)};
    // The settings are optional, so the pointer is tested before the switch. The header is added
    // only when the switch is on.
    if (_batchedTrackSettings && _batchedTrackSettings->EnableVtrackTrace)
        options.Headers = Core::WebHeaders{{"vtrack-event-logging", "true"}};
    const ServiceTextResult reply =
        co_await _serviceClient->RequestString(std::string(EventsPath), Core::WebMethod::Post, std::move(options));
    if (!reply.IsSuccessful())
        co_return LogEventsOutcome::Error({reply.IsRetryable()}, std::string(ExtractFailed), reply.ErrorInfo());
    try {
        const auto batches = ReadBatchResults(reply.ResponseValue(), true);
        LogEventsResult result;
        for (const auto& [id, index] : places) {
            const auto batch = batches.find(id);
            // As in `PostBatch`, a batch absent from the reply counts as accepted.
            if (batch == batches.end()) {
                result.EventResults.push_back(TrackEventResult::Success());
            } else if (batch->second.HttpCode >= 400) {
                // Batch codes from 400 on fail all events of the batch. Lower codes lead on to the
                // records, where `PostBatch` would fail the batch for anything but 200.
                result.EventResults.push_back(TrackEventResult::Error(
                    TrackEventError{batch->second.ErrorCode, batch->second.ErrorMsg, false}, batch->second.ErrorMsg));
            } else if (const auto record = batch->second.Records.find(index); record != batch->second.Records.end()) {
                // The last value of the error depends on the record's own code: 200 gives true and
                // 400 gives false. A record without a code was read as 0 and gives true.
                const auto& found = record->second;
                result.EventResults.push_back(TrackEventResult::Error(
                    TrackEventError{found.ErrorCode, found.ErrorMsg, found.HttpCode < 400}, found.ErrorMsg));
            } else {
                result.EventResults.push_back(TrackEventResult::Success());
            }
        }
        co_return LogEventsOutcome::Success(std::move(result));
    } catch (const std::exception& error) {
        co_return LogEventsOutcome::Error({false}, std::string(ExtractFailed), Failure(error.what()).ErrorInfo());
    }
}

// Sends the event as a list of one and unwraps the answer, so a single event follows the same
// checks and grouping as many.
Task<TrackEventResult> TrackServiceJson::LogEvent(TrackEventPtr trackEvent)
{
    const LogEventsOutcome outcome = co_await LogEvents(TrackEvents{std::move(trackEvent)});
    if (outcome.IsSuccessful() && !outcome.SuccessValue().EventResults.empty())
        co_return outcome.SuccessValue().EventResults.front();
    // Reached when the request failed or gave no results, so the info is tested before use. An
    // exception inside it is lifted into the new error; any other info is nested as the inner
    // error.
    const auto info = outcome.ErrorInfo();
    if (info && info->Exception())
        co_return TrackEventResult::Error(TrackEventError::Unknown(), std::string(ExceptionThrown), nullptr,
                                          info->Exception());
    co_return TrackEventResult::Error(TrackEventError::Unknown(), std::nullopt, info);
}

Task<TrackEventResult> TrackServiceJson::LogEvent(std::optional<std::string> eventNamespace, std::string eventName,
                                                  std::optional<Core::VariantMap> eventData)
{
    // Both checks must pass before the data is dereferenced below. An empty map is accepted, a
    // missing one is not.
    if (!Core::Preconditions::False(eventName.empty(), "eventName") ||
        !Core::Preconditions::NotNullStruct(eventData, "eventData"))
        return Answer(TrackEventResult::Error(TrackEventError::Unknown(),
                                              "BatchedTrackService.LogEvent is called with bad parameters."));
    auto event = TrackEventBuilder(std::move(eventNamespace), std::move(eventName), "")
                     .Datum("eventData", std::move(*eventData))
                     .Build();
    return LogEvent(TrackEventPtr(std::move(event)));
}

// Gives the provider's cold id, while `CurrentAppLoadId` gives the one that `WriteAppLoadId` puts
// into requests. Like the other id methods, it answers nullopt when the service is not configured.
std::optional<std::int64_t> TrackServiceJson::AppLoadId()
{
    return IsConfigured() ? _appLoadIdProvider->ColdAppLoadId(*this) : std::nullopt;
}

std::optional<std::int64_t> TrackServiceJson::CurrentAppLoadId()
{
    return IsConfigured() ? _appLoadIdProvider->CurrentAppLoadId(*this) : std::nullopt;
}

std::optional<std::int64_t> TrackServiceJson::InitializeAppLoadId(std::string action, bool analyticsTriggered)
{
    return IsConfigured() ? _appLoadIdProvider->InitializeAppLoadId(*this, std::move(action), analyticsTriggered)
                          : std::nullopt;
}

std::optional<std::int64_t> TrackServiceJson::RefreshAppLoadId(std::string action, bool analyticsTriggered)
{
    return IsConfigured() ? _appLoadIdProvider->RefreshAppLoadId(*this, std::move(action), analyticsTriggered)
                          : std::nullopt;
}

std::optional<std::string> TrackServiceJson::CurrentVyid()
{
    // An unconfigured service is treated as one without a session, so the client is never touched
    // in that state.
    const auto session = IsConfigured() ? _serviceClient->Session() : nullptr;
    return session ? std::optional(session->Vyid().ToString()) : std::nullopt;
}

std::optional<std::string> TrackServiceJson::CurrentPlayerId()
{
    const auto session = IsConfigured() ? _serviceClient->Session() : nullptr;
    return session ? std::optional(session->PlayerId().ToString()) : std::nullopt;
}

} // namespace Corvane::Services::Track
