/*
 * Handles the code mailed to the new address and decides where the flow goes next.
 * EmailCodeSection holds the view, while Submit and Resend add the calls to the linking service. A
 * wrong code leaves the player in this section; a verified one leads to the consent section or, if
 * no consent is to be asked, to the end of the flow. The step data must be set before entry,
 * because the address in it is shown, verified and tracked.
 */
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailEnterCodeStateSectionController.h"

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

namespace {

using Reply = std::pair<bool, std::int32_t>;
// Stands in for the reply when there is no service or the request fails. It counts as a refusal,
// and in Submit the fail event then carries "-999".
const Reply NoReply{false, -999};

} // namespace

// The enter-code section.

LinkingEmailEnterCodeStateSectionController::LinkingEmailEnterCodeStateSectionController(
    Handle<ILinkingEmailListener> popup, LinkingEmailSectionServices services,
    std::shared_ptr<ILinkingEmailEnterCodeView> view) :
    EmailCodeSection(std::move(view)), _popup(std::move(popup)), _services(std::move(services))
{}

void LinkingEmailEnterCodeStateSectionController::OnStateEnter()
{
    if (!_view)
        return;
    _view->SetListener(Handle<ILinkingEmailEnterCodeStateSectionListener>(this));
    _view->FillView(_step.NewEmail);
    _services.LegalVerification("view");
    _view->Show();
}

Task<> LinkingEmailEnterCodeStateSectionController::Submit(std::string code)
{
    // Keeps the section alive while the calls are awaited, even if the popup resets its pointer in
    // the meantime.
    const auto pin = Self(this);
    _services.ShowLoading();
    const auto& service = _services.Service;
    // A missing service takes the same path as a wrong code. Once verified is true the service
    // must exist, so the code after the failure branch uses it without a check.
    const auto [verified, errorCode] =
        service ? co_await ResultOr(service->ValidateEmailCode(code, _step.NewEmail), NoReply) : NoReply;
    _services.LegalVerification("submit");
    if (_services.Analytics)
        _services.Analytics->TriggerInternalVerifyEvent(_step.IsEditingMode, _step.PreviousEmail, _step.NewEmail,
                                                        verified);
    if (!verified) {
        // For a reply of {false, 12} the event gets "fail" with "12".
        _services.LegalVerification("fail", std::to_string(errorCode));
        _services.HideLoading();
        if (_view)
            _view->OnEnteredCodeIsWrong();
        co_return;
    }
    // If the status cannot be fetched, DoNotShow applies: the player is not asked and the linking
    // still completes.
    const ShowConsentStatus consent =
        co_await ResultOr(service->GetConsentStatusForEmail(_step.NewEmail), ShowConsentStatus::DoNotShow);
    // ShowDoubleOptIn counts as asking too; the consent section fetches the status again after the
    // answer to tell the cases apart.
    const bool asks = consent != ShowConsentStatus::DoNotShow;
    _services.LegalVerification("success", asks ? "optin_requested" : "na");
    if (asks) {
        if (const auto popup = _popup.Lock()) {
            // Data first, then the state: entering the consent section sends an event that
            // contains this step.
            popup->SetDataForConsentMail(_step.PreviousEmail, _step.NewEmail, _step.IsEditingMode);
            popup->EnterState(LinkingEmailSectionState::ConsentMail);
        }
        if (_view)
            _view->Hide();
        _services.HideLoading();
        co_return;
    }
    // No section follows, so the view and the overlay are taken down before the service hears that
    // the flow is complete.
    if (_view)
        _view->Hide();
    _services.HideLoading();
    service->OnFlowComplete(true, false);
}

Task<> LinkingEmailEnterCodeStateSectionController::Resend()
{
    const auto pin = Self(this);
    // The call to the service is made before the resend event is sent, and its answer is awaited
    // after that. FromResult gives the missing service the same type of task, so one co_await
    // covers both cases.
    Task<Reply> request = _services.Service ? ResultOr(_services.Service->RequestCodeToEmail(_step.NewEmail), NoReply)
                                            : Task<Reply>::FromResult(NoReply);
    _services.LegalVerification("resend");
    const auto [sent, errorCode] = co_await request;
    ResendAnswered(sent);
}

void LinkingEmailEnterCodeStateSectionController::OnCloseButtonPressed()
{
    // Only this section's view is hidden here. The popup hides itself when the service raises
    // OnLinkingEmailProcessCancelled, which LinkingEmailController listens to.
    if (_services.Service)
        _services.Service->CancelLinkingEmailProcess();
    if (_view)
        _view->Hide();
    _services.LegalVerification("cancel");
}

} // namespace Quadrel::Core
