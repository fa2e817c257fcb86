/*
 * Builds and sends three POST requests to the ad engine: selecting ads, completing an activity for
 * its reward, and verifying a reward grant. Each constructor applies a set of parameters, the
 * current one when none is given; Execute adds the call's own values and hands SendRequest one
 * callback for success and one for failure. The activity request also installs a retry rule that
 * looks into the answer, by default refusing one that lists errors. A missing credit or an
 * unusable app id goes to the failure callback before anything is sent.
 */
#include "Packages/CorvaneAds/Managed/AdEngineRequests.h"

#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/ClientStorage.h"
#include "Packages/CorvaneCore/Json/Json.h"

#include <charconv>
#include <stdexcept>

namespace Corvane::Ads::Managed {
namespace {

constexpr const char* NoCredit = "Credit is null, unable to execute request.";

// Gives nothing both when the key is absent and when its value is not a string; a number is not
// converted to text.
std::optional<std::string> TextOf(const Core::VariantMap& map, std::string_view key)
{
    const Core::Variant* value = map.Find(key);
    if (const std::string* text = value ? value->AsString() : nullptr)
        return *text;
    return std::nullopt;
}

// Cuts off the fraction: 1999 microseconds give 1.
std::int64_t Milliseconds(std::chrono::steady_clock::duration span)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

// A missing text becomes an empty Variant, so its key still appears in the payload map.
Core::Variant Text(const OptionalText& text)
{
    return text ? Core::Variant(*text) : Core::Variant();
}

} // namespace

// Reads leniently: a part of the wrong kind is skipped rather than reported. A body that is not an
// object gives a response without errors or reward, so a caller who must tell that apart has to
// check the body itself, as CompleteActivityRequest::Execute does.
CompleteActivityResponse CompleteActivityResponse::Parse(const std::optional<std::string>& text)
{
    CompleteActivityResponse response;
    const Core::Variant body = Core::Json::Deserialize(text.value_or(""));
    const Core::VariantMap* map = body.AsDictionary();
    if (!map)
        return response;
    if (const Core::Variant* errors = map->Find("errors"); errors && errors->AsList()) {
        for (const Core::Variant& entry : *errors->AsList()) {
            Error error;
            // An entry that is not an object still counts as an error with default fields:
            // {"errors":[7]} gives one error, which is enough for ShouldRetry to refuse the
            // answer.
            if (const Core::VariantMap* fields = entry.AsDictionary()) {
                const Core::Variant* code = fields->Find("code");
                // The range check comes before the narrowing cast. A code of 5000000000 does not
                // fit in 32 bits, so the error keeps its default code but is still added.
                if (const std::int64_t* number = code ? code->AsInteger() : nullptr;
                    number && *number >= INT32_MIN && *number <= INT32_MAX)
                    error.code = static_cast<std::int32_t>(*number);
                error.description = TextOf(*fields, "description").value_or("");
            }
            response.errors.push_back(std::move(error));
        }
    }
    // An object here makes a reward even when its fields are missing or not strings; those fields
    // are then empty.
    if (const Core::Variant* reward = map->Find("reward"); reward && reward->AsDictionary()) {
        const Core::VariantMap& fields = *reward->AsDictionary();
        response.reward = Reward{TextOf(fields, "type"), TextOf(fields, "validity"),
                                 TextOf(fields, "validitySignature"), TextOf(fields, "value")};
    }
    return response;
}

SelectAdsRequest::SelectAdsRequest(AdEngineEndpoint endpoint) :
    SelectAdsRequest(std::move(endpoint), AdEngineRequestParameters::Current())
{
    // Runs after the delegated constructor has finished, so applying the parameters is not part of
    // the measured time. The other constructor sets no start here.
    _startTime = Clock::now();
}

SelectAdsRequest::SelectAdsRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters) :
    BaseAdEngineRequest(std::move(endpoint), SELECT_ADS_PATH, "POST", parameters.AuthToken.value_or(""))
{
    ApplyParameters(parameters);
}

// Reports three spans. With the start at 0 ms, preparation done at 5, the answer at 105 and the
// storage updated at 107, success reports a total of 107, a request time of 100 and a preparation
// time of 5.
void SelectAdsRequest::Execute(const std::vector<std::string>& slotNames, std::int32_t maxLineItems,
                               const std::string& requestId, std::shared_ptr<IReportService> reportService,
                               Success success, RequestFailure failure, int retryLimit,
                               const Core::VariantMap* cmpAdEngineParameters)
{
    Core::VariantList names(slotNames.begin(), slotNames.end());
    AddExtraParameterToRequest(AD_SLOT_NAMES, std::move(names));
    AddToContext(MAX_LINE_ITEMS_PARAM, maxLineItems);
    AddToContext(REQUEST_ID, requestId);
    if (cmpAdEngineParameters)
        for (const auto& [key, value] : *cmpAdEngineParameters)
            AddToContext(key, value);
    _prepareTime = Clock::now();
    // Without a start time the preparation time is reported as 0 and the total begins here. The
    // callbacks capture these local copies instead of reading the members later.
    const Clock::time_point start = _startTime.value_or(_prepareTime);
    const Clock::time_point prepared = _prepareTime;
    SendRequest(
        [=](const std::optional<std::string>& text) {
            // Taken before parsing, so that the request time leaves out the parsing and the
            // storage update, which the total includes.
            const Clock::time_point answered = Clock::now();
            SelectAdsResponse response{requestId, std::nullopt};
            const Core::Variant body = Core::Json::Deserialize(text.value_or(""));
            if (const Core::VariantMap* map = body.AsDictionary())
                response.ResponseDictionary = *map;
            const Core::Variant* storage =
                response.ResponseDictionary ? response.ResponseDictionary->Find(CLIENT_STORAGE) : nullptr;
            // Done before the success callback, so that the caller already finds the storage
            // updated. An answer without a storage object passes null.
            ClientStorage::SharedStorage().Update(storage ? storage->AsDictionary() : nullptr);
            if (reportService)
                reportService->ReportSelectAdsCompleted(slotNames, requestId, Milliseconds(Clock::now() - start),
                                                        Milliseconds(answered - prepared), 0,
                                                        Milliseconds(prepared - start), 0);
            success(response);
        },
        [=](const RequestFailedResponse& record) {
            // One reading serves both spans, as there is no answer to process: the total exceeds
            // the request time by just the preparation time.
            const Clock::time_point now = Clock::now();
            if (reportService)
                reportService->ReportSelectAdsFailed(slotNames, requestId, Milliseconds(now - start),
                                                     Milliseconds(now - prepared), 0, Milliseconds(prepared - start),
                                                     record.ErrorMessage, record.ErrorMessage);
            failure(record.ErrorMessage);
        },
        retryLimit);
}

CompleteActivityRequest::CompleteActivityRequest(AdEngineEndpoint endpoint) :
    CompleteActivityRequest(std::move(endpoint), AdEngineRequestParameters::Current())
{
    // Set after the delegated constructor, so it replaces the rule that the current parameters
    // brought along. With explicit parameters their own rule stays in force, and there may be
    // none.
    _retryRule = &ShouldRetry;
}

CompleteActivityRequest::CompleteActivityRequest(AdEngineEndpoint endpoint,
                                                 const AdEngineRequestParameters& parameters) :
    BaseAdEngineRequest(std::move(endpoint), COMPLETE_ACTIVITY_PATH, "POST", parameters.AuthToken.value_or(""))
{
    ApplyParameters(parameters);
    _retryRule = parameters.Retry;
}

// Any entry in the errors list asks for a retry, whatever its code. An empty list does not, and
// neither does a body that is not an object.
bool CompleteActivityRequest::ShouldRetry(const std::string& responseJson)
{
    return !CompleteActivityResponse::Parse(responseJson).errors.empty();
}

void CompleteActivityRequest::Execute(const std::shared_ptr<UniZuvaCredit>& credit,
                                      std::shared_ptr<IReportService> reportService, Success success, Failure failure,
                                      int retryLimit)
{
    // Fails before the validation is reported as started, so no such report exists for a missing
    // credit.
    if (!credit) {
        AdLogger::Error(std::string(LOG_TAG) + ": " + NoCredit);
        failure(NoCredit, std::nullopt);
        return;
    }
    if (reportService)
        reportService->ReportActivityRewardValidationStarted(credit->SlotName.value_or(""),
                                                             credit->ImpressionId.value_or(""));
    AddExtraParameterToRequest(ACTIVITY_PAYLOAD,
                               Core::VariantMap{
                                   {"impressionId", Text(credit->ImpressionId)},
                                   {"name", Text(credit->SlotName)},
                                   {"surfaceName", Text(credit->SurfaceName)},
                                   {"notificationCount", credit->NotificationCount},
                                   {"w2eRewardClaim", Text(credit->RewardClaim)},
                                   {"w2eRewardClaimSignature", Text(credit->RewardClaimSignature)},
                                   {"w2eProviderPayload", Text(credit->ProviderPayload)},
                                   {"w2eProviderPayloadSignature", Text(credit->ProviderPayloadSignature)},
                                   {"lineItemId", credit->LineItemId},
                                   {"creativeId", credit->CreativeId},
                               });
    // The retry rule sees every answer that arrived; the last one is what a refusal holds.
    auto lastAnswer = std::make_shared<std::optional<std::string>>();
    // The rule is wrapped to keep each answer it judges, in a holder shared with the failure
    // callback below. Without a rule the holder stays empty, and a failure then carries no parsed
    // response.
    if (_retryRule)
        SetRetry([lastAnswer, rule = _retryRule](const std::string& text) {
            *lastAnswer = text;
            return rule(text);
        });
    SendRequest(
        [success](const std::optional<std::string>& text) {
            // Parse gives an empty response for a body that is not an object, so the body is
            // checked here first; the caller then gets no response instead of one that looks free
            // of errors.
            const bool answered = Core::Json::Deserialize(text.value_or("")).AsDictionary() != nullptr;
            success(answered ? std::optional(CompleteActivityResponse::Parse(text)) : std::nullopt);
        },
        [failure, lastAnswer](const RequestFailedResponse& record) {
            // An answer that came with a success status was refused by the rule: it holds the errors.
            const bool answered = record.ErrorCode >= 200 && record.ErrorCode < 300;
            // With status 200 the kept answer is parsed and passed on. With status 500 nothing is
            // passed, even if an earlier attempt left an answer in the holder.
            failure(record.ErrorMessage, answered && *lastAnswer
                                             ? std::optional(CompleteActivityResponse::Parse(*lastAnswer))
                                             : std::nullopt);
        },
        retryLimit);
}

RewardGrantVerificationRequest::RewardGrantVerificationRequest(AdEngineEndpoint endpoint, std::string playerId) :
    RewardGrantVerificationRequest(std::move(endpoint), AdEngineRequestParameters::Current(), std::move(playerId))
{}

RewardGrantVerificationRequest::RewardGrantVerificationRequest(AdEngineEndpoint endpoint,
                                                               const AdEngineRequestParameters& parameters,
                                                               std::string playerId) :
    BaseAdEngineRequest(std::move(endpoint), REWARDED_AD_COMPLETE_PATH, "POST", parameters.AuthToken.value_or("")),
    _playerId(std::move(playerId))
{
    ApplyParameters(parameters);
}

void RewardGrantVerificationRequest::Execute(const std::shared_ptr<UniZuvaCredit>& credit, const std::string& adUnitId,
                                             std::function<void()> success, RequestFailure failure, int retryLimit)
{
    if (!credit) {
        AdLogger::Error(std::string(LOG_TAG) + ": " + NoCredit);
        failure(NoCredit);
        return;
    }
    // Kept in a local because from_chars works on pointers into this text, and the end it returns
    // is compared with them.
    const std::string appText = ClientParameters::Instance().AppId.value_or("");
    std::int32_t appId = 0;
    const auto [end, error] = std::from_chars(appText.data(), appText.data() + appText.size(), appId);
    // The whole text has to be a decimal number that fits in 32 bits. "12x" stops at the x and
    // fails as a wrong format, while "99999999999" fails as too large; "-5" passes.
    if (appText.empty() || error != std::errc() || end != appText.data() + appText.size()) {
        failure(error == std::errc::result_out_of_range ? "Value was either too large or too small for an Int32."
                                                        : "Input string was not in a correct format.");
        return;
    }
    // Wall clock time, since the timestamp leaves the device; the steady clock used for the spans
    // above has no fixed starting point.
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    AddExtraParameterToRequest(CUSTOM_DATA,
                               Core::VariantMap{
                                   {"appId", appId},
                                   {"playerId", _playerId},
                                   {"surfaceName", Text(credit->SurfaceName)},
                                   {"rewardClaim", Text(credit->RewardClaim)},
                                   {"rewardClaimSignature", Text(credit->RewardClaimSignature)},
                                   {"adUnitId", adUnitId},
                                   {"timestamp", std::chrono::duration_cast<std::chrono::milliseconds>(now).count()},
                                   {"lineItemId", credit->LineItemId},
                                   {"creativeId", credit->CreativeId},
                               });
    // The body of the answer is ignored: a request that SendRequest counts as successful is all
    // the caller learns.
    SendRequest([success](const std::optional<std::string>&) { success(); },
                [failure](const RequestFailedResponse& record) { failure(record.ErrorMessage); }, retryLimit);
}

} // namespace Corvane::Ads::Managed
