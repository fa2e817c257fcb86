#pragma once

#include "Core/Model/Ads/AdmobModelList.h"
#include "Core/Remote/Web/Ads/AdClaimRequest.h"
#include "Core/Remote/Web/Ads/AdResponses.h"
#include "Core/Remote/Web/Ads/AdStatusRequest.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Utils/Events/QueueableWebEvent.h"

#include <memory>

namespace Quadrel::Core {

class IInterstitialAdService;
class IRewardedAdService;

/// Fetches the ad configuration and refills what it rules: the place rules of the rewarded ads, the watch-and-earn
/// offer and the interstitial placements. A failed fetch changes nothing.
class AdStatusEvent final : public QueueableWebEvent<AdStatusResponse, IWebService>
{
public:
    AdStatusEvent(std::shared_ptr<IWebService> web, std::shared_ptr<IInterstitialAdService> interstitials,
                  std::shared_ptr<IRewardedAdService> rewardedAds, std::shared_ptr<AdmobModelList> admobModels);

protected:
    Request GenerateRequest() override { return std::make_shared<AdStatusRequest>(); }
    void OnWebRequestSuccess(AdStatusResponse response) override;
    void OnWebRequestFailure(WebError error) override { OnEventFailed(std::make_shared<WebError>(std::move(error))); }

private:
    std::shared_ptr<IInterstitialAdService> _interstitials;
    std::shared_ptr<IRewardedAdService> _rewardedAds;
    std::shared_ptr<AdmobModelList> _admobModels;
};

} // namespace Quadrel::Core
