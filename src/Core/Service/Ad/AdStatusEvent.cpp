/*
 * Parses a successful response once into an AdStatus and hands its parts to the rewarded, offer
 * and interstitial stores, each of which may be null and is then skipped. The calls that clear
 * come before the calls that add, so a new rule or offer is not wiped by its own refresh.
 * Completion is signalled last.
 */
#include "Core/Service/Ad/AdStatusEvent.h"

#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"

namespace Quadrel::Core {

AdStatusEvent::AdStatusEvent(std::shared_ptr<IWebService> web, std::shared_ptr<IInterstitialAdService> interstitials,
                             std::shared_ptr<IRewardedAdService> rewardedAds,
                             std::shared_ptr<AdmobModelList> admobModels) :
    QueueableWebEvent(std::move(web), nullptr), _interstitials(std::move(interstitials)),
    _rewardedAds(std::move(rewardedAds)), _admobModels(std::move(admobModels))
{}

void AdStatusEvent::OnWebRequestSuccess(AdStatusResponse response)
{
    const AdStatus status = AdStatus::From(response);
    if (_rewardedAds)
        _rewardedAds->ClearRewardedRules();
    if (_admobModels)
        _admobModels->RemoveAdmobModel();
    // Called even when the response holds no placements, so the service is told of an empty list
    // too.
    if (_interstitials)
        _interstitials->LoadInterstitials(status.Placements);
    // Of several watch-and-earn offers the last is the active one.
    if (_admobModels && status.WatchAndEarn)
        _admobModels->AddAdmobModel(status.WatchAndEarn);
    if (_rewardedAds) {
        for (const RewardedPlaceAdRules& rules : status.PlaceRules)
            _rewardedAds->AddRewardedRulesForPlace(rules);
    }
    OnEventSucceeded();
}

} // namespace Quadrel::Core
