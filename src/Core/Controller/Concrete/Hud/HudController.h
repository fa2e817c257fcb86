#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/View/Interface/Hud/IHudListener.h"
#include "Core/View/Interface/Hud/IHudView.h"
#include "Core/View/Interface/Profile/IUserProfileView.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

class ICampaignService;
class ICurrencyAnimatorHost;
class IFacebookService;
class ILevelService;
class ILinkingEmailService;
class IRewardCenterService;
class ITapJoyService;
class ProductsData;
class StoreData;
class ILoadingController;
class ILocalTrackingService;
class IUserFeatureService;
class IVedozoService;
class IVipService;
class OptimizationServiceBase;
class ProfileOpener;
class UserModel;

/// The key under which the menu context registers the top bar.
class IHudController : public virtual Object
{};

/// The lobby's top bar: keeps the player's name, picture, level, chips, tickets and VIP progress drawn while the
/// menu's screens open and close below it, and plays the experience gained at the tables once. It is a widget, so
/// opening it never takes the focus from the screen below. While its view is loaded it is the animator of the currency
/// fly-ins: it counts the balance up as the coins fly, moves the VIP bar, and hands its badge of a new VIP grade to the
/// level-up popup. It also shows the experience booster's countdown and takes the tournament lobby's layout.
class HudController final : public BaseController<>,
                            public IHudController,
                            public IHudListener,
                            public ICurrencyAnimator
{
public:
    /// How long the bar waits after the tournament lobby opened or closed before it changes its layout.
    static constexpr TimeSpan VedozoLayoutDelay = TimeSpan::FromSeconds(0.5);
    /// The store button bounces first this long after the bar has loaded, then once every `ShopButtonPeriod`.
    static constexpr TimeSpan ShopButtonFirstDelay = TimeSpan::FromSeconds(1.5);
    static constexpr TimeSpan ShopButtonPeriod = TimeSpan::FromSeconds(13.5);

    HudController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsWidget() const override { return true; }
    /// The bar sorts above every screen of the bottom layer, so an opaque screen opened after it (the room's table
    /// list) does not cover it, and the bar stays drawn. Reopening it over each screen instead would make it the
    /// front controller, which takes the back key.
    void ChangeRenderMode(bool /*isRendering*/) override { BaseController::ChangeRenderMode(true); }

    /// Draws the player's stats; plays the experience gained since the last time once, then forgets it.
    void RefreshStats();

    void OnProfileButtonPressed() override;
    void OnStoreButtonPressed(EStoreSection section, HudStoreButtonType buttonType) override;
    void OnLevelButtonPressed() override;
    void OnVipButtonPressed() override;
    void OnProfileLinkingEmailButtonPressed() override;

    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override;
    Task<bool> PlayVipAnimation(std::optional<VipProgress> currentProgress, std::optional<VipProgress> prevProgress,
                                UserVipInfo userVipInfo, std::int64_t amount) override;
    /// True once the popup has closed; false at once when the VIP level is unknown or no popup could open.
    Task<bool> ShowVipLevelUpAnimation(UserVipInfo userVipInfo) override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnLanguageChanged();
    void OnVipDataReady();
    void DrawVip();
    /// The balance of the fly-in's currency, `progress` of the way through its amount.
    void ShowCounted(const CurrencyAnimationData& data, float progress);
    void OnVipFlyInStarted();
    void DrawExpBoost();
    /// The store button's ribbon, from the offer wall's promotion and the chip packages' campaigns.
    void SetShopRibbon();
    void OnVedozoLobbyStateChanged();
    void SetRaceLayout(bool active);
    /// Bounces the store button, in the promotion form while the offer wall multiplies, and plans the next bounce.
    void AnimateShopButton();
    HudMainLogoType MainLogo() const;
    /// Opens the player's own profile on `tab`; a press while one is being fetched is ignored.
    void RequestProfile(ProfileTab tab);

    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IFacebookService> _facebookService;
    std::shared_ptr<IVipService> _vipService;
    std::shared_ptr<ILevelService> _levelService;
    std::shared_ptr<ILinkingEmailService> _linkingEmailService;
    std::shared_ptr<ICurrencyAnimatorHost> _animatorHost;
    std::shared_ptr<IUserFeatureService> _userFeatures;
    std::shared_ptr<IRewardCenterService> _rewardCenter;
    std::shared_ptr<IVedozoService> _vedozo;
    std::shared_ptr<OptimizationServiceBase> _experiments;
    std::shared_ptr<ITapJoyService> _offerWall;
    std::shared_ptr<ProductsData> _products;
    std::shared_ptr<StoreData> _storeData;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<ICampaignService> _campaigns;
    std::shared_ptr<ProfileOpener> _profileOpener;
    /// The delayed layout change after the tournament lobby's state changed.
    TimerId _vedozoLayoutTimer = TimerId::None;
    /// The bar stands in the race lobby's layout, without its VIP grade.
    bool _raceLayout = false;
    /// The store button's next bounce.
    TimerId _shopButtonTimer = TimerId::None;
    /// The VIP fly-in's bar, from and to; forgotten once the bar has moved.
    std::optional<VipProgress> _currentProgress, _prevProgress;
    UserVipInfo _userVipInfo;
};

} // namespace Quadrel::Core
