#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUp.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUpListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupView.h"
#include "Runtime/DateTime.h"

#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

class IBasicPopupManager;
class IFriendsManager;
class IPrefs;
class IRewardedAdService;
class ISessionService;
class ITrackService;
class UserModel;

/// What the watch-and-earn popup is known by.
class IWatchAdPopupController : public virtual Object
{};

/// The "watch and earn" popup: one rewarded ad for the server's reward of its place. It shows only after the
/// fourth game of the day, while an ad is ready and the server's rule allows it, and not for a day after the
/// player closed it with "do not show again today" on. The reward is claimed once per showing; the popup closes
/// behind its fly-in, or without one when the claim fails.
class WatchAdPopupController final : public BaseCampaignController,
                                     public IWatchAdPopupController,
                                     public IWatchAdPopupListener,
                                     public ITrackable
{
public:
    static constexpr int RewardedVideoTimeoutSeconds = 7;
    /// With the player's id.
    static constexpr std::string_view DoNotShowForTodayKey = "{0}_WatchAdPopupDoNotShowForTodaySelectedTimestampKey";
    static constexpr std::int32_t GamesBeforeThePopup = 3;

    WatchAdPopupController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                           const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    void OnClosed() override;
    void OnWatchAdButtonPressed() override;
    void OnDoNotShowAgainTogglePressed(bool isActive) override;
    std::string TrackingName() const override { return "watch_ad_popup"; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnVideoStatusChanged(RewardedVideoType type, RewardedVideoResult state);
    void OnRewardedVideoTimeout();
    Task<> Claim();
    /// After the send-and-collect popup with nothing left to send or collect: the day's opt-out does not apply.
    bool FollowsAnExhaustedSendAndCollect() const;
    void TrackPlacement(const std::string& family, std::int64_t value) const;
    void TrackClick(const std::string& className, const std::string& attribute) const;
    std::string PrefKey() const;

    CampaignPtr _campaign;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<IRewardedAdService> _rewardedAds;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<ISessionService> _session;
    std::shared_ptr<IFriendsManager> _friends;
    RewardedPlaceAdRules _activeModel;
    std::optional<std::string> _adFunnelId;
    bool _isButtonClicked = false;
    bool _rewardedVideoRequested = false;
    bool _hasRewarded = false;
    /// The reward's claim is on its way: the overlay stays up and the button unanswered until it ends.
    bool _claiming = false;
    bool _doNotShowForTodaySelected = false;
    DateTime _doNotShowForTodayClickTime = DateTime::MinValue();
};

} // namespace Quadrel::Core
