#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class ICampaignService;
class IFortuneWheelService;
class ITrackService;
class SettingsModel;
class UserModel;

/// Which wheel the main screen's wheel button shows when it opens.
struct FortuneWheelButtonControllerData
{
    Core::WheelType WheelType = WheelType::Free;
};

/// The key of the main screen's wheel button.
class IFortuneWheelButtonController : public virtual Object
{};

/// The main screen's wheel button: the free wheel's while an ad-paid spin is offered, else the super wheel's with
/// the time left in its period; either opens the wheel screen. It follows the player's wheel state and leaves when
/// neither wheel is on offer.
class FortuneWheelButtonController final : public BaseController<FortuneWheelButtonControllerData>,
                                           public IFortuneWheelButtonController,
                                           public IFortuneWheelButtonListener
{
public:
    static constexpr int SortingOrder = 1;

    FortuneWheelButtonController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsWidget() const override { return true; }
    bool IsPreconditionsSatisfied() const override;

    void OnFreeWheelButtonPressed() override;
    void OnSuperWheelButtonPressed() override;
    void OnSuperWheelTimerFinished() override;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override {}

private:
    void ShowButton();
    void OnUserWheelDataUpdated();
    void OpenWheels(const std::string& phylum);
    void CloseSelf();

    mutable WheelType _wheelType = WheelType::Free;
    std::shared_ptr<IFortuneWheelService> _wheels;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<ICampaignService> _campaigns;
};

} // namespace Quadrel::Core
