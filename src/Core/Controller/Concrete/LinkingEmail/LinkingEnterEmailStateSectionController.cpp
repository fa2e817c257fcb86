/*
 * Takes the address from the player and has a code mailed to it, either for a first link through
 * Submit or for a changed address through Edit. Both ask the service for the code and, on success,
 * give the old and new address to the popup and enter the enter-code section. Submit also
 * registers the address with InitiateEmail before it moves on. The address known at entry is kept
 * in _lastEnteredEmail and serves as the previous one from then on.
 */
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
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/ResultOr.h"
#include "Core/Utils/UrlUtils.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Runtime/Enum.h"
#include "Runtime/Exception.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

using Reply = std::pair<bool, std::int32_t>;
// The reply used when the service is missing or the request fails: not sent, with -999 as the
// error code.
const Reply NoReply{false, -999};

} // namespace

// The enter-e-mail section.

LinkingEnterEmailStateSectionController::LinkingEnterEmailStateSectionController(
    Handle<ILinkingEmailListener> popup, LinkingEmailSectionServices services,
    std::shared_ptr<IBasicPopupManager> popups, std::shared_ptr<UserModel> user,
    std::shared_ptr<SettingsModel> settings, std::shared_ptr<ILinkingEnterEmailView> view) :
    _popup(std::move(popup)), _services(std::move(services)), _popups(std::move(popups)), _user(std::move(user)),
    _settings(std::move(settings)), _view(std::move(view))
{}

void LinkingEnterEmailStateSectionController::OnStateEnter()
{
    // Done before the check below, so the overlay goes away even when the section cannot be shown.
    _services.HideLoading();
    const auto& service = _services.Service;
    _isOpenedByUser = service && service->IsPopupManuallyTriggered();
    if (!_view || !service)
        return;
    _view->SetListener(Handle<ILinkingEnterEmailStateSectionListener>(this));
    const LinkingEmailState state = service->CurrentState();
    // Remembered because Submit and Edit report it as the previous address and hand it to the
    // enter-code section.
    _lastEnteredEmail = service->GetEnteredEmail();
    // Without a user model the name is formatted from an empty string.
    _view->Fill(state, _lastEnteredEmail, Util::NameFormat(_user ? _user->GetName() : std::string()),
                service->GetChipReward());
    _services.LegalEnterEmail("view");
    if (_services.Analytics)
        _services.Analytics->TriggerInternalSeeEvent(_lastEnteredEmail, _isOpenedByUser,
                                                     state == LinkingEmailState::Verified);
    _view->Show();
}

Task<bool> LinkingEnterEmailStateSectionController::ValidateEmail(std::string email)
{
    // An address cannot be checked without a service, so it counts as not valid; a failed check
    // gives false as well. The method is no coroutine and does not touch the section after
    // returning, so it needs no pin.
    if (!_services.Service)
        return Task<bool>::FromResult(false);
    return ResultOr(_services.Service->IsEmailValid(std::move(email)), false);
}

void LinkingEnterEmailStateSectionController::OnSubmitButtonPressed(const std::string& email)
{
    Submit(email).Forget();
}

// Takes the address by value, because the string the view passed in may be gone when the first
// await returns.
Task<> LinkingEnterEmailStateSectionController::Submit(std::string email)
{
    // Holds the section, and with it the service reference below, until the last await is done.
    const auto pin = Self(this);
    _services.ShowLoading();
    const auto& service = _services.Service;
    // A null service gives NoReply and leaves through the failure branch, so the later service
    // calls need no check.
    const auto [sent, errorCode] = service ? co_await ResultOr(service->RequestCodeToEmail(email), NoReply) : NoReply;
    // Sent for failed requests too; the first argument false marks a submit, where Edit sends
    // true.
    if (_services.Analytics)
        _services.Analytics->TriggerInternalClickEvent(false, _lastEnteredEmail, email, sent);
    if (!sent) {
        _services.HideLoading();
        if (_view)
            _view->OnRequestCodeToEmailFailed();
        co_return;
    }
    _services.LegalEnterEmail("submit");
    // The second of two conditions: the code has been requested, but the player only moves on if
    // the address is registered too. A failed call counts as not registered.
    const bool registered = co_await ResultOr(service->InitiateEmail(email), false);
    if (!registered) {
        _services.LegalEnterEmail("fail", std::to_string(errorCode));
        _services.HideLoading();
        if (_view)
            _view->OnRequestCodeToEmailFailed();
        // Only this failure opens the error popup; a refused code request is left to the view
        // alone.
        ShowGenericError();
        co_return;
    }
    if (const auto popup = _popup.Lock()) {
        // The order matters: the enter-code section shows the new address as soon as it is
        // entered. The flag false marks a first link.
        popup->SetDataForEnterCode(_lastEnteredEmail, email, false);
        popup->EnterState(LinkingEmailSectionState::EnterCode);
    }
    if (_view)
        _view->Hide();
    _services.HideLoading();
}

void LinkingEnterEmailStateSectionController::OnEditButtonPressed(const std::string& email)
{
    // An unchanged address needs no new code. The comparison is exact, so a different letter case
    // counts as a change. Without a service the call goes on to Edit, which then reports the
    // failure.
    if (_services.Service && email == _services.Service->GetEnteredEmail())
        return;
    Edit(email).Forget();
}

// Follows Submit but leaves out InitiateEmail, so the code request is the only condition for
// moving on.
Task<> LinkingEnterEmailStateSectionController::Edit(std::string email)
{
    const auto pin = Self(this);
    _services.ShowLoading();
    const auto& service = _services.Service;
    const auto [sent, errorCode] = service ? co_await ResultOr(service->RequestCodeToEmail(email), NoReply) : NoReply;
    if (_services.Analytics)
        _services.Analytics->TriggerInternalClickEvent(true, _lastEnteredEmail, email, sent);
    if (!sent) {
        // With no service this sends "fail" with "-999".
        _services.LegalEnterEmail("fail", std::to_string(errorCode));
        _services.HideLoading();
        if (_view)
            _view->OnRequestCodeToEmailFailed();
        co_return;
    }
    _services.LegalEnterEmail("submit");
    if (const auto popup = _popup.Lock()) {
        // The flag true marks the step as an edit; the enter-code section passes it on to tracking
        // and to the consent section.
        popup->SetDataForEnterCode(_lastEnteredEmail, email, true);
        popup->EnterState(LinkingEmailSectionState::EnterCode);
    }
    if (_view)
        _view->Hide();
    _services.HideLoading();
}

void LinkingEnterEmailStateSectionController::OnCloseButtonPressed()
{
    // The service's cancel event is what makes LinkingEmailController hide the whole popup; below
    // only this section's view is hidden.
    if (_services.Service)
        _services.Service->CancelLinkingEmailProcess();
    if (_view)
        _view->Hide();
    _services.LegalEnterEmail("cancel");
}

void LinkingEnterEmailStateSectionController::OnPrivacyPolicyButtonPressed()
{
    OpenPrivacyPolicy(_settings);
}

// Takes the settings as a parameter and uses no members, so the consent section can call it
// without an instance of this class.
void LinkingEnterEmailStateSectionController::OpenPrivacyPolicy(const std::shared_ptr<SettingsModel>& settings)
{
    const std::string host = Platform::Get<Platform::Settings>().GetString(PrivacyPolicyHostSetting, "");
    // With no host configured the button does nothing.
    if (host.empty())
        return;
    // No separator is put after the host, so the setting has to end with a slash. A host "h/"
    // without settings gives "h/privacy/en".
    UrlUtils::OpenUrl(host + "privacy/" + (settings ? settings->LanguageCode() : std::string("en")));
}

// Used by Submit when the address could not be registered. Without a popup manager nothing is
// shown, and the view's own failure notice has to do.
void LinkingEnterEmailStateSectionController::ShowGenericError() const
{
    if (!_popups)
        return;
    // Both buttons are disposable on action, and the popup is marked to go on top because the
    // linking popup is still open at this point.
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage(Util::Localized("default_error_message_2"))
                                  .SetRightButton({.Type = PopupButtonType::GreenWithText,
                                                   .ButtonText = Util::Localized("feedbacks"),
                                                   .IsDisposableOnAction = true})
                                  .SetLeftButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                                  .WithOnTop()
                                  .Build(),
                              false);
}

} // namespace Quadrel::Core
