/*
 * Shows one wheel button, free or super, and opens the wheel campaign when it is pressed. The type
 * to show comes first from the open data, taken while the preconditions are checked, and later
 * from the wheel service whenever the player's wheel data changes. Both routes store the type and
 * end in the same drawing method, so the button has one source of state. The controller closes
 * itself when the service names no type or the super wheel's timer runs out.
 */
#include "Core/Controller/Concrete/Wheel/FortuneWheelButtonController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/Service/FortuneWheel/IFortuneWheelService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

FortuneWheelButtonController::FortuneWheelButtonController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                                           Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), _wheels(serviceLocator->Get<IFortuneWheelService>()),
    _tracking(serviceLocator->Get<ITrackService>()), _user(serviceLocator->Get<UserModel>()),
    _settings(serviceLocator->Get<SettingsModel>()), _campaigns(serviceLocator->Get<ICampaignService>())
{
    ViewName = Core::ViewName::FortuneWheelButton;
}

bool FortuneWheelButtonController::IsPreconditionsSatisfied() const
{
    if (!ControllerOpenData)
        return false;
    // The type is stored during this const check, which is why the field is mutable. It has to be
    // set before the view is shown, because ShowButton picks the button from it.
    _wheelType = ControllerOpenData->WheelType;
    Logger::Info("[FortuneWheelButtonController]::PreCondition; {0}", EnumName(_wheelType));
    return true;
}

Task<std::optional<ViewData>> FortuneWheelButtonController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromBottom<IFortuneWheelButtonView>(
        Core::ViewName::FortuneWheelButton, SortingOrder);
    if (const auto view = As<IFortuneWheelButtonView>(data.View.Lock()))
        view->SetListener(Handle<IFortuneWheelButtonListener>(this));
    co_return data;
}

void FortuneWheelButtonController::OnViewLoaded()
{
    if (_settings)
        WhileLoaded.Add(_settings->OnLanguageChanged, this, [this] {
            // The view is looked up again at each change and may be absent, so the result is
            // tested before use.
            if (const auto view = ViewAs<IFortuneWheelButtonView>())
                view->UpdateLanguage(_settings->LanguageCode());
        });
    if (_wheels)
        WhileLoaded.Add(_wheels->OnUserWheelDataUpdated(), this, &FortuneWheelButtonController::OnUserWheelDataUpdated);
}

void FortuneWheelButtonController::OnViewShown()
{
    BaseController::OnViewShown();
    if (const auto view = ViewAs<IFortuneWheelButtonView>(); view && _settings)
        view->UpdateLanguage(_settings->LanguageCode());
    ShowButton();
}

void FortuneWheelButtonController::ShowButton()
{
    const auto view = ViewAs<IFortuneWheelButtonView>();
    if (!view)
        return;
    // The free button needs no data from the service, while the super one needs the remaining time
    // and is not drawn without it.
    if (_wheelType == WheelType::Free)
        view->ShowFreeWheelButton();
    else if (_wheels)
        view->ShowSuperWheelButton(_wheels->SuperWheelRemainingTime(), _wheels->IsIndefinite());
}

void FortuneWheelButtonController::OnUserWheelDataUpdated()
{
    const std::optional<WheelType> type = _wheels ? _wheels->FortuneWheelButtonType() : std::nullopt;
    // No type means that no wheel is on offer. A missing service is treated the same way, and the
    // button goes.
    if (!type) {
        CloseSelf();
        return;
    }
    _wheelType = *type;
    ShowButton();
}

void FortuneWheelButtonController::OpenWheels(const std::string& phylum)
{
    if (_campaigns)
        _campaigns->PlayerRequestsCampaignOpen(CampaignId::FortuneWheelCampaign, false);
    // The event also depends on the wheel service, which supplies the segment and the campaign id.
    // Opening the campaign above does not depend on it.
    if (_tracking && _wheels)
        _tracking->Track({.Counter = "super_wheel",
                          .Kingdom = "lobby_open",
                          .Phylum = phylum,
                          .Genus = _user ? _user->Genus() : "",
                          .Value = _wheels->GetUserSegment(WheelType::Super),
                          .Attribute = _wheels->GetCampaignId()});
}

void FortuneWheelButtonController::OnFreeWheelButtonPressed()
{
    // A free segment of 3 is reported as "1:3", and "1:0" is sent when there is no wheel service.
    OpenWheels(Runtime::Format("1:{0}", _wheels ? _wheels->GetUserSegment(WheelType::Free) : 0));
}

void FortuneWheelButtonController::OnSuperWheelButtonPressed()
{
    OpenWheels("0:-1");
}

void FortuneWheelButtonController::OnSuperWheelTimerFinished()
{
    // Closes straight away, without waiting for the service to announce new wheel data.
    CloseSelf();
}

void FortuneWheelButtonController::CloseSelf()
{
    if (const auto context = Context.Lock())
        context->Close<IFortuneWheelButtonController>();
}

} // namespace Quadrel::Core
