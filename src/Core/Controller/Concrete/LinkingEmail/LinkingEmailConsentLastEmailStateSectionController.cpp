/*
 * Runs the closing section of the popup, where the player sees the entered address and the chip
 * reward before going back to the game. Entering it fills the view from the linking service, sends
 * two tracking events and shows the view; the button hides the view and tells the service that the
 * flow is complete. What it shows is read from the service at entry, so no other section has to
 * hand it data first.
 */
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailConsentLastEmailStateSectionController.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Currency/CurrencyAnimation.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/CurrencyAnimation/ICurrencyAnimationService.h"
#include "Core/Service/LinkingEmail/ILinkingEmailAnalytics.h"
#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/ResultOr.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Enum.h"
#include "Runtime/Exception.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// The last section.

LinkingEmailConsentLastEmailStateSectionController::LinkingEmailConsentLastEmailStateSectionController(
    LinkingEmailSectionServices services, std::shared_ptr<ILinkingEmailConsentLastEmailView> view) :
    _services(std::move(services)), _view(std::move(view))
{}

void LinkingEmailConsentLastEmailStateSectionController::OnStateEnter()
{
    // Without a view the method stops before the analytics, so neither event is sent for a section
    // that cannot be shown.
    if (!_view)
        return;
    _view->SetListener(Handle<ILinkingEmailConsentLastEmailStateSectionListener>(this));
    const auto& service = _services.Service;
    // Without a service the view still opens, with an empty address and a reward of 0.
    _view->Fill(service ? service->GetEnteredEmail() : std::string(), service ? service->GetChipReward() : 0);
    if (_services.Analytics) {
        _services.Analytics->TriggerLegalDoubleOptInSeenEvent();
        _services.Analytics->TriggerInternalDoubleOptInConsentSeeEvent(false, {}, {});
    }
    _view->Show();
}

void LinkingEmailConsentLastEmailStateSectionController::OnReturnToGamePressed()
{
    if (_view)
        _view->Hide();
    // The consent section has already sent OnFlowComplete(false, true) when it opened this one.
    // The pair (true, false) is what the other sections send when the flow ends without this step.
    if (_services.Service)
        _services.Service->OnFlowComplete(true, false);
}

} // namespace Quadrel::Core
