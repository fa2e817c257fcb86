#pragma once

#include "Core/Model/Ads/AdPlacementModels.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/Utils/Events/Error.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <functional>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// Rewarded videos by place, as the features that pay with a watched ad use them, with the server's rules per place
/// and the claim of a watched ad's reward.
class IRewardedAdService : public virtual Object
{
public:
    /// A rewarded slot finished loading; the argument is that slot's current place.
    virtual Event<RewardedVideoType>& OnRewardedVideoLoaded() = 0;
    /// Every status change of a rewarded video, with its place.
    virtual Event<RewardedVideoType, RewardedVideoResult>& OnVideoStatusChanged() = 0;
    /// The offer wall's consent, after each consent change.
    virtual Event<GdprStatus>& OnTapjoyConsentAvailable() = 0;

    /// Whether some slot has an ad ready; the place is not consulted.
    virtual bool IsRewardedAdAvailable(RewardedVideoType place) = 0;
    /// Whether an ad can be shown now; `funnelId` gets the load request of the ad that would be.
    virtual bool IsRewardedAdAvailable(std::optional<std::string>& funnelId) = 0;
    /// The outcome comes only through `OnVideoStatusChanged`; with nothing available nothing happens.
    virtual void ShowRewardedAd(RewardedVideoType place) = 0;
    virtual void Clear() {}
    virtual void DisableService() {}
    virtual void EnableService() {}
    virtual bool IsServiceEnabled() const { return true; }
    /// Tracks the player's press on a rewarded offer.
    virtual void SendRewardedAdClicked(const std::string& className, const std::string& family,
                                       const std::string& attribute) = 0;

    virtual bool CanShowConsentSettingsDialog() { return false; }
    /// `onDismissed` gets the dialog's error text, or nothing when all went well; it is not called when the dialog
    /// cannot be shown.
    virtual void ShowConsentSettingsDialog(bool /*showCloseButton*/,
                                           std::function<void(const std::optional<std::string>&)> /*onDismissed*/)
    {}

    /// Keeps the first rule of each place.
    virtual void AddRewardedRulesForPlace(const RewardedPlaceAdRules& /*rules*/) {}
    virtual bool TryGetRewardedRulesByPlace(RewardedVideoType /*place*/, RewardedPlaceAdRules& rules)
    {
        rules = {};
        return false;
    }
    virtual void OnRewardedClaimed(RewardedVideoType /*place*/) {}
    virtual void ClearRewardedRules() {}
    /// Claims the reward of a watched ad of the server's ad type.
    virtual Task<AdClaimResult> RequestClaimAd(const std::string& adType);
    /// Refreshes the ad configuration; the task gives the failure, or null.
    virtual Task<ErrorPtr> RequestAdStatusAsync() { return Task<ErrorPtr>::FromResult(nullptr); }

    /// 99, or 999 once the ads SDK started with the AppLovin mediator.
    virtual int MediationIndicatorValue() const { return 99; }
    virtual bool SkipRewardedAdsForTest() const { return false; }
    virtual void SetSkipRewardedAdsForTest(bool /*skip*/) {}
};

inline Task<AdClaimResult> IRewardedAdService::RequestClaimAd(const std::string&)
{
    return Task<AdClaimResult>::FromResult(AdClaimResult(std::make_shared<Error>(ErrorType::NoAdAvailable)));
}

} // namespace Quadrel::Core
