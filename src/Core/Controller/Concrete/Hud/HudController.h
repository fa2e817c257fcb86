#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/View/Interface/Hud/HudView.h"

namespace Quadrel::Core {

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
/// opening it never takes the focus from the screen below.
class HudController final : public BaseController<>, public IHudController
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

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnLanguageChanged();
    void OnVipDataReady();
    void DrawVip();

    std::shared_ptr<UserModel> _userModel;
    std::shared_ptr<IFacebookService> _facebookService;
    std::shared_ptr<IVipService> _vipService;
    std::shared_ptr<ILevelService> _levelService;
    std::shared_ptr<ILinkingEmailService> _linkingEmailService;
};

} // namespace Quadrel::Core
