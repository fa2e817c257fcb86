/*
 * Sends the credit of a rewarded impression to the ad decision engine and reads the answer into
 * errors and a reward. Execute puts the credit into the request, installs the retry rule and then
 * sends. The rule and the failure callback share the text of the last answer, so a refused answer
 * can still be handed to the caller. Parse serves both the rule and the callbacks, so they agree
 * on what counts as an error.
 */
#include "Packages/CorvaneAds/Managed/CompleteActivityRequest.h"

#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <charconv>

namespace Corvane::Ads::Managed {

namespace {

constexpr const char* NoCredit = "Credit is null, unable to execute request.";

std::optional<std::string> TextOf(const Core::VariantMap& map, std::string_view key)
{
    // A value of another kind, such as a number, counts as missing.
    const Core::Variant* value = map.Find(key);
    if (const std::string* text = value ? value->AsString() : nullptr)
        return *text;
    return std::nullopt;
}

Core::Variant Text(const OptionalText& text)
{
    // An unset text becomes a default Variant and not an empty string, so its key still goes into
    // the payload map.
    return text ? Core::Variant(*text) : Core::Variant();
}

} // namespace

CompleteActivityResponse CompleteActivityResponse::Parse(const std::optional<std::string>& text)
{
    CompleteActivityResponse response;
    // An unset text is treated like an empty one. Whenever the body is not an object, the result
    // has no errors and no reward.
    const Core::Variant body = Core::Json::Deserialize(text.value_or(""));
    const Core::VariantMap* map = body.AsDictionary();
    if (!map)
        return response;
    if (const Core::Variant* errors = map->Find("errors"); errors && errors->AsList()) {
        for (const Core::Variant& entry : *errors->AsList()) {
            Error error;
            if (const Core::VariantMap* fields = entry.AsDictionary()) {
                const Core::Variant* code = fields->Find("code");
                // The range test comes before the cast, so the cast cannot change the number. A
                // code of 3000000000 is above INT32_MAX and leaves 0, as does a code that is not
                // an integer.
                if (const std::int64_t* number = code ? code->AsInteger() : nullptr;
                    number && *number >= INT32_MIN && *number <= INT32_MAX)
                    error.code = static_cast<std::int32_t>(*number);
                error.description = TextOf(*fields, "description").value_or("");
            }
            // Added even when the entry is no object, so a list holding a single null still counts
            // as one error and leads to a retry.
            response.errors.push_back(std::move(error));
        }
    }
    if (const Core::Variant* reward = map->Find("reward"); reward && reward->AsDictionary()) {
        const Core::VariantMap& fields = *reward->AsDictionary();
        // Filled by position, in the order in which Reward declares its fields. All four have the
        // same type, so a changed order would still compile and mix up the values.
        response.reward = Reward{TextOf(fields, "type"), TextOf(fields, "validity"),
                                 TextOf(fields, "validitySignature"), TextOf(fields, "value")};
    }
    return response;
}

CompleteActivityRequest::CompleteActivityRequest(AdEngineEndpoint endpoint) :
    CompleteActivityRequest(std::move(endpoint), AdEngineRequestParameters::Current())
{
    // Runs after the delegated constructor, so it replaces the rule taken from the parameters.
    _retryRule = &ShouldRetry;
}

CompleteActivityRequest::CompleteActivityRequest(AdEngineEndpoint endpoint,
                                                 const AdEngineRequestParameters& parameters) :
    BaseAdEngineRequest(std::move(endpoint), COMPLETE_ACTIVITY_PATH, "POST", parameters.AuthToken.value_or(""))
{
    ApplyParameters(parameters);
    // The caller's rule is taken as it is and may be empty; Execute then installs none.
    _retryRule = parameters.Retry;
}

bool CompleteActivityRequest::ShouldRetry(const std::string& responseJson)
{
    // A body that is no JSON object has no errors, so this rule accepts it.
    return !CompleteActivityResponse::Parse(responseJson).errors.empty();
}

void CompleteActivityRequest::Execute(const std::shared_ptr<UniZuvaCredit>& credit,
                                      std::shared_ptr<IReportService> reportService, Success success, Failure failure,
                                      int retryLimit)
{
    // Failure is called before Execute returns, and nothing is reported or sent.
    if (!credit) {
        AdLogger::Error(std::string(LOG_TAG) + ": " + NoCredit);
        failure(NoCredit, std::nullopt);
        return;
    }
    // The report service is optional. The start is reported before the request goes out.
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
    // The text is stored before the rule judges it, so a refused answer is kept. Without a rule
    // nothing is stored, and failure then gets no answer. The holder is shared because both
    // callbacks keep it beyond this call.
    if (_retryRule)
        SetRetry([lastAnswer, rule = _retryRule](const std::string& text) {
            *lastAnswer = text;
            return rule(text);
        });
    SendRequest(
        [success](const std::optional<std::string>& text) {
            // Parse gives an empty response both for a body without an object and for an object
            // with neither errors nor reward. This test tells them apart: the first becomes none.
            const bool answered = Core::Json::Deserialize(text.value_or("")).AsDictionary() != nullptr;
            success(answered ? std::optional(CompleteActivityResponse::Parse(text)) : std::nullopt);
        },
        [failure, lastAnswer](const RequestFailedResponse& record) {
            // An answer that came with a success status was refused by the rule: it holds the errors.
            const bool answered = record.ErrorCode >= 200 && record.ErrorCode < 300;
            // The status is tested because the stored text may come from an earlier attempt. If a
            // first try got 200 with errors and the last one 503, the old errors are not passed
            // on.
            failure(record.ErrorMessage, answered && *lastAnswer
                                             ? std::optional(CompleteActivityResponse::Parse(*lastAnswer))
                                             : std::nullopt);
        },
        retryLimit);
}

} // namespace Corvane::Ads::Managed
