#pragma once

#include "Core/Controller/Campaign/BaseCampaignController.h"
#include "Core/Model/Campaign/Campaigns.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUp.h"
#include "Core/View/Interface/Campaign/IOfferWallPromoPopUpListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupListener.h"
#include "Core/View/Interface/Campaign/IWatchAdPopupView.h"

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
class ICorvanePackageProvider;
class IInterstitialAdService;
class IRequestService;
class UserModel;

/// What the watch-and-earn popup is known by.
class IWatchAdPopupController : public virtual Object
{};

/// What the offer wall's promotion popup is known by.
class IOfferWallPromoPopUpController : public virtual Object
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

/// The offer wall's promotion popup: while the wall multiplies its rewards for a currency it invites the player to
/// that currency's wall, and closes once the wall has been shown and dismissed. A wall that cannot be shown takes
/// the overlay down at once and leaves the popup open.
class OfferWallPromoPopUpController final : public BaseCampaignController,
                                            public IOfferWallPromoPopUpController,
                                            public IOfferWallPromoPopUpListener,
                                            public ITrackable
{
public:
    static constexpr std::string_view TrackingCounter = "offer_wall";
    static constexpr std::string_view TrackingKingdom = "promo_popup";

    OfferWallPromoPopUpController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                  const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    void OnPromoButtonClicked() override;
    void OnCloseButtonClicked() override;
    std::string TrackingName() const override { return "popup"; }

    TapJoy::PlacementType Placement() const { return _placementType; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}

private:
    void OpenWall();
    void Track(const std::string& phylum) const;

    std::shared_ptr<ITapJoyService> _tapJoyService;
    std::shared_ptr<ILoadingController> _loadingController;
    std::shared_ptr<ITrackService> _trackService;
    std::shared_ptr<ILocalTrackingService> _localTrackingService;
    std::shared_ptr<ICorvanePackageProvider> _makerPackages;
    std::shared_ptr<UserModel> _userModel;
    TapJoy::PlacementType _placementType = TapJoy::PlacementType::None;
    std::string _promoTrackingUniqueId;
    /// The last press found the wall unable to show: the dismissal that the service reports after it ends only the
    /// wait, and the popup stays for another try.
    bool _wallNotShown = false;
    /// The offer wall's connection, heard while a press waits for it.
    Subscriptions _connection;
};

/// The lobby's interstitial slot in the queue: it loads no view of its own, shows the lobby interstitial when the
/// server's rules allow one, and closes once the ad has closed, or at once when none could be shown.
class InterstitialAdController final : public BaseCampaignController
{
public:
    InterstitialAdController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                             const std::shared_ptr<IControllerListener>& owner, CampaignPtr campaign);

    bool CanShow() override;
    Task<> Show(std::function<void()> callback = {}) override;
    bool IsActive() const override { return _showing; }

protected:
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    void Close();

    std::shared_ptr<IInterstitialAdService> _interstitials;
    Subscriptions _adClosed;
    bool _showing = false;
};

/// The notice of rewards earned on the offer wall and not yet collected: a message with the chips and tickets, whose
/// button collects them with their fly-ins and then has the game server send the fresh balance. It loads no view of
/// its own, and closes at once when there is nothing to collect.
class TapjoyCheckController final : public BaseCampaignController
{
public:
    static constexpr std::string_view ChipKey = "C";
    static constexpr std::string_view TicketKey = "T";

    TapjoyCheckController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                          const std::shared_ptr<IControllerListener>& owner);

    bool CanShow() override;
    Task<> Show(std::function<void()> callback = {}) override;
    bool IsActive() const override { return _showing; }

    /// "1,500 <chip icon> & 3 <ticket icon>", with the part of an amount of 0 left out.
    static std::string RewardText(std::int64_t chips, std::int64_t tickets);

protected:
    void OnViewLoaded() override {}
    void OnViewUnloadStarted() override {}

private:
    void Collect();
    void Close();

    std::shared_ptr<ITapJoyService> _tapJoyService;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IRequestService> _requests;
    bool _showing = false;
};

} // namespace Quadrel::Core
