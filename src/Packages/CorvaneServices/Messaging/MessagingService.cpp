/*
 * Implements the messaging client: push, e-mail and app-to-user sends, contacts, opt-in status,
 * consent, campaigns and in-app messages. A public call first collects its preconditions and, if
 * one fails, answers with PreconditionFailure without sending a request. Otherwise it builds a
 * path from the app id, the channel and a user id, sends JSON through the service client, and
 * turns the reply into a typed result. Sends share the Send and SendBatch templates, and the two
 * opt-in queries share ReadOptIn with a reader function for each reply format. The object's state
 * is the client, its settings and the device info, all set in the constructor.
 */
#include "Packages/CorvaneServices/Messaging/MessagingService.h"

#include "Packages/CorvaneServices/Common/PercentEncoding.h"
#include "Packages/CorvaneServices/Common/ServiceUtils.h"
#include "Packages/CorvaneServices/Common/ServicesMultiPreconditions.h"
#include "Packages/CorvaneServices/Messaging/MessagingServiceBase.h"

#include "Packages/CorvaneCore/Collections/CollectionsUtil.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Text/ConvertInvariant.h"

#include "Runtime/Exception.h"

#include <algorithm>

namespace Corvane::Services {

using Core::Result;
using Core::Variant;
using Core::VariantMap;
namespace {

// The answer is a task that is already complete, so a refused call looks to its caller like any
// other call and costs no request.
template <class TError> Task<Result<TError>> Refused(const Core::MultiPreconditions& checks)
{
    return Task<Result<TError>>::FromResult(Result<TError>::Error(TError::PreconditionFailure, checks.ErrorMessage()));
}

// Gives null instead of throwing, for readers that report a failure text of their own or treat the
// object as optional.
const VariantMap* ObjectOf(const VariantMap& object, std::string_view key)
{
    const Variant* value = object.Find(key);
    return value ? value->AsDictionary() : nullptr;
}

// Empty for a missing key and for a value that is not an integer; the opt-in readers turn this
// into a failure for each flag they require.
std::optional<std::int64_t> IntOf(const VariantMap& object, std::string_view key)
{
    const Variant* value = object.Find(key);
    return value && value->AsInteger() ? std::optional(*value->AsInteger()) : std::nullopt;
}

/// What both opt-in replies share: the data object and the global opt-out, which decides alone when it is set.
struct OptInHead
{
    // Points into the reply that was read, so the reply must outlive this struct. It is null
    // exactly when Failure is set.
    const VariantMap* Data = nullptr;
    bool GloballyOptedOut = false;
    std::optional<std::string> Failure;
};

// Checks from the outside in, so the failure text names the first level that is missing. A head
// without Failure has both a data object and a readable global flag.
OptInHead ReadOptInHead(const VariantMap& reply)
{
    const VariantMap* data = ObjectOf(reply, "data");
    if (!data)
        return {.Failure = "unable to parse data"};
    const VariantMap* global = ObjectOf(*data, "global");
    if (!global)
        return {.Failure = "unable to parse global"};
    const auto globalOptOut = IntOf(*global, "opt_out");
    if (!globalOptOut)
        return {.Failure = "unable to parse opt_out inside global"};
    // Only the value 1 means opted out; 0 and every other integer count as not opted out.
    return {.Data = data, .GloballyOptedOut = *globalOptOut == 1};
}

} // namespace

// With a null client the constructor returns early and leaves both _client and _settings null,
// although the device info is already stored. The settings are fetched from the client once, here.
MessagingService::MessagingService(std::shared_ptr<ServiceClientBase> serviceClient,
                                   std::shared_ptr<Core::DeviceInfoBase> deviceInfo) :
    _deviceInfo(std::move(deviceInfo))
{
    if (!Core::Preconditions::NotNull(serviceClient, "serviceClient"))
        return;
    _client = std::move(serviceClient);
    _settings = _client->Settings();
}

// Empty when there are no settings or the settings have no app id. The opt-in readers also use
// this value to find the app's entry in a reply.
std::string MessagingService::AppId() const
{
    return _settings ? _settings->CorvaneAppId().value_or("") : std::string();
}

std::string MessagingService::EmailPath() const
{
    return "messaging/v1/app/" + AppId() + "/channel/" + std::string(EmailChannel);
}

// With the app id 42 and the channel "iam" this gives "messaging/v1/app/42/channel/iam", with no
// slash at the end, so callers add "/id/..." themselves.
std::string MessagingService::ChannelPath(std::string_view channel) const
{
    return "messaging/v1/app/" + AppId() + "/channel/" + std::string(channel);
}

// An explicit target wins, then the session's id, then a default-constructed Vyid. The session is
// read through _client without a test for null, so callers run their precondition checks before
// they build a path.
std::string MessagingService::VyidText(const std::optional<Vyid>& target) const
{
    if (target)
        return target->ToString();
    const auto session = _client->Session();
    return session ? session->Vyid().ToString() : Vyid().ToString();
}

// Follows the same order as VyidText but gives the player id, which the opt-in paths use where the
// contact paths use the Vyid.
std::string MessagingService::PlayerIdText(const std::optional<Pid>& target) const
{
    if (target)
        return target->ToString();
    const auto session = _client->Session();
    return session ? session->PlayerId().ToString() : Pid().ToString();
}

// The list names "@" and "+", common in e-mail addresses, besides the four marks that
// GetCampaignStatus passes for a query value. A slash is not in it, because a slash would start a
// new path segment.
std::string MessagingService::EncodePathSegment(std::string_view text)
{
    return PercentEncode(text, "-._~@+");
}

Task<Result<SavePushNotificationContactError>>
MessagingService::SavePushNotificationContact(PushNotificationPlatform platform, std::string productId,
                                              std::string token, std::string locale, std::optional<Vyid> appAuthTarget)
{
    using E = SavePushNotificationContactError;
    // The checks are collected and the verdict is asked for once, after the last of them. The body
    // and the path are built only after that, because they rely on what was checked.
    Core::MultiPreconditions checks;
    checks.True(platform != PushNotificationPlatform::Unknown, "Unknown push notification platform");
    checks.NotNullOrEmpty(productId, "productId");
    checks.NotNullOrEmpty(token, "token");
    checks.NotNullOrEmpty(locale, "locale");
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get(), appAuthTarget);
    if (!checks.IsSuccessful())
        return Refused<E>(checks);
    // Without device info the client id is sent as 0. The Unknown platform has been refused above,
    // so it cannot reach WireName.
    const VariantMap body{{"client_id", _deviceInfo ? _deviceInfo->ClientId().Value() : 0},
                          {"platform", WireName(platform).value_or("")},
                          {"product_id", productId},
                          {"token", token},
                          {"locale", locale}};
    return ServiceUtils::CheckIfResponseSuccessful(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            _client->RequestJson(ChannelPath(PushNotificationChannel) + "/id/" + VyidText(appAuthTarget),
                                 Core::WebMethod::Put, {.Params = body})),
        E::Unknown, E::InternalError);
}

// The id in the path and the id in the authorisation check come from the same argument, so the
// check covers the contact that is really asked for. Without an argument the path uses the
// session's id.
Task<Result<EmailContact, GetEmailContactError>> MessagingService::GetEmailContact(std::optional<Vyid> appAuthVyid)
{
    using E = GetEmailContactError;
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get(), appAuthVyid);
    if (!checks.IsSuccessful())
        return Task<Result<EmailContact, E>>::FromResult(
            Result<EmailContact, E>::Error(E::PreconditionFailure, checks.ErrorMessage()));
    return ServiceUtils::ExtractResponse<EmailContact, E, VariantMap>(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            _client->RequestJson(EmailPath() + "/id/" + VyidText(appAuthVyid), Core::WebMethod::Get)),
        E::Unknown, E::InternalError, [](const VariantMap& reply) {
            // All three fields are required: a missing one throws out of the reader, and no
            // half-filled contact is returned.
            const VariantMap& data = Core::CollectionsUtil::GetDictionaryOrThrow(reply, "data");
            return EmailContact{Vyid(Core::CollectionsUtil::GetLongOrThrow(data, "vyid")),
                                Core::CollectionsUtil::GetStringOrThrow(data, "email"),
                                Core::CollectionsUtil::GetStringOrThrow(data, "locale")};
        });
}

// Creates or updates with a Put, and the locale is the whole body; the user is named by the path
// alone.
Task<Result<IamContact, IamApiError>> MessagingService::SaveIamContact(std::string locale,
                                                                       std::optional<Vyid> appAuthVyid)
{
    using E = IamApiError;
    Core::MultiPreconditions checks;
    checks.NotNullOrEmpty(locale, "locale");
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get(), appAuthVyid);
    if (!checks.IsSuccessful())
        return Task<Result<IamContact, E>>::FromResult(
            Result<IamContact, E>::Error(E::PreconditionFailure, checks.ErrorMessage()));
    return ServiceUtils::ExtractResponse<IamContact, E, VariantMap>(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            _client->RequestJson(ChannelPath("iam") + "/id/" + VyidText(appAuthVyid), Core::WebMethod::Put,
                                 {.Params = VariantMap{{"locale", locale}}})),
        E::Unknown, E::InternalError, [](const VariantMap& reply) {
            // The reply must hold both the numeric "vyid" and the text "id"; either one missing
            // throws, as in GetEmailContact.
            const VariantMap& data = Core::CollectionsUtil::GetDictionaryOrThrow(reply, "data");
            return IamContact{Vyid(Core::CollectionsUtil::GetLongOrThrow(data, "vyid")),
                              Core::CollectionsUtil::GetStringOrThrow(data, "id")};
        });
}

// Shared by the single push, e-mail and app-to-user sends, which differ only in channel, parameter
// type and error type. TError must offer PreconditionFailure, Unknown and InternalError, and
// TParameters a ToDictionary that takes an optional recipient.
template <class TError, class TParameters>
Task<Result<TError>> MessagingService::Send(std::string_view channel, Pid recipient, const TParameters& parameters)
{
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get());
    checks.NotNullOrEmpty(std::string(channel), "channel");
    if (!checks.IsSuccessful())
        return Refused<TError>(checks);
    // The recipient stands in the path, so ToDictionary gets std::nullopt; in a batch the path
    // names nobody and each dictionary is given its recipient.
    return ServiceUtils::CheckIfResponseSuccessful(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            _client->RequestJson(ChannelPath(channel) + "/id/" + recipient.ToString() + "/send", Core::WebMethod::Post,
                                 {.Params = parameters.ToDictionary(std::nullopt)})),
        TError::Unknown, TError::InternalError);
}

// Gives one result per element, in the order of the reply. Elements with status codes 0 and 5
// become a success followed by an error that carries the second element's own error info.
template <class TItemError> std::vector<Result<TItemError>> MessagingService::ReadBatch(const VariantMap& reply)
{
    const Core::VariantList* data = Core::CollectionsUtil::GetList(reply, "data");
    // Throwing here, and for a malformed element below, fails the batch as a whole. Skipping an
    // element instead would shift the later results away from their places.
    if (!data)
        throw Exception("The batch reply has no list of results.");
    std::vector<Result<TItemError>> results;
    results.reserve(data->size());
    for (const Variant& item : *data) {
        const VariantMap* element = item.AsDictionary();
        if (!element)
            throw Exception("A batch result is not an object.");
        // A missing "status_code" throws and is not taken for success.
        if (Core::CollectionsUtil::GetIntOrThrow(*element, "status_code") == 0)
            results.push_back(Result<TItemError>::Success());
        else
            results.push_back(Result<TItemError>::Error(ServiceUtils::GetErrorInfo(*element, TItemError::Unknown)));
    }
    return results;
}

// The common end of both batch forms: it takes finished request objects, sends them in one call
// and lets ReadBatch split the reply. The result has two error levels, TBatchError for the call as
// a whole and TItemError for a single message.
template <class TItemError, class TBatchError>
Task<BatchSendResult<TItemError, TBatchError>> MessagingService::SendBatch(std::string_view channel,
                                                                           Core::VariantList requests)
{
    using Out = BatchSendResult<TItemError, TBatchError>;
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get());
    checks.NotNullOrEmpty(std::string(channel), "channel");
    if (!checks.IsSuccessful())
        return Task<Out>::FromResult(Out::Error(TBatchError::PreconditionFailure, checks.ErrorMessage()));
    // The body is a JSON array, which the body parameters cannot carry: it goes as text.
    return ServiceUtils::ExtractResponse<std::vector<Result<TItemError>>, TBatchError, VariantMap>(
        _client->RequestJson(ChannelPath(channel) + "/batchsend", Core::WebMethod::Post,
                             {.Text = Core::Json::Serialize(Variant(std::move(requests)))}),
        TBatchError::Unknown, TBatchError::InternalError, &ReadBatch<TItemError>);
}

// Every recipient gets the same parameters, so the list holds one object per recipient that
// differs by the recipient passed in. The channel and the authorisation are checked afterwards, in
// the overload that sends.
template <class TItemError, class TBatchError, class TParameters>
Task<BatchSendResult<TItemError, TBatchError>>
MessagingService::SendBatch(std::string_view channel, const std::vector<Pid>& recipients, const TParameters& parameters)
{
    Core::VariantList requests;
    for (const Pid& recipient : recipients)
        requests.emplace_back(parameters.ToDictionary(recipient));
    return SendBatch<TItemError, TBatchError>(channel, std::move(requests));
}

// Here each recipient brings parameters of its own. The order of the pairs is the order of the
// request array, and a recipient that occurs twice gives two requests.
template <class TItemError, class TBatchError, class TParameters>
Task<BatchSendResult<TItemError, TBatchError>>
MessagingService::SendBatch(std::string_view channel, const std::vector<std::pair<Pid, TParameters>>& batchParameters)
{
    Core::VariantList requests;
    for (const auto& [recipient, parameters] : batchParameters)
        requests.emplace_back(parameters.ToDictionary(recipient));
    return SendBatch<TItemError, TBatchError>(channel, std::move(requests));
}

// The parameter type is deduced from the argument and the error type is given by hand, so that a
// failure is reported in this method's own enum.
Task<Result<SendPushNotificationError>> MessagingService::SendPushNotification(Pid recipient,
                                                                               PushNotificationParameters parameters)
{
    return Send<SendPushNotificationError>(PushNotificationChannel, recipient, parameters);
}

// Picks the overload for a plain recipient list, where one set of parameters serves all; the
// vector's element type decides between the two forms.
Task<BatchSendResult<SendPushNotificationError, SendBatchPushNotificationError>>
MessagingService::SendBatchPushNotification(std::vector<Pid> recipients, PushNotificationParameters parameters)
{
    return SendBatch<SendPushNotificationError, SendBatchPushNotificationError>(PushNotificationChannel, recipients,
                                                                                parameters);
}

Task<BatchSendResult<SendPushNotificationError, SendBatchPushNotificationError>>
MessagingService::SendBatchPushNotification(std::vector<std::pair<Pid, PushNotificationParameters>> batchParameters)
{
    return SendBatch<SendPushNotificationError, SendBatchPushNotificationError>(PushNotificationChannel,
                                                                                batchParameters);
}

// Differs from the push send in channel and error type, and takes the basic parameters that the
// app-to-user sends use as well.
Task<Result<SendEmailError>> MessagingService::SendEmail(Pid recipient, BasicNotificationParameters parameters)
{
    return Send<SendEmailError>(EmailChannel, recipient, parameters);
}

Task<BatchSendResult<SendEmailError, SendBatchEmailError>>
MessagingService::SendBatchEmail(std::vector<Pid> recipients, BasicNotificationParameters parameters)
{
    return SendBatch<SendEmailError, SendBatchEmailError>(EmailChannel, recipients, parameters);
}

Task<BatchSendResult<SendEmailError, SendBatchEmailError>>
MessagingService::SendBatchEmail(std::vector<std::pair<Pid, BasicNotificationParameters>> batchParameters)
{
    return SendBatch<SendEmailError, SendBatchEmailError>(EmailChannel, batchParameters);
}

Task<Result<SendA2UError>> MessagingService::SendA2U(Pid recipient, BasicNotificationParameters parameters)
{
    return Send<SendA2UError>(AppToUserChannel, recipient, parameters);
}

// The item errors have the same type as those of SendA2U, so a caller can handle one failed
// message alike after a single send and after a batch.
Task<BatchSendResult<SendA2UError, SendBatchA2UError>>
MessagingService::SendBatchA2U(std::vector<Pid> recipients, BasicNotificationParameters parameters)
{
    return SendBatch<SendA2UError, SendBatchA2UError>(AppToUserChannel, recipients, parameters);
}

Task<BatchSendResult<SendA2UError, SendBatchA2UError>>
MessagingService::SendBatchA2U(std::vector<std::pair<Pid, BasicNotificationParameters>> batchParameters)
{
    return SendBatch<SendA2UError, SendBatchA2UError>(AppToUserChannel, batchParameters);
}

Task<Result<OptInStatusError>> MessagingService::SetOptInStatus(bool optIn, OptOutStatusInputType type,
                                                                std::optional<Pid> appAuthPid)
{
    using E = OptInStatusError;
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get(), appAuthPid);
    if (!checks.IsSuccessful())
        return Refused<E>(checks);
    // The service stores opt-outs, so the flag is inverted: optIn true sends 0 for this app and
    // optIn false sends 1. ToDictionary gets the same inversion as a boolean, and the two must
    // stay in step.
    const OptOutStatusParams body{{{AppId(), optIn ? 0 : 1}}, type};
    return ServiceUtils::CheckIfResponseSuccessful(ServiceUtils::CallbackDisposeRequestOnSuccess(_client->RequestJson(
                                                       EmailPath() + "/id/" + PlayerIdText(appAuthPid) + "/optouts",
                                                       Core::WebMethod::Post, {.Params = body.ToDictionary(!optIn)})),
                                                   E::Unknown, E::InternalError);
}

// Does the checks, the request and the status handling for both opt-in queries, and leaves the
// reply format to the reader function. It is a coroutine and calls AppId() after the wait, so the
// service must stay alive until the task ends. The suffix is only a view; both callers pass a
// literal.
template <class TResult>
Task<Result<TResult, OptInStatusError>> MessagingService::ReadOptIn(std::optional<Pid> appAuthPid,
                                                                    std::string_view suffix, OptInReader<TResult> read)
{
    using E = OptInStatusError;
    using Out = Result<TResult, E>;
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get(), appAuthPid);
    if (!checks.IsSuccessful())
        co_return Out::Error(E::PreconditionFailure);
    const ServiceJsonResult reply = co_await ServiceUtils::CallbackDisposeRequestOnSuccess(_client->RequestJson(
        EmailPath() + "/id/" + PlayerIdText(appAuthPid) + std::string(suffix), Core::WebMethod::Get));
    // A request that failed has no reply to look into, so this test must come before
    // ResponseValue() is used. The error info of the request is handed on.
    if (!reply.PeekSuccessful())
        co_return Out::Error(E::InternalError, std::nullopt, reply.ErrorInfo());
    // A request can succeed and still carry an error status in its body. Whatever kind CheckStatus
    // finds, the caller sees InternalError with the status message.
    if (const auto status = ServiceUtils::CheckStatus(reply.ResponseValue(), E::Unknown, E::InternalError);
        !status.IsSuccessful())
        co_return Out::Error(E::InternalError, status.ErrorInfo()->Message());
    co_return read(reply.ResponseValue(), AppId());
}

// The suffix and the reader belong together: "/optouts" answers with a list of apps, which
// ReadOptInV2 could not read.
Task<Result<OptInStatusResult, OptInStatusError>> MessagingService::GetOptInStatus(std::optional<Pid> appAuthPid)
{
    return ReadOptIn<OptInStatusResult>(appAuthPid, "/optouts", &ReadOptInV1);
}

// Message id 0 is accepted, but a view count must be at least 1. The time is compared with this
// device's clock, so even a time slightly ahead of it is refused.
Task<Result<IamApiError>> MessagingService::UpdateIamMetadata(int messageId, bool isGlobal, int viewCount,
                                                              DateTime lastViewedTimeStampUtc)
{
    using E = IamApiError;
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get());
    checks.True(messageId >= 0, "messageId >= 0");
    checks.True(viewCount > 0, "viewCount > 0");
    checks.True(lastViewedTimeStampUtc <= DateTime::UtcNow(), "lastViewedTimeStampUtc <= UtcNow");
    if (!checks.IsSuccessful())
        return Refused<E>(checks);
    // The "Z" in the pattern is quoted text and nothing is converted here, so the caller must pass
    // a time that is already UTC. The format stops at whole seconds, as in 2025-01-02T03:04:05Z,
    // and drops any fraction.
    const VariantMap body{{"global", isGlobal},
                          {"count", viewCount},
                          {"lastread", lastViewedTimeStampUtc.ToString("yyyy'-'MM'-'dd'T'HH':'mm':'ss'Z'")}};
    return ServiceUtils::CheckIfResponseSuccessful(
        ServiceUtils::CallbackDisposeRequestOnSuccess(_client->RequestJson(
            ChannelPath("iam") + "/id/" + VyidText(std::nullopt) + "/message/" + std::to_string(messageId) + "/meta",
            Core::WebMethod::Put, {.Params = body})),
        E::Unknown, E::InternalError);
}

// Takes no target: the query is for the session's own user.
Task<Result<GetEmailVerificationStatusResponse, GetEmailVerificationStatusError>>
MessagingService::GetEmailVerificationStatus()
{
    using E = GetEmailVerificationStatusError;
    using Out = Result<GetEmailVerificationStatusResponse, E>;
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get());
    if (!checks.IsSuccessful())
        return Task<Out>::FromResult(Out::Error(E::PreconditionFailure, checks.ErrorMessage()));
    return ServiceUtils::ExtractResponse<GetEmailVerificationStatusResponse, E, VariantMap>(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            _client->RequestJson(EmailPath() + "/id/" + VyidText(std::nullopt) + "/verify", Core::WebMethod::Get)),
        E::Unknown, E::InternalError, [](const VariantMap& reply) {
            // "new_email" alone is optional and stays empty when absent; a reply without one of
            // the other three fields throws.
            const VariantMap& data = Core::CollectionsUtil::GetDictionaryOrThrow(reply, "data");
            return GetEmailVerificationStatusResponse{
                Core::CollectionsUtil::GetBoolOrThrow(data, "verified"),
                Core::CollectionsUtil::GetStringOrThrow(data, "email"),
                Core::CollectionsUtil::GetBoolOrThrow(data, "verification_in_progress"),
                Core::CollectionsUtil::FindString(data, "new_email")};
        });
}

// The path names the session's user and the body names the kind of mail, so no address is passed
// in.
Task<Result<ResendEmailError>> MessagingService::ResendEmail()
{
    using E = ResendEmailError;
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get());
    if (!checks.IsSuccessful())
        return Refused<E>(checks);
    return ServiceUtils::CheckIfResponseSuccessful(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            _client->RequestJson(EmailPath() + "/id/" + VyidText(std::nullopt) + "/resend", Core::WebMethod::Post,
                                 {.Params = VariantMap{{"event", "emailverification"}}})),
        E::Unknown, E::InternalError);
}

// Writes the session user's e-mail contact. The optional arguments go into the body only when
// given, which lets the service tell "not stated" from a stated value.
Task<Result<SaveEmailContactError>> MessagingService::SaveEmailContact(std::string emailAddress, std::string locale,
                                                                       std::optional<bool> optedIn,
                                                                       std::optional<std::string> ipAddress,
                                                                       std::optional<CategoryOptouts> categoryOptouts)
{
    using E = SaveEmailContactError;
    Core::MultiPreconditions checks;
    checks.NotNullOrEmpty(emailAddress, "emailAddress");
    checks.NotNullOrEmpty(locale, "locale");
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get(), std::optional<Vyid>());
    if (!checks.IsSuccessful())
        return Refused<E>(checks);
    VariantMap body{{"email", emailAddress}, {"locale", locale}};
    // The opt-in has three states: true sends "opt_out" 0, false sends 1, and unset sends no key
    // at all. The categories depend on it and are sent only together with "opt_out".
    if (optedIn) {
        body.Set("opt_out", *optedIn ? 0 : 1);
        if (categoryOptouts)
            body.Set("categories", categoryOptouts->ToDictionary());
    }
    if (ipAddress)
        body.Set("player_ip", *ipAddress);
    const auto session = _client->Session();
    const std::string vyid = session ? session->Vyid().ToString() : Vyid().ToString();
    return ServiceUtils::CheckIfResponseSuccessful(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            _client->RequestJson(EmailPath() + "/id/" + vyid, Core::WebMethod::Put, {.Params = std::move(body)})),
        E::Unknown, E::InternalError);
}

// Asks the service whether to show the consent prompt. The texts are taken by value because this
// is a coroutine, whose frame then owns them.
Task<Result<ShowOptInConsentResult, ShowOptInConsentError>>
MessagingService::ShouldShowConsentPrompt(std::string emailAddress, std::optional<std::string> ipAddress,
                                          bool checkForDoubleOptIn)
{
    using E = ShowOptInConsentError;
    using Out = Result<ShowOptInConsentResult, E>;
    Core::MultiPreconditions checks;
    checks.NotNullOrEmpty(emailAddress, "emailAddress");
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get());
    if (!checks.IsSuccessful())
        co_return Out::Error(E::PreconditionFailure, checks.ErrorMessage());
    VariantMap body{{"email", emailAddress}};
    if (ipAddress)
        body.Set("player_ip", *ipAddress);
    // The flag selects the endpoint and nothing else: the body is the same, and both replies go
    // through the same reading below.
    const ServiceJsonResult reply = co_await ServiceUtils::CallbackDisposeRequestOnSuccess(
        _client->RequestJson(EmailPath() + (checkForDoubleOptIn ? "/consent_v2" : "/consent"), Core::WebMethod::Post,
                             {.Params = std::move(body)}));
    // The order matters: first whether the request worked, then the status inside the reply, then
    // the fields. Reading the fields first would report an error reply as a missing "data" object.
    if (!reply.PeekSuccessful())
        co_return Out::Error(E::InternalError, std::nullopt, reply.ErrorInfo());
    if (const auto status = ServiceUtils::CheckStatus(reply.ResponseValue(), E::Unknown, E::InternalError);
        !status.IsSuccessful())
        co_return Out::Error(E::InternalError, status.ErrorInfo()->Message());
    const VariantMap* data = ObjectOf(reply.ResponseValue(), "data");
    if (!data)
        co_return Out::Error(E::InternalError, "unable to parse data");
    // The answer must be stated by the service; a missing "ask_consent" is an error and is not
    // read as "do not ask".
    const auto askConsent = Core::CollectionsUtil::GetNullableBool(*data, "ask_consent");
    if (!askConsent)
        co_return Out::Error(E::InternalError, "unable to get ask_consent");
    // Unlike the other two fields this one may be missing and then counts as false, so a reply
    // that does not know the double opt-in is still accepted.
    const bool askDouble = Core::CollectionsUtil::GetNullableBool(*data, "ask_double_consent").value_or(false);
    const auto reason = Core::CollectionsUtil::FindString(*data, "reason");
    if (!reason)
        co_return Out::Error(E::InternalError, "unable to get reason");
    co_return Out::Success(ShowOptInConsentResult{*askConsent, *reason, askDouble});
}

// Sent without a body: the path holds both the address and the action.
Task<Result<SetConsentBackoffError>> MessagingService::SetConsentBackoff(std::string emailAddress)
{
    using E = SetConsentBackoffError;
    Core::MultiPreconditions checks;
    checks.NotNullOrEmpty(emailAddress, "emailAddress");
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get());
    if (!checks.IsSuccessful())
        return Refused<E>(checks);
    // The address is one path segment, whatever it holds.
    return ServiceUtils::CheckIfResponseSuccessful(
        ServiceUtils::CallbackDisposeRequestOnSuccess(_client->RequestJson(
            EmailPath() + "/address/" + EncodePathSegment(emailAddress) + "/backoff", Core::WebMethod::Post)),
        E::Unknown, E::InternalError);
}

// Works like SetOptInStatus on the newer endpoint and adds opt-outs by category. The categories
// are moved into the body, so the argument must not be used after that.
Task<Result<OptInStatusError>> MessagingService::SetOptInStatusV2(bool optIn, OptOutStatusInputType type,
                                                                  std::optional<Pid> appAuthPid,
                                                                  std::optional<CategoryOptouts> categoryOptouts)
{
    using E = OptInStatusError;
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get(), appAuthPid);
    if (!checks.IsSuccessful())
        return Refused<E>(checks);
    // The second value is the opt-out, hence the negation: optIn true is passed as false.
    const OptOutStatusV2Params body{AppId(), !optIn, std::move(categoryOptouts), type};
    return ServiceUtils::CheckIfResponseSuccessful(ServiceUtils::CallbackDisposeRequestOnSuccess(_client->RequestJson(
                                                       EmailPath() + "/id/" + PlayerIdText(appAuthPid) + "/optouts_v2",
                                                       Core::WebMethod::Post, {.Params = body.ToDictionary()})),
                                                   E::Unknown, E::InternalError);
}

Task<Result<OptInStatusV2Result, OptInStatusError>> MessagingService::GetOptInStatusV2(std::optional<Pid> appAuthPid)
{
    return ReadOptIn<OptInStatusV2Result>(appAuthPid, "/optouts_v2", &ReadOptInV2);
}

// Reads the newer format, in which "apps" is an object with the app ids as keys, so the entry is
// found by lookup and the other apps' entries are not examined. The result holds the opt-in, the
// opposite of the flags in the reply.
Result<OptInStatusV2Result, OptInStatusError> MessagingService::ReadOptInV2(const VariantMap& reply,
                                                                            const std::string& appId)
{
    using Out = Result<OptInStatusV2Result, OptInStatusError>;
    const auto fail = [](std::string message) {
        return Out::Error(OptInStatusError::InternalError, std::move(message));
    };
    const OptInHead head = ReadOptInHead(reply);
    if (head.Failure)
        return fail(*head.Failure);
    const VariantMap* data = head.Data;
    // A global opt-out ends the reading before "apps" is touched, so such a reply succeeds even
    // when it has no entry for this app.
    if (head.GloballyOptedOut)
        return Out::Success(OptInStatusV2Result{false, std::nullopt});
    const VariantMap* apps = ObjectOf(*data, "apps");
    if (!apps)
        return fail("unable to parse dictionary of apps");
    const VariantMap* app = ObjectOf(*apps, appId);
    if (!app)
        return fail("Didn't find app_id : " + appId + " in the response.");
    // The flag is required once the app's entry exists; a missing one is a failure and not a
    // silent opt-in.
    const auto optOut = IntOf(*app, "opt_out");
    if (!optOut)
        return fail("unable to parse appOptOut");
    std::optional<CategoryOptouts> category;
    // Categories are optional. Without the object the whole value stays empty; with it, each
    // category that is absent or not an integer is empty on its own, which differs from a stated
    // 0.
    if (const VariantMap* categories = ObjectOf(*app, "categories")) {
        const auto number = [&](std::string_view key) {
            const auto value = IntOf(*categories, key);
            return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
        };
        category = CategoryOptouts{number("marketing"), number("vip")};
    }
    // An "opt_out" of 1 gives false, and any other integer gives true, the same reading as for the
    // global flag.
    return Out::Success(OptInStatusV2Result{*optOut != 1, category});
}

// Reads the older format, in which "apps" is a list of objects that each carry an "app_id", so
// this app's entry has to be searched for.
Result<OptInStatusResult, OptInStatusError> MessagingService::ReadOptInV1(const VariantMap& reply,
                                                                          const std::string& appId)
{
    using Out = Result<OptInStatusResult, OptInStatusError>;
    const auto fail = [](std::string message) {
        return Out::Error(OptInStatusError::InternalError, std::move(message));
    };
    const OptInHead head = ReadOptInHead(reply);
    if (head.Failure)
        return fail(*head.Failure);
    const VariantMap* data = head.Data;
    if (head.GloballyOptedOut)
        return Out::Success(OptInStatusResult{false});
    const Core::VariantList* apps = Core::CollectionsUtil::GetList(*data, "apps");
    if (!apps)
        return fail("unable to parse list of apps");
    // The first entry with our id decides, and entries after it are not looked at. An entry before
    // it that has no readable "app_id" fails the whole reading, whereas a readable but different
    // id is merely passed over.
    for (const Variant& entry : *apps) {
        const VariantMap* app = entry.AsDictionary();
        const auto id = app ? Core::CollectionsUtil::FindString(*app, "app_id") : std::nullopt;
        if (!id)
            return fail("unable to parse app_id in apps");
        if (*id != appId)
            continue;
        const auto optOut = IntOf(*app, "opt_out");
        if (!optOut)
            return fail("unable to parse opt_out inside app_id : " + appId);
        return Out::Success(OptInStatusResult{*optOut != 1});
    }
    // Reached when the list is empty or holds only other apps; this is a failure, because no
    // status for this app is known.
    return fail("Didn't find app_id : " + appId + " in the response.");
}

// Asks for many campaigns in one request, with the ids joined in the query. An empty vector is not
// refused and leaves the "ids" value empty.
Task<Result<GetCampaignStatusResponse, GetCampaignStatusError>>
MessagingService::GetCampaignStatus(std::vector<std::string> campaigns)
{
    using E = GetCampaignStatusError;
    using Out = Result<GetCampaignStatusResponse, E>;
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get());
    if (!checks.IsSuccessful())
        return Task<Out>::FromResult(Out::Error(E::PreconditionFailure, checks.ErrorMessage()));
    // Each id is one query value; the joining commas stay.
    std::string ids;
    // For the ids "a" and "b,c" the text becomes "a,b%2Cc", so a comma inside an id cannot be
    // taken for a separator.
    for (std::size_t i = 0; i < campaigns.size(); ++i)
        ids += (i == 0 ? "" : ",") + PercentEncode(campaigns[i], "-._~");
    return ServiceUtils::ExtractResponse<GetCampaignStatusResponse, E, VariantMap>(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            _client->RequestJson("messaging/v1/app/" + AppId() + "/campaign/status?ids=" + ids, Core::WebMethod::Get)),
        E::Unknown, E::InternalError, [](const VariantMap& reply) {
            const VariantMap& data = Core::CollectionsUtil::GetDictionaryOrThrow(reply, "data");
            GetCampaignStatusResponse response;
            // A missing "campaigns_status" leaves the optional empty, while an object without
            // members gives an empty list, so the caller can tell the two apart. Each member
            // becomes a pair of campaign id and status number.
            if (const VariantMap* statuses = ObjectOf(data, "campaigns_status")) {
                response.campaignsStatus.emplace();
                for (const auto& [id, status] : *statuses)
                    response.campaignsStatus->emplace_back(id, Core::ConvertInvariant::ToInt32(status));
            }
            return response;
        });
}

// The common conditions of GetIamMetadata and GetIamMessages. Both start ids may be 0, but the
// limit must be at least 1.
Core::MultiPreconditions MessagingService::IamListChecks(int startMessageId, int startMessageIdGlobal, int limit) const
{
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _client.get());
    checks.True(startMessageId >= 0, "startMessageId >= 0");
    checks.True(startMessageIdGlobal >= 0, "startMessageIdGlobal >= 0");
    checks.True(limit > 0, "limit > 0");
    return checks;
}

// Builds the request path for both in-app lists, with separate start positions for the user's own
// and the global messages. It uses _client directly, so IamListChecks has to pass first. The
// result already ends in a query, so anything added must begin with "&".
std::string MessagingService::IamListPath(std::string_view list, int startMessageId, int startMessageIdGlobal,
                                          int limit) const
{
    const auto session = _client->Session();
    return "messaging/v1/app/" + AppId() + "/channel/iam/id/" + (session ? session->Vyid() : Vyid()).ToString() + "/" +
           std::string(list) + "?start=" + std::to_string(startMessageId) +
           "&startglobal=" + std::to_string(startMessageIdGlobal) +
           "&limit=" + std::to_string(std::min(limit, MaxIamLimit));
}

// Reads the metadata list field by field and tolerates gaps: only a failed check, a failed request
// or an error status gives an error.
Task<Result<GetIamMetadataResponse, IamApiError>> MessagingService::GetIamMetadata(int startMessageId,
                                                                                   int startMessageIdGlobal, int limit)
{
    using E = IamApiError;
    using Out = Result<GetIamMetadataResponse, E>;
    const Core::MultiPreconditions checks = IamListChecks(startMessageId, startMessageIdGlobal, limit);
    if (!checks.IsSuccessful())
        co_return Out::Error(E::PreconditionFailure, checks.ErrorMessage());
    const std::string path = IamListPath("metas", startMessageId, startMessageIdGlobal, limit);
    const ServiceJsonResult reply =
        co_await ServiceUtils::CallbackDisposeRequestOnSuccess(_client->RequestJson(path, Core::WebMethod::Get));
    if (!reply.PeekSuccessful())
        co_return Out::Error(E::InternalError, std::nullopt, reply.ErrorInfo());
    // An error reply is no list of nothing: a status that is present and not zero decides.
    if (ServiceUtils::StatusOf(reply.ResponseValue()).value_or(0) != 0)
        co_return Out::Error(
            ServiceUtils::CheckStatus(reply.ResponseValue(), E::Unknown, E::InternalError).ErrorInfo());
    GetIamMetadataResponse response;
    // A missing "data", or one that is not a list, gives a success with no entries. GetIamMessages
    // is stricter and fails without its data object.
    const Variant* data = reply.ResponseValue().Find("data");
    if (const Core::VariantList* items = data ? data->AsList() : nullptr) {
        for (const Variant& item : *items) {
            const VariantMap* element = item.AsDictionary();
            // An element that is not an object is skipped and the rest of the list is still read.
            if (!element)
                continue;
            IamMetadataPayload payload;
            // Missing values fall back to not global and message id 0, and the entry is kept all
            // the same.
            payload.IsGlobal = Core::CollectionsUtil::GetBool(*element, "global", false);
            payload.MessageId = Core::CollectionsUtil::GetInt(*element, "message_id", 0);
            // Without a "read_status" object the entry's Metadata stays empty, which differs from
            // a status whose count is 0.
            if (const VariantMap* status = ObjectOf(*element, "read_status")) {
                IamMetadata metadata{Core::CollectionsUtil::GetInt(*status, "count", 0), std::nullopt};
                if (const auto text = Core::CollectionsUtil::FindString(*status, "lastread"))
                    if (const auto parsed = DateTime::TryParse(*text))
                        metadata.LastRead = parsed->Kind() == DateTimeKind::Utc ? *parsed : parsed->ToUniversalTime();
                payload.Metadata = metadata;
            }
            response.Metadata.push_back(std::move(payload));
        }
    }
    co_return Out::Success(std::move(response));
}

// Fetches the messages themselves and leaves their reading to ParseGetIamMessagesResponse, which
// drops elements not meant for this device.
Task<Result<GetIamMessagesResponse, IamApiError>>
MessagingService::GetIamMessages(int startMessageId, int startMessageIdGlobal, int limit, IamFetchMessageType type)
{
    using E = IamApiError;
    using Out = Result<GetIamMessagesResponse, E>;
    const Core::MultiPreconditions checks = IamListChecks(startMessageId, startMessageIdGlobal, limit);
    if (!checks.IsSuccessful())
        co_return Out::Error(E::PreconditionFailure, checks.ErrorMessage());
    const std::string path =
        IamListPath("messages", startMessageId, startMessageIdGlobal, limit) + std::string(QuerySuffixOf(type));
    // Read before the wait and captured by value, so the reader does not need the service object.
    // Without device info the platform is Unknown, which has no name, and only messages aimed at
    // "all" are kept.
    const auto platform = _deviceInfo ? _deviceInfo->Platform() : Core::DevicePlatform::Unknown;
    // A reply without its "data" object is one that cannot be read, as for every other extraction.
    co_return co_await ServiceUtils::ExtractResponse<GetIamMessagesResponse, E, VariantMap>(
        ServiceUtils::CallbackDisposeRequestOnSuccess(_client->RequestJson(path, Core::WebMethod::Get)), E::Unknown,
        E::InternalError, [platform](const VariantMap& reply) {
            auto response = ParseGetIamMessagesResponse(reply, platform);
            // The parser reports a missing data object with an empty result, but a reader has to
            // return a value, so the case is passed to ExtractResponse as an exception.
            if (!response)
                throw Exception("The in-app message reply has no data object.");
            return std::move(*response);
        });
}

} // namespace Corvane::Services
