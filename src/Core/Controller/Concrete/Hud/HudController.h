#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/View/Interface/Hud/HudView.h"

namespace Quadrel::Core {

class ICurrencyAnimatorHost;
class IFacebookService;
class ILevelService;
class ILinkingEmailService;
class IVipService;
class UserModel;

/// The key under which the menu context registers the top bar.
class IHudController : public virtual Object
{};

/// The lobby's top bar: keeps the player's name, picture, level, chips, tickets and VIP progress drawn while the
/// menu's screens open and close below it, and plays the experience gained at the tables once. It is a widget, so
/// opening it never takes the focus from the screen below. While its view is loaded it is the animator of the currency
/// fly-ins: it counts the balance up as the coins fly and moves the VIP bar.
class HudController final : public BaseController<>, public IHudController, public ICurrencyAnimator
{
public:
    HudController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsWidget() const override { return true; }
    /// The bar sorts above every screen of the bottom layer, so an opaque screen opened after it (the room's table
    /// list) does not cover it, and the bar stays drawn. Reopening it over each screen instead would make it the
    /// front controller, which takes the back key.
    void ChangeRenderMode(bool /*isRendering*/) override { BaseController::ChangeRenderMode(true); }

    /// Draws the player's stats; plays the experience gained since the last time once, then forgets it.
    void RefreshStats();

    Task<> PlayCurrencyAnimation(Currency currency, std::int64_t amount) override;
    Task<bool> PlayVipAnimation(std::optional<VipProgress> currentProgress, std::optional<VipProgress> prevProgress,
                                UserVipInfo userVipInfo, std::int64_t amount) override;
    /// The VIP level-up popup is not part of the game yet, so there is never one to show.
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

    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IFacebookService> _facebookService;
    std::shared_ptr<IVipService> _vipService;
    std::shared_ptr<ILevelService> _levelService;
    std::shared_ptr<ILinkingEmailService> _linkingEmailService;
    std::shared_ptr<ICurrencyAnimatorHost> _animatorHost;
    /// The VIP fly-in's bar, from and to; forgotten once the bar has moved.
    std::optional<VipProgress> _currentProgress, _prevProgress;
    UserVipInfo _userVipInfo;
};

} // namespace Quadrel::Core
