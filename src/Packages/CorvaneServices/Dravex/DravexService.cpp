/*
 * Posts assignment queries and event reports to the experiment service as JSON and turns the
 * replies into typed results. Both calls check their preconditions, build a body, send it through
 * the shared client and hand the reply to ReadReply, which picks between an error and the
 * per-experiment reader. The readers may throw on malformed data, because ReadReply turns that
 * into an Unknown error. Only assignments wait for authentication and retry. The error table is
 * built in the constructor and only read afterwards.
 */
#include "Packages/CorvaneServices/Dravex/DravexService.h"

#include "Packages/CorvaneServices/Common/ErrorCodeNames.h"
#include "Packages/CorvaneServices/Common/ServiceUtils.h"
#include "Packages/CorvaneServices/Common/ServicesMultiPreconditions.h"
#include "Packages/CorvaneServices/Common/ServicesPreconditions.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"

#include "Runtime/Async.h"
#include "Runtime/Strings.h"

#include <algorithm>

namespace Corvane::Services {

using Core::CollectionsUtil;
using Core::Variant;
using Core::VariantList;
using Core::VariantMap;
namespace {

constexpr std::string_view AssignmentsPath = "optimize/v3/assignments";
constexpr std::string_view EventsPath = "optimize/v3/events";

/// An error of one of the service's enumerations, from the wire code and message of a reply.
template <class TError>
Core::TypedErrorInfoPtr<TError> ReadError(const std::string& code, std::optional<std::string> message,
                                          TError unknownError)
{
    // A code without a matching member yields unknownError with a fixed text; the raw code is then
    // found only in the attached ArgumentException.
    if (const auto member = ParseWireCode<TError>(code))
        return ServiceUtils::MakeError(*member, std::move(message));
    return ServiceUtils::MakeError(unknownError, "Exception parsing error code.", nullptr,
                                   std::make_exception_ptr(ArgumentException("Unknown error code " + code)));
}

template <class TError> Core::TypedErrorInfoPtr<TError> ReadErrorObject(const VariantMap& error, TError unknownError)
{
    std::string message = CollectionsUtil::GetStringOrThrow(error, "message");
    return ReadError(CollectionsUtil::GetStringOrThrow(error, "code"), std::move(message), unknownError);
}

// Null for a missing key as well as for a value that is not an object, so an "error" member
// holding JSON null counts as no error.
const VariantMap* ObjectMember(const VariantMap& object, std::string_view key)
{
    const Variant* value = object.Find(key);
    return value ? value->AsDictionary() : nullptr;
}

DravexAssignmentResult ReadAssignment(const VariantMap& item)
{
    const std::string experiment = CollectionsUtil::GetStringOrThrow(item, "experiment");
    if (const VariantMap* error = ObjectMember(item, "error"))
        return DravexAssignmentResult(ReadErrorObject(*error, AssignmentError::Unknown));
    const std::string variant = CollectionsUtil::GetStringOrThrow(item, "variant");
    // An assignment without a variant assigns nothing: report it rather than an empty success.
    if (variant.empty())
        return DravexAssignmentResult(
            ServiceUtils::MakeError(AssignmentError::Unknown, "The assignment of " + experiment + " has no variant."));
    std::optional<std::string> payload = CollectionsUtil::FindString(item, "eventPayload");
    // DravexAssignmentResult rejects a payload that is present but empty and would then drop the
    // experiment, variant and variables too, so an empty one becomes absent here.
    if (payload && payload->empty())
        payload.reset();
    StringMap variables;
    if (const VariantMap* given = ObjectMember(item, "variables"))
        CollectionsUtil::SafeForEach<std::string>(
            *given, [&](const std::string& key, const std::string& value) { variables.Set(key, value); });
    return DravexAssignmentResult(experiment, variant, std::move(variables), std::move(payload));
}

// A missing "data" or needed member throws and so fails the whole reply, whereas an item's own
// error stays with that experiment. Items that are not objects are skipped.
AssignmentsResult ReadAssignments(const VariantMap& reply)
{
    AssignmentsResult::Map assignments;
    for (const Variant& item : CollectionsUtil::GetListOrThrow<Variant>(reply, "data")) {
        const VariantMap* object = item.AsDictionary();
        if (!object)
            continue;
        DravexAssignmentResult result = ReadAssignment(*object);
        result.PreventUncheckedError();
        // Read from the item again because an error result carries no experiment name. A repeated
        // experiment replaces the earlier entry.
        const std::string experiment = CollectionsUtil::GetStringOrThrow(*object, "experiment");
        assignments.insert_or_assign(experiment, std::move(result));
    }
    return AssignmentsResult(std::move(assignments));
}

LogEventsResult ReadEvents(const VariantMap& reply)
{
    LogEventsResult::Map events;
    for (const Variant& item : CollectionsUtil::GetListOrThrow<Variant>(reply, "data")) {
        const VariantMap* object = item.AsDictionary();
        if (!object)
            continue;
        const std::string experiment = CollectionsUtil::GetStringOrThrow(*object, "experiment");
        // Here "error" is a bare code, not an object with a message as in assignments, so
        // ReadError gets no message.
        if (CollectionsUtil::GetBoolOrThrow(*object, "success"))
            events.insert_or_assign(experiment, Core::Result<LogEventError>::Success());
        else
            events.insert_or_assign(experiment, Core::Result<LogEventError>::Error(
                                                    ReadError(CollectionsUtil::GetStringOrThrow(*object, "error"),
                                                              std::nullopt, LogEventError::Unknown)));
    }
    return LogEventsResult(std::move(events));
}

} // namespace

DravexService::DravexService(std::shared_ptr<ServiceClientBase> serviceClient,
                             std::shared_ptr<ServicesSettings> settings,
                             std::shared_ptr<Core::DeviceInfoBase> deviceInfo) : _deviceInfo(std::move(deviceInfo))
{
    Core::MultiPreconditions checks;
    checks.NotNull(serviceClient, "serviceClient");
    checks.NotNull(settings, "settings");
    // One missing argument leaves both pointers null and the error table empty; Assignments then
    // answers InternalError instead of sending. Device information may be null, and the client id
    // is then 0.
    if (!checks.IsSuccessful())
        return;
    _client = std::move(serviceClient);
    _settings = std::move(settings);
    for (const DravexServiceError error : EnumValues<DravexServiceError>())
        _errors.emplace_back(WireCode(error), error);
    // The gateway's text is searched for each code in turn: "INVALID_PAYLOAD" must not claim
    // "INVALID_PAYLOAD_ASSIGN_MULTI".
    // Equal lengths keep the ascending order of the codes' unsigned values.
    std::sort(_errors.begin(), _errors.end(), [](const auto& a, const auto& b) {
        if (a.first.size() != b.first.size())
            return a.first.size() > b.first.size();
        // All members are negative, so the unsigned order equals the signed one: -117 becomes
        // 4294967179 and comes before -1, which becomes 4294967295. The tie has to be settled
        // here, since std::sort does not keep the original order of equal elements.
        return static_cast<std::uint32_t>(a.second) < static_cast<std::uint32_t>(b.second);
    });
    // The views point into the strings of _errors, so they are made after the sort, and _errors
    // must not be changed afterwards.
    for (const auto& [code, error] : _errors)
        _errorViews.emplace_back(code, error);
}

// Falls back from the given user to the session's Vyid and then to a default one. Needs _client
// when no user is given.
std::string DravexService::VyidText(const std::optional<Vyid>& user) const
{
    if (user)
        return user->ToString();
    const auto session = _client->Session();
    return session ? session->Vyid().ToString() : Vyid().ToString();
}

int DravexService::ClientIdNumber() const
{
    return _deviceInfo ? _deviceInfo->ClientId().Value() : 0;
}

// The first callback reads a reply object and the second wraps an error; both return R, so callers
// get one type whatever went wrong.
template <class R>
R DravexService::ReadReply(const ServiceJsonResult& reply, const std::function<R(const VariantMap&)>& read) const
{
    return ServiceUtils::ExtractResponse<R, VariantMap, DravexServiceError>(
        reply, _errorViews, DravexServiceError::Unknown, DravexServiceError::ImplementationError,
        [&](const VariantMap& object) -> R {
            try {
                // A delivered reply can still carry an "error" object, which takes precedence over
                // any data beside it.
                if (const VariantMap* error = ObjectMember(object, "error"))
                    return R(ReadErrorObject(*error, DravexServiceError::Unknown));
                return read(object);
            } catch (...) {
                return R(ServiceUtils::MakeError(DravexServiceError::Unknown, "Unexpected response.", nullptr,
                                                 std::current_exception()));
            }
        },
        [](Core::TypedErrorInfoPtr<DravexServiceError> error) { return R(std::move(error)); });
}

Task<AssignmentsResult> DravexService::Assignments(DravexAssignmentsQuery query)
{
    Core::MultiPreconditions checks;
    checks.NotNull(_client, "serviceClient");
    if (!checks.IsSuccessful())
        co_return AssignmentsResult(ServiceUtils::MakeError(DravexServiceError::InternalError, checks.ErrorMessage()));
    // Either kind of authentication is enough, so the first of the two waits to finish ends the
    // pause. Nothing is awaited when one is already there.
    if (!_client->HasUserAuth() && !_client->HasInternalAuth()) {
        const Task<> ready = _client->WaitForReady();
        const Task<> internal = _client->WaitForReadyInternalAuth();
        co_await WhenAny(std::vector<Task<>>{ready, internal});
    }
    // The outcome of the wait is not read, so authentication is checked here before anything is
    // sent.
    if (const auto auth = ServicesPreconditions::HasUserOrInternalAuth(_client.get(), query.User); !auth)
        co_return AssignmentsResult(
            ServiceUtils::MakeError(DravexServiceError::InternalError, auth.ErrorMessage().value_or("")));
    // The caller's app id wins; if the settings have none either, the body carries a null "appId".
    if (!query.AppId && _settings)
        query.AppId = _settings->CorvaneAppId();
    co_return co_await SendAssignments(std::move(query));
}

Task<AssignmentsResult> DravexService::SendAssignments(DravexAssignmentsQuery query)
{
    VariantList assignments;
    // Empty names are dropped. If none remain, the request still goes out with an empty list.
    for (const std::string& experiment : query.Experiments)
        if (Core::Preconditions::NotNullOrEmpty(experiment, "!string.IsNullOrEmpty(experiment)"))
            assignments.push_back(VariantMap{{"experiment", experiment}});
    VariantMap body;
    body.Set("appId", query.AppId ? Variant(*query.AppId) : Variant());
    body.Set("clientId", ClientIdNumber());
    body.Set("debug", false);
    body.Set("vyid", VyidText(query.User));
    body.Set("assignments", std::move(assignments));
    body.Set("environment", WireName(query.Environment));
    body.Set("includeGamewideExperiments", query.IncludeGamewideExperiments);
    // Missing attributes are sent as an explicit null, while the optional members below are left
    // out when absent.
    if (query.Attributes) {
        VariantMap attributes;
        for (const auto& [key, value] : *query.Attributes)
            attributes.Set(key, value);
        body.Set("attributes", std::move(attributes));
    } else
        body.Set("attributes", nullptr);
    // Tests whether the option is given, not its value: false is sent as false, and only an absent
    // option is omitted.
    if (query.IncludeEventPayload)
        body.Set("includeEventPayload", *query.IncludeEventPayload);
    if (query.Snid)
        body.Set("snId", query.Snid->Value());
    if (query.UserId && !query.UserId->empty())
        body.Set("userId", *query.UserId);
    if (query.ClientIp && !query.ClientIp->empty())
        body.Set("client-ip", *query.ClientIp);

    TimeSpan delay = RetryInitialDelay;
    // The pause doubles up to the limit: with MaxRetries 5 and a timeout each time, the pauses are
    // 2, 4, 8, 10 and 10 seconds, 34 in all, between six requests. With MaxRetries 0 the first
    // reply is final.
    for (int attempt = 0;; ++attempt) {
        const ServiceJsonResult reply = co_await ServiceUtils::CallbackDisposeRequestOnSuccess(
            _client->RequestJson(std::string(AssignmentsPath), Core::WebMethod::Post, {.Params = body}));
        // Only a transport timeout is repeated; another error, or a timeout with no retries left,
        // goes to ReadReply. The body is not moved into the request above, since a later attempt
        // may need it.
        if (!reply.PeekSuccessful() && reply.Error() == TransportError::Timeout && attempt < query.MaxRetries) {
            co_await Core::TaskUtil::Delay(delay, {}, _settings ? _settings->ThreadDispatcher() : nullptr);
            delay = std::min(delay * RetryMultiplier, RetryMaxDelay);
            continue;
        }
        co_return ReadReply<AssignmentsResult>(reply, &ReadAssignments);
    }
}

// Unlike Assignments, this does not wait for authentication: when the check fails, the caller gets
// InternalError at once. The request is sent a single time, whatever its outcome.
Task<LogEventsResult> DravexService::LogEvents(std::vector<std::optional<DravexEvent>> events, std::optional<Vyid> user,
                                               DravexEnvironment environment, std::optional<std::string> clientIp)
{
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get(), user);
    if (!checks.IsSuccessful())
        co_return LogEventsResult(ServiceUtils::MakeError(DravexServiceError::InternalError, checks.ErrorMessage()));
    VariantList list;
    for (const auto& event : events) {
        // Absent events are skipped, and the request goes out even if the list ends up empty.
        if (!Core::Preconditions::NotNullStruct(event, "dravexEvent"))
            continue;
        VariantMap attributes;
        for (const auto& [key, value] : event->Attributes)
            attributes.Set(key, value);
        list.push_back(VariantMap{{"experiment", event->Experiment},
                                  {"type", Runtime::ToLower(EnumName(event->Type))},
                                  {"eventPayload", event->Payload},
                                  {"attributes", std::move(attributes)}});
    }
    VariantMap body;
    body.Set("appId", _settings && _settings->CorvaneAppId() ? Variant(*_settings->CorvaneAppId()) : Variant());
    body.Set("clientId", ClientIdNumber());
    body.Set("debug", false);
    body.Set("vyid", VyidText(user));
    body.Set("environment", WireName(environment));
    body.Set("events", std::move(list));
    if (clientIp && !clientIp->empty())
        body.Set("client-ip", *clientIp);
    const ServiceJsonResult reply = co_await ServiceUtils::CallbackDisposeRequestOnSuccess(
        _client->RequestJson(std::string(EventsPath), Core::WebMethod::Post, {.Params = std::move(body)}));
    co_return ReadReply<LogEventsResult>(reply, &ReadEvents);
}

} // namespace Corvane::Services
