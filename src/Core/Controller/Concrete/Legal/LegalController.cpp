/*
 * Runs the legal popup, whose mode is settled when the view loads and decides what its buttons do.
 * A new user's acceptance calls the stored sign-in callback directly, while any other acceptance
 * goes out through TosPpEvent and closes the popup only when success is reported. Closing without
 * acceptance works only for the notice. _waitingForConfirmation ties each answer to a press and is
 * reset when the view unloads.
 */
#include "Core/Controller/Concrete/Legal/LegalController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Corvane/ICorvanePackageProvider.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/Login/LegalAnswerEvent.h"
#include "Core/Service/Login/TosPpEvent.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Packages/CorvaneTrack/PlayerEvents.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Host/UrlOpener.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

LegalController::LegalController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _tosPp(serviceLocator->Get<TosPpModel>()),
    _settings(serviceLocator->Get<SettingsModel>()), _prefs(serviceLocator->Get<IPrefs>()),
    _requests(serviceLocator->Get<IRequestService>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _remoteLayer(serviceLocator->Get<IRemoteLayer>()), _corvane(serviceLocator->Get<ICorvanePackageProvider>())
{
    ViewName = Core::ViewName::LegalView;
    // The event needs all three services. If one is absent it stays null, and accepting does
    // nothing except for a new user, whose path does not use it.
    if (_tosPp && _requests && _remoteLayer)
        _tosPpEvent = New<TosPpEvent>(LegalType::All, _tosPp, _requests, _remoteLayer);
}

Task<std::optional<ViewData>> LegalController::LoadView()
{
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<ILegalPopupView>(Core::ViewName::LegalView, SortingOrder);
    _legalView = As<ILegalPopupView>(data.View.Lock());
    if (_legalView)
        _legalView->SetListener(Handle<ILegalListener>(this));
    co_return data;
}

void LegalController::OnViewLoaded()
{
    _legalView = ViewAs<ILegalPopupView>();
    if (!_legalView || !_tosPp)
        return;
    if (_tosPpEvent) {
        WhileLoaded.Add(_tosPpEvent->OnSucceeded, this, &LegalController::OnAcceptConfirmed);
        WhileLoaded.Add(_tosPpEvent->OnFailed, this, [this](const ErrorPtr&) { OnAcceptFailed(); });
    }
    // A stored callback is what marks a new user. The result is kept in a field because accepting
    // takes the callback out of the model, and it outranks the notice: with both set, the new
    // user's text is shown and the close button is off.
    _isNewUser = static_cast<bool>(_tosPp->OnNewUserLoginSuccess);
    const std::string privacyPolicy = _settings ? _settings->GetPrivacyPolicyUrl() : std::string();
    const std::string terms = _settings ? _settings->GetTermsOfServiceUrl() : std::string();
    // Only the notice may be closed: in the other modes a sign-in waits for the acceptance.
    _legalView->SetCloseButtonActive(!_isNewUser && _tosPp->WillKestalPpShow);
    if (_isNewUser) {
        _legalView->SetMessage(Util::Localized("legal_text_title_newuser"),
                               Util::Localized("legal_text_intro_newuser"));
        _legalView->SetTosAndPpLinks(privacyPolicy, terms);
    } else if (_tosPp->WillKestalPpShow) {
        _legalView->ActivateKestalPp();
    } else {
        _legalView->SetMessage(Util::Localized("legal_text_title"), Util::Localized("legal_text_intro"));
        _legalView->SetTosAndPpLinks(terms, privacyPolicy);
    }
    // Logs the view action; the accept action follows only once the acceptance has gone through.
    TrackTerms(false);
}

void LegalController::OnViewUnloadStarted()
{
    _legalView.reset();
    // An answer that arrives after the unload finds the flag down and is ignored.
    _waitingForConfirmation = false;
}

void LegalController::OnAcceptButtonPressed()
{
    if (_isNewUser) {
        TrackTerms(true);
        // The callback is moved into a local and the model's copy emptied, so a second press
        // cannot run it again. It is called after Close, so the sign-in goes on once the popup has
        // been told to go.
        auto onAccepted = std::exchange(_tosPp->OnNewUserLoginSuccess, nullptr);
        Close();
        if (onAccepted)
            onAccepted();
        return;
    }
    // One acceptance at a time: a second press while the server answers sends nothing more.
    if (_waitingForConfirmation || !_tosPpEvent)
        return;
    // Raised before Execute, since an answer delivered during that call would otherwise be dropped
    // as unexpected.
    _waitingForConfirmation = true;
    // Holds the controller until Execute returns, because a success reported inside it leads to
    // Close.
    const auto pin = Self(this);
    _tosPpEvent->Execute();
}

void LegalController::OnAcceptConfirmed()
{
    // Reads and lowers the flag in one step, so one press yields at most one tracked acceptance
    // and one close.
    if (!std::exchange(_waitingForConfirmation, false))
        return;
    TrackTerms(true);
    Close();
}

void LegalController::OnAcceptFailed()
{
    // Lowering the flag is also what lets the accept button send again after a failure.
    if (!std::exchange(_waitingForConfirmation, false))
        return;
    // The popup stays: the player may accept again.
    if (_popups)
        _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                      .SetMessage(Util::Localized("generic_connection_error"))
                                      .SetRightButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                                      .WithOnTop()
                                      .Build(),
                                  false);
}

void LegalController::TrackTerms(bool accepted)
{
    const auto analytics = _corvane ? _corvane->AnalyticsService() : nullptr;
    if (!analytics)
        return;
    Corvane::Services::Track::VTrackTermsOfService event;
    event.Action(accepted ? Corvane::Services::Track::VTrackTermsOfService::EAction::Accept
                          : Corvane::Services::Track::VTrackTermsOfService::EAction::View);
    static_cast<void>(analytics->LogEvent(event.ToTrackEvent()));
}

void LegalController::OnCloseButtonPressed()
{
    // Checked here as well as on the button, so a stray call in another mode cannot dismiss the
    // popup. A second press also stops here, as the first one lowers WillKestalPpShow.
    if (_isNewUser || !_tosPp || !_tosPp->WillKestalPpShow)
        return;
    // The time of closing is stored in UTC seconds, not milliseconds.
    if (_prefs)
        _prefs->SetLong(KestalPpShownKey, DateTime::UtcNow().ToUnixSeconds());
    _tosPp->WillKestalPpShow = false;
    Close();
}

void LegalController::OnLinkButtonClicked()
{
    if (const auto settings = Platform::Find<Platform::Settings>())
        Platform::OpenUrl(settings->GetString(LegalTermsUrlSetting, ""));
}

void LegalController::Close()
{
    if (const auto context = Context.Lock())
        context->Close<LegalController>();
    else
        Hide().Forget();
}

} // namespace Quadrel::Core
