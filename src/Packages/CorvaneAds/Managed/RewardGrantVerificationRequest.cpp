/*
 * Sends one report that a rewarded ad with a reward claim has finished, and passes only success or
 * an error message back to the caller. The constructors fix the path, method, token and player id.
 * `Execute` then checks the credit and the app id, attaches the claim data as one nested map and
 * hands the request to the base class. Both checks report through `failure` and return before the
 * request is touched, so a rejected call sends nothing.
 */
#include "Packages/CorvaneAds/Managed/RewardGrantVerificationRequest.h"

#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Managed/RequestFailure.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <charconv>

namespace Corvane::Ads::Managed {

namespace {

constexpr const char* NoCredit = "Credit is null, unable to execute request.";

// An absent text becomes a default-constructed Variant, not an empty string, so the two stay
// distinguishable in the payload.
Core::Variant Text(const OptionalText& text)
{
    return text ? Core::Variant(*text) : Core::Variant();
}

} // namespace

// The current parameters are read here, at construction, while the app id is read later, in
// `Execute`.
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
    // The whole text must be a number that fits 32 bits. `from_chars` skips no leading spaces and
    // stops at the first foreign character, so "12" passes, "12a" fails the check on `end` with
    // the format message, and "99999999999" gives the range message.
    const std::string appText = ClientParameters::Instance().AppId.value_or("");
    std::int32_t appId = 0;
    const auto [end, error] = std::from_chars(appText.data(), appText.data() + appText.size(), appId);
    if (appText.empty() || error != std::errc() || end != appText.data() + appText.size()) {
        failure(error == std::errc::result_out_of_range ? "Value was either too large or too small for an Int32."
                                                        : "Input string was not in a correct format.");
        return;
    }
    // Wall-clock time since the epoch, sent below as whole milliseconds.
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
    // The callbacks are copied into the lambdas, since the answer may come after `Execute` has
    // returned.
    SendRequest([success](const std::optional<std::string>&) { success(); },
                [failure](const RequestFailedResponse& record) { failure(record.ErrorMessage); }, retryLimit);
}

} // namespace Corvane::Ads::Managed
