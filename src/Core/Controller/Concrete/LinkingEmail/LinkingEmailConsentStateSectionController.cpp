/*
 * Shows the consent toggle, saves the player's answer through the linking service and picks what
 * follows. OnStateEnter takes the toggle's starting position from an experiment, keeps it in the
 * preferences and fills the view. The button starts Save, which stores the answer, asks for the
 * consent status of the address and then either opens the last section or completes the flow.
 * SetStateData has to come before OnStateEnter, because the event sent at entry already carries
 * the step's addresses.
 */
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailConsentStateSectionController.h"

#include "Core/Controller/Concrete/LinkingEmail/LinkingEnterEmailStateSectionController.h"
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
#include "Core/Service/Optimization/MarketingConsentExperiment.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/ResultOr.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

// The consent section.

LinkingEmailConsentStateSectionController::LinkingEmailConsentStateSectionController(
    Handle<ILinkingEmailListener> popup, LinkingEmailSectionServices services,
    std::shared_ptr<OptimizationServiceBase> experiments, std::shared_ptr<SettingsModel> settings,
    std::shared_ptr<IPrefs> prefs, std::shared_ptr<ILinkingEmailConsentView> view) :
    _popup(std::move(popup)), _services(std::move(services)), _experiments(std::move(experiments)),
    _settings(std::move(settings)), _prefs(std::move(prefs)), _view(std::move(view))
{}

void LinkingEmailConsentStateSectionController::OnStateEnter()
{
    const auto experiment = _experiments ? _experiments->GetExperiment<MarketingConsentExperiment>() : nullptr;
    // A missing optimization service and a missing experiment both leave the toggle unchecked.
    _togglePreChecked = experiment && experiment->IsTogglePreChecked;
    // Written before TrackConsent runs, because that method reads the value back from the
    // preferences.
    if (_prefs)
        _prefs->SetBool(Constants::PrefKeyMarketingConsentToggleInitialConfigTogglePreChecked, _togglePreChecked);
    if (!_view)
        return;
    _view->SetListener(Handle<ILinkingEmailConsentStateSectionListener>(this));
    const auto& service = _services.Service;
    _view->Fill(service && service->HasRewardGiven(), service ? service->GetChipReward() : 0, _togglePreChecked);
    // No answer exists yet, so saved is false, and on the first entry _isAccepted still has its
    // initial value true.
    TrackConsent(true, false);
    _view->Show();
}

void LinkingEmailConsentStateSectionController::OnReturnToGamePressed(bool isAccepted)
{
    Save(isAccepted).Forget();
}

Task<> LinkingEmailConsentStateSectionController::Save(bool isAccepted)
{
    // Keeps this section alive across the awaits. The popup drops its own pointer in
    // OnViewUnloadStarted, while the code below goes on using the members and a reference to one
    // of them.
    const auto pin = Self(this);
    _isAccepted = isAccepted;
    _services.ShowLoading();
    const auto& service = _services.Service;
    if (!service) {
        _services.HideLoading();
        co_return;
    }
    // A failed save counts as false and only reaches the tracking event; the flow goes on either
    // way.
    const bool saved = co_await ResultOr(service->SaveConsentValue(isAccepted), false);
    // Asked once the save has finished. A failed request gives DoNotShow, which leads to the plain
    // end of the flow below.
    const ShowConsentStatus status =
        co_await ResultOr(service->GetConsentStatusForEmail(service->GetEnteredEmail()), ShowConsentStatus::DoNotShow);
    TrackConsent(false, saved);
    // Both conditions are needed: with ShowDoubleOptIn but a declined consent, the code falls
    // through to OnFlowComplete(true, false) and the last section is not opened.
    if (status == ShowConsentStatus::ShowDoubleOptIn && _isAccepted) {
        // The next section is entered before this view is hidden, while the loading overlay is
        // still up. If the popup is already gone, that step is skipped, but the view and the
        // overlay are hidden all the same.
        if (const auto popup = _popup.Lock())
            popup->EnterState(LinkingEmailSectionState::LastConsentMail);
        if (_view)
            _view->Hide();
        _services.HideLoading();
        service->OnFlowComplete(false, true);
        co_return;
    }
    service->OnFlowComplete(true, false);
    _services.HideLoading();
}

void LinkingEmailConsentStateSectionController::TrackConsent(bool isSee, bool saved) const
{
    if (!_services.Analytics)
        return;
    // Without preferences the event reports the toggle as not pre-checked.
    const bool preChecked =
        _prefs && _prefs->GetBool(Constants::PrefKeyMarketingConsentToggleInitialConfigTogglePreChecked, false);
    _services.Analytics->TriggerInternalConsentGivenEvent(isSee, _step.IsEditingMode, _step.PreviousEmail,
                                                          _step.NewEmail, saved, preChecked, _isAccepted);
}

void LinkingEmailConsentStateSectionController::OnPrivacyPolicyButtonPressed()
{
    // Uses the enter-e-mail section's helper, so both sections open the same page.
    LinkingEnterEmailStateSectionController::OpenPrivacyPolicy(_settings);
}

} // namespace Quadrel::Core
