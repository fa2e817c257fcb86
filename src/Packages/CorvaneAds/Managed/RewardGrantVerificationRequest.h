/*
 * Declares the request that reports a completed rewarded ad with its reward claim. The player id
 * is fixed when the object is built, while the credit, ad unit and callbacks are given to
 * `Execute`.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/RequestFailure.h"
#include "Packages/CorvaneAds/Managed/UniZuvaCredit.h"
#include "Packages/CorvaneAds/Requests/BaseAdEngineRequest.h"
#include "Packages/CorvaneCore/Json/Variant.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Ads::Managed {

/// Tells the ad decision engine that a rewarded ad with a reward claim has completed. Its answer is not read.
class RewardGrantVerificationRequest final : public BaseAdEngineRequest
{
public:
    static constexpr const char* REWARDED_AD_COMPLETE_PATH = "rewardedAdComplete";
    static constexpr const char* CUSTOM_DATA = "customData";
    static constexpr const char* LOG_TAG = "RewardGrantVerificationRequest";

    RewardGrantVerificationRequest(AdEngineEndpoint endpoint, std::string playerId);
    RewardGrantVerificationRequest(AdEngineEndpoint endpoint, const AdEngineRequestParameters& parameters,
                                   std::string playerId);

    // A null credit or an app id that isn't a 32-bit integer calls `failure` before this function
    // returns. Both callbacks must be callable, because they are invoked without a check.
    void Execute(const std::shared_ptr<UniZuvaCredit>& credit, const std::string& adUnitId,
                 std::function<void()> success, RequestFailure failure, int retryLimit);

private:
    std::string _playerId;
};

} // namespace Corvane::Ads::Managed
