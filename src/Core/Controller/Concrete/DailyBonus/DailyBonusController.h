#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/DailyBonus/DailyBonusData.h"
#include "Core/Model/UserFeatures/ExpBoostModel.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusListener.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferListener.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferView.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusView.h"

#include <optional>

namespace Quadrel::Core {

class IBasicPopupManager;
class IDailyBonusService;
class ILoadingController;
class IRewardedAdService;
class ITrackService;
class IUserFeatureService;
class IVipService;
class UserModel;

/// What the daily bonus popup shows of the service's data and the extra-chip offer: the raw total is divided back
/// by the offer's multiplier when the total holds the offer, and the multiplier is shown only then.
DailyBonusViewConfig MakeDailyBonusViewConfig(const DailyBonusData& data,
                                              const std::optional<DailyBonusExtraChipOffer>& offer);

/// The lobby's daily bonus popup: takes today's bonus plainly or after a rewarded ad, shows what the server gave
/// and hands the chips to the fly-in as it closes.
class DailyBonusController final : public BaseCampaignController, public IDailyBonusListener
{
public:
    /// How long the overlay waits for an ad that is not ready before the player is told.
    static constexpr TimeSpan AdNotReady = TimeSpan::FromSeconds(5);

    DailyBonusController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                         const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    Task<> Show(std::function<void()> callback = {}) override;

    void OnClaim() override;
    void OnClaimWithAd() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    void OnVideoStatusChanged(RewardedVideoType type, RewardedVideoResult result);
    void OnClaimAnswered(const DailyBonusData& data, std::int64_t prize, bool isAd);
    void ShowMessage(const std::string& term);
    void TrackView(const DailyBonusData& data, const std::optional<DailyBonusExtraChipOffer>& offer);

    CampaignPtr _campaign;
    std::shared_ptr<IUserFeatureService> _features;
    std::shared_ptr<IDailyBonusService> _dailyBonus;
    std::shared_ptr<IRewardedAdService> _rewardedAds;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IVipService> _vip;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
};

} // namespace Quadrel::Core
