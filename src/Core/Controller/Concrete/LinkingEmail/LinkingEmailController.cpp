/*
 * Runs the linking popup as a small state machine over four sections. CanShow asks the linking
 * service whether there is a flow to open; LoadView then loads the view, builds a controller for
 * each section and enters the one the flow starts with. From there the sections move the popup on
 * through ILinkingEmailListener, handing over data first and then calling EnterState. Events of
 * the service, hooked up in OnViewLoaded, hide the popup, and the section controllers are dropped
 * when unloading starts.
 */
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailController.h"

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
#include "Core/Service/Optimization/OptimizationServiceBase.h"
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

// The popup.

LinkingEmailController::LinkingEmailController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                               const std::shared_ptr<IControllerListener>& owner,
                                               CampaignPtr campaign) :
    BaseCampaignController(serviceLocator, Handle<IContext>(), owner), _campaign(std::move(campaign)),
    _services{.Service = serviceLocator->Get<ILinkingEmailService>(),
              .Analytics = serviceLocator->Get<ILinkingEmailAnalytics>(),
              .Loading = serviceLocator->Get<ILoadingController>()},
    _audio(serviceLocator->Get<IAudioController>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _user(serviceLocator->Get<UserModel>()), _settings(serviceLocator->Get<SettingsModel>()),
    _experiments(serviceLocator->Get<OptimizationServiceBase>()), _prefs(serviceLocator->Get<IPrefs>())
{
    // Set in the body because ViewName is inherited and a base class member cannot stand in the
    // initializer list. The Core:: qualifier is needed because the member hides the outer name.
    ViewName = Core::ViewName::LinkingEmailPopupView;
}

bool LinkingEmailController::CanShow()
{
    // Without a service the popup cannot be shown. LoadView asks StartFlow again, so this answer
    // is not kept.
    const bool can = _services.Service && _services.Service->StartFlow() != LinkingEmailStartFlow::DoNotOpen;
    Logger::Info("[LinkingEmailPopupController]::CanShow; {0}", can);
    return can;
}

Task<std::optional<ViewData>> LinkingEmailController::LoadView()
{
    const auto pin = Self(this);
    if (_services.Loading && _services.Loading->IsActive())
        _services.Loading->Hide();
    const ViewData data = co_await ViewGenerator->GetViewFromTop<ILinkingEmailPopupView>(
        Core::ViewName::LinkingEmailPopupView, SortingOrder);
    const auto view = As<ILinkingEmailPopupView>(data.View.Lock());
    // Without the expected view or the service no section is built. The view data is still
    // returned, and EnterState and the two SetData methods then do nothing for the known states.
    if (!view || !_services.Service)
        co_return data;
    // The sections get a handle and no ownership: the popup owns them, and shared pointers in both
    // directions would keep each other alive.
    const Handle<ILinkingEmailListener> self(this);
    // Each section takes a copy of _services, but the pointers in it lead to the same services. As
    // gives a section its view by interface, and the sections check that view for null.
    _enterEmail = New<LinkingEnterEmailStateSectionController>(
        self, _services, _popups, _user, _settings,
        As<ILinkingEnterEmailView>(view->GetChildView(LinkingEmailSectionState::EnterEmail)));
    _enterCode = New<LinkingEmailEnterCodeStateSectionController>(
        self, _services, As<ILinkingEmailEnterCodeView>(view->GetChildView(LinkingEmailSectionState::EnterCode)));
    _consent = New<LinkingEmailConsentStateSectionController>(
        self, _services, _experiments, _settings, _prefs,
        As<ILinkingEmailConsentView>(view->GetChildView(LinkingEmailSectionState::ConsentMail)));
    _lastEmail = New<LinkingEmailConsentLastEmailStateSectionController>(
        _services,
        As<ILinkingEmailConsentLastEmailView>(view->GetChildView(LinkingEmailSectionState::LastConsentMail)));
    // Asked after the view has loaded, so the first section follows the service's present answer
    // and not the one CanShow saw.
    const LinkingEmailStartFlow flow = _services.Service->StartFlow();
    switch (flow) {
    case LinkingEmailStartFlow::AnswerConsent: {
        const std::string email = _services.Service->GetEnteredEmail();
        // No address is being changed here, so the entered one stands for both the previous and
        // the new one. The data must be set before EnterState, which sends it in the consent event
        // at once.
        SetDataForConsentMail(email, email, false);
        EnterState(LinkingEmailSectionState::ConsentMail);
        break;
    }
    case LinkingEmailStartFlow::EnterEmail: EnterState(LinkingEmailSectionState::EnterEmail); break;
    // DoNotOpen ends up here too, for example if the service's answer has changed since CanShow.
    // The error is logged and no section is entered, but the popup still loads.
    default:
        Logger::Error("[LinkingEmailPopupController]::LoadView unhandled case. Development error. StartFlow: {0}",
                      EnumName(flow));
        break;
    }
    _services.Service->SetPopupShown();
    co_return data;
}

void LinkingEmailController::OnViewLoaded()
{
    const auto& service = _services.Service;
    if (!service)
        return;
    // A claimed reward has its own handler because its chip animation has to be waited for; the
    // other two events just hide the popup.
    WhileLoaded.Add(service->OnRewardClaimed, this, &LinkingEmailController::OnRewardClaimed);
    WhileLoaded.Add(service->OnLinkingEmailProcessCancelled, this, [this] { Hide().Forget(); });
    WhileLoaded.Add(service->OnLinkingEmailEditCompleted, this, [this] { Hide().Forget(); });
}

void LinkingEmailController::OnViewUnloadStarted()
{
    // A section that is waiting for a request survives this through its own pin. From here on
    // Section returns null, so its late calls to EnterState or the SetData methods have no effect.
    _enterEmail.reset();
    _enterCode.reset();
    _consent.reset();
    _lastEmail.reset();
}

void LinkingEmailController::OnRewardClaimed(std::int64_t chips)
{
    const auto pin = Self(this);
    // The next campaign waits for the chips to land.
    TaskCompletionSource<> landed;
    // Set before Hide, so that the task is in place when the popup closes.
    SetPostCloseTask(landed.GetTask());
    if (_audio)
        _audio->PlaySfx(AudioClipType::InAppPurchase, 1, 0);
    Hide().Forget();
    // With no animation to wait for, the task is completed at once; otherwise whoever waits for it
    // would wait forever.
    if (!CurrencyAnimationService) {
        landed.TrySetResult();
        return;
    }
    // The lambda holds a copy of landed that shares its state with the local one, so it can
    // complete the task after this method has returned. The animation's outcome is ignored, so a
    // failed one ends the wait as well.
    CurrencyAnimationService->PlayCurrencyAnimation(Currency::Chip, chips).Callback([landed](const Task<>&) mutable {
        landed.TrySetResult();
    });
}

ILinkingEmailSectionController* LinkingEmailController::Section(LinkingEmailSectionState state) const
{
    switch (state) {
    case LinkingEmailSectionState::EnterEmail: return _enterEmail.get();
    case LinkingEmailSectionState::EnterCode: return _enterCode.get();
    case LinkingEmailSectionState::ConsentMail: return _consent.get();
    case LinkingEmailSectionState::LastConsentMail: return _lastEmail.get();
    }
    // Reached only by a value outside the four states; a known state whose section is not built
    // gives null from the switch.
    throw ArgumentOutOfRangeException("state");
}

void LinkingEmailController::EnterState(LinkingEmailSectionState state)
{
    // A section that does not exist is passed over in silence. Nothing here hides the section
    // before it, so each section hides its own view when it hands over.
    if (const auto section = Section(state))
        section->OnStateEnter();
}

// Has to come before EnterState(EnterCode), because the enter-code section fills its view with the
// new address when it is entered.
void LinkingEmailController::SetDataForEnterCode(const std::string& previousEmail, const std::string& newEmail,
                                                 bool isEditingMode)
{
    if (_enterCode)
        _enterCode->SetStateData(previousEmail, newEmail, isEditingMode);
}

void LinkingEmailController::SetDataForConsentMail(const std::string& previousEmail, const std::string& newEmail,
                                                   bool isEditingMode)
{
    if (_consent)
        _consent->SetStateData(previousEmail, newEmail, isEditingMode);
}

} // namespace Quadrel::Core
