/*
 * Connects the settings screen to the models and services behind it. Loading sets the listener and
 * subscriptions, and each showing fills the view and takes a snapshot of the configuration.
 * Switches and the language row change only the settings model; leaving by back or by logout saves
 * it, and back also compares it with the snapshot for tracking. Legal pages, account deletion and
 * notification consent run asynchronously, so their continuations must allow for a screen that has
 * closed meanwhile.
 */
#include "Core/Controller/Concrete/Settings/SettingsController.h"

#include "Core/Contexts/IContext.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/Legal/LegalPages.h"
#include "Core/Service/Loading/ILoadingController.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/Service/Login/LegalAnswerEvent.h"
#include "Core/Service/Login/TosPpEvent.h"
#include "Core/Service/Notification/IPushNotificationService.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/UrlUtils.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

// The methods below test a service for null before calling through it, so an absent one costs its
// own feature and not the whole screen.
SettingsController::SettingsController(const std::shared_ptr<ServiceLocator>& serviceLocator,
                                       Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _settings(serviceLocator->Get<SettingsModel>()),
    _tosPp(serviceLocator->Get<TosPpModel>()), _user(serviceLocator->Get<UserModel>()),
    _corvane(serviceLocator->Get<CorvaneModel>()), _feedback(serviceLocator->Get<FeedbackModel>()),
    _transitions(serviceLocator->Get<ITransitionManager>()), _loginService(serviceLocator->Get<ILoginService>()),
    _tracking(serviceLocator->Get<ITrackService>()), _localTracking(serviceLocator->Get<ILocalTrackingService>()),
    _legalData(serviceLocator->Get<ILegalDataProvider>()), _experiments(serviceLocator->Get<OptimizationServiceBase>()),
    _notifications(serviceLocator->Get<IPushNotificationService>()),
    _applicationEvents(serviceLocator->Get<IApplicationEventHandler>()),
    _loading(serviceLocator->Get<ILoadingController>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _requests(serviceLocator->Get<IRequestService>()), _remoteLayer(serviceLocator->Get<IRemoteLayer>()),
    _ads(serviceLocator->Get<IRewardedAdService>()), _device(serviceLocator->Get<TarvoDeviceInfo>())
{
    // The qualifier is needed: inside the class, the plain name means the member being assigned.
    ViewName = Core::ViewName::SettingsView;
}

SettingsController::~SettingsController() = default;

Task<std::optional<ViewData>> SettingsController::LoadView()
{
    constexpr int SortingOrder = 10;
    const ViewData data =
        co_await ViewGenerator->GetViewFromTop<ISettingsView>(Core::ViewName::SettingsView, SortingOrder);
    // The view is taken from the loaded data and given its listener before that data is returned,
    // so no later step meets a view without one.
    if (const auto view = As<ISettingsView>(data.View.Lock()))
        view->SetListener(Handle<ISettingsListener>(this));
    co_return data;
}

void SettingsController::OnViewLoaded()
{
    if (const auto view = ViewAs<ISettingsView>())
        view->InitializeSwitchActions();
    if (_settings)
        WhileLoaded.Add(_settings->OnLanguageChanged, this, [this] {
            RefreshInfo();
            RefreshPrivacyButtons();
        });
    // No press came before this, so the status is applied without being logged.
    RefreshNotificationButton(false);
    if (_experiments)
        WhileLoaded.Add(_experiments->OnExperimentsReady(), this, [this] { RefreshPrivacyButtons(); });
    if (_applicationEvents) {
        // After the permission was asked for, the player may grant it in the system's settings meanwhile.
        WhileLoaded.Add(_applicationEvents->ApplicationPause(), this, [this](bool) {
            if (_hasAllowNotifClicked)
                RefreshNotificationButton(true);
        });
        // The event's value is ignored: each focus event restarts the experiments, whichever way
        // the focus went.
        WhileLoaded.Add(_applicationEvents->ApplicationFocus(), this, [this](bool) { OnAppFocus(); });
    }
}

void SettingsController::OnViewShown()
{
    BaseController::OnViewShown();
    RefreshInfo();
    Fill();
    RefreshPrivacyButtons();
    // Taken after `Fill`, so anything that filling the view changes belongs to the baseline and is
    // not tracked as the player's edit. Without settings it stays empty, which turns off the
    // comparison on leaving.
    _initialConfig = _settings ? _settings->GetConfig() : std::string();
    // Without open data the button stays hidden; `OnLogoutButtonPressed` tests the same condition
    // again.
    if (const auto view = ViewAs<ISettingsView>())
        view->SetLogoutButtonActive(ControllerOpenData && ControllerOpenData->IsLogoutButtonEnabled);
}

void SettingsController::RefreshPrivacyButtons()
{
    const auto view = ViewAs<ISettingsView>();
    if (!view)
        return;
    // Without a legal provider the state is `None`, and without an ad service the consent button
    // is off.
    view->SetCcpaButtonStatus(_legalData ? _legalData->GetCcpaState() : CcpaState::None);
    view->SetCmpButtonState(_ads && _ads->CanShowConsentSettingsDialog());
}

void SettingsController::RefreshNotificationButton(bool afterPress)
{
    const auto view = ViewAs<ISettingsView>();
    if (!view)
        return;
    // With no notification service the status counts as authorized, which hides the button, since
    // a press could ask nobody.
    const auto status =
        _notifications ? _notifications->GetPermissionStatus() : NotificationPermissionStatus::Authorized;
    if (afterPress)
        Logger::Info("[SettingsController]::OnAllowNotificationPressed: {0}", EnumName(status));
    view->SetAllowNotificationButtonActive(status != NotificationPermissionStatus::Authorized);
}

void SettingsController::Fill()
{
    const auto view = ViewAs<ISettingsView>();
    if (!view || !_settings)
        return;
    // The names are listed in the order of `LanguageCodes`, so a row's index is also its code's
    // index; `OnLanguageButtonPressed` relies on this. If the current code is third in the list,
    // `selected` becomes 2; a code not in the list leaves it at 0, the first row.
    std::vector<std::string> languages;
    int selected = 0;
    for (std::size_t i = 0; i < LanguageCodes.size(); ++i) {
        languages.push_back(Util::Localized(LanguageCodes[i]));
        if (_settings->LanguageCode() == LanguageCodes[i])
            selected = static_cast<int>(i);
    }
    view->FillView(*_settings, languages, selected);
    if (_tosPp)
        view->ConfigureBadges(_tosPp->PpUpdated, _tosPp->TosUpdated);
}

void SettingsController::RefreshInfo()
{
    const auto view = ViewAs<ISettingsView>();
    if (!view)
        return;
    const auto application = Platform::Find<Platform::Application>();
    const std::string version = application ? application->Version : std::string();
    // Version "1.4.0" with build number 27 reads "1.4.0(27)". An empty version stays empty, so the
    // build number never stands alone. A missing model shows the id as 0.
    view->SetInfo(_corvane ? _corvane->Vyid : 0,
                  version.empty() ? version : Format("{0}({1})", version, BuildInfo::BuildNumber()));
}

// Sends one click event for a button of this screen, named by `kind`; the path that led here goes
// in as the kingdom, or empty if there is none.
void SettingsController::TrackClick(std::string kind)
{
    if (!_tracking)
        return;
    _tracking->Track({.Counter = "click",
                      .Kingdom = _localTracking ? _localTracking->GetParentPath().value_or("") : "",
                      .Phylum = "settings",
                      .Class = std::move(kind),
                      .Genus = _user ? _user->Genus() : ""});
}

void SettingsController::OnBackButtonPressed()
{
    if (_settings)
        _settings->SaveAsPrefs();
    // Read before the close, so the comparison below uses the configuration as the player left it.
    const std::string config = _settings ? _settings->GetConfig() : std::string();
    if (const auto context = Context.Lock())
        context->Close<ISettingsController>();
    // Tracked only if a snapshot exists and differs: the old configuration goes in as the class
    // and the new one as the family. A switch turned on and off again gives equal strings and
    // sends nothing.
    if (!_initialConfig.empty() && config != _initialConfig && _tracking)
        _tracking->Track({.Counter = "click",
                          .Kingdom = _localTracking ? _localTracking->GetActivePath(1) : "",
                          .Phylum = "settings",
                          .Class = _initialConfig,
                          .Family = config,
                          .Genus = _user ? _user->Genus() : ""});
}

void SettingsController::OnTosButtonPressed()
{
    TrackClick("terms_of_service");
    if (_settings)
        UrlUtils::OpenUrl(_settings->GetTermsOfServiceUrl());
    // Acceptance is sent only while the terms are marked as updated; otherwise the press just
    // opens the page.
    if (_tosPp && _tosPp->TosUpdated)
        AcceptUpdated(true).Forget();
}

void SettingsController::OnPrivacyPolicyButtonPressed()
{
    TrackClick("privacy_policy");
    if (_settings)
        UrlUtils::OpenUrl(_settings->GetPrivacyPolicyUrl());
    // The same path as for the terms, with `false` choosing the privacy policy.
    if (_tosPp && _tosPp->PpUpdated)
        AcceptUpdated(false).Forget();
}

Task<> SettingsController::AcceptUpdated(bool isTerms)
{
    // Keeps the controller alive across the wait, as the caller forgets the task and the screen
    // may close before the answer.
    const auto pin = Self(this);
    if (!_requests || !_remoteLayer || !_tosPp)
        co_return;
    co_await ExecuteAsTask(New<TosPpEvent>(isTerms ? LegalType::Tos : LegalType::Pp, _tosPp, _requests, _remoteLayer));
    // The view is looked up again after the wait, since it may be gone. Both badges are set from
    // the model's present flags, not from the document just accepted.
    if (const auto view = ViewAs<ISettingsView>())
        view->ConfigureBadges(_tosPp->PpUpdated, _tosPp->TosUpdated);
}

void SettingsController::OnDataRequestButtonPressed()
{
    TrackClick("data_request");
    if (!_legalData)
        return;
    // The callback captures nothing of the controller, so it may run after the screen has closed.
    // A failed request or an empty address opens nothing.
    _legalData->GetDataRequestUrl().Callback([](const Task<std::string>& url) {
        // The address carries the player's PIN: opened, never logged.
        if (url.IsSucceeded() && !url.Result().empty())
            UrlUtils::OpenDataRequestUrl(url.Result());
    });
}

void SettingsController::OnCcpaButtonPressed()
{
    // The provider's method is passed along uncalled, together with the overlay and the name of
    // this class.
    OpenLegalPage(_legalData, &ILegalDataProvider::GetCcpaUrl, _loading, "SettingsController").Forget();
}

void SettingsController::OnCmpConsentSettingsButtonPressed()
{
    Logger::Info("[SettingsController]::OnCmpConsentSettingsButtonPressed");
    if (!_ads)
        return;
    // This callback captures nothing either, so the dialog may outlive the screen. A dismissal
    // without a message is logged with an empty one.
    _ads->ShowConsentSettingsDialog(true, [](const std::optional<std::string>& message) {
        Logger::Warn("[SettingsController]::OnCmpConsentSettingsButtonPressed Dismissed with Message: {0}",
                     message.value_or(""));
    });
}

void SettingsController::OnDeleteAccountButtonPressed()
{
    // The press returns at once; the task holds its own pin until it ends.
    DeleteAccount().Forget();
}

Task<> SettingsController::DeleteAccount()
{
    // The screen may be left while the address is on its way; the overlay still comes down.
    const auto pin = Self(this);
    Logger::Info("[SettingsController]::OnDeleteAccountButtonPressed");
    if (!_legalData)
        co_return;
    // Whichever ends first decides: the address, or the time-out.
    TaskCompletionSource<bool> addressFirst;
    // The lambdas capture copies that complete the same task. `TrySetResult` lets the first result
    // stand and ignores the later one, so the two may end in either order.
    const TimerId timeout =
        MainLoop::Schedule(DeleteAccountTimeout, [addressFirst] { addressFirst.TrySetResult(false); });
    // Kept beside the race, because the race tells only who came first; the outcome and the
    // address are read from this task afterwards.
    const Task<std::string> address = _legalData->GetAccountDeleteUrl();
    address.Callback([addressFirst](const Task<std::string>&) { addressFirst.TrySetResult(true); });
    if (_loading)
        _loading->Show();
    const bool arrived = co_await addressFirst.GetTask();
    std::optional<std::string> error;
    // An address that arrives after the time-out is not opened: its callback only tries to
    // complete a race already decided.
    if (!arrived) {
        error = "[SettingsController]::OnDeleteAccountButtonPressed: timeout occurred";
    } else {
        // The address won, so the pending timer has nothing left to decide.
        MainLoop::Unschedule(timeout);
        // Arrived means only that the task has ended. It may have been canceled, have faulted or
        // have returned an empty address, and each of these ends in the same popup with its own
        // log line.
        if (!address.IsSucceeded())
            error = std::string("[SettingsController]::OnDeleteAccountButtonPressed: url task is not completed "
                                "successfully: ") +
                    (address.IsCanceled() ? "Canceled" : "Faulted");
        else if (address.Result().empty())
            error = "[SettingsController]::OnDeleteAccountButtonPressed: url retrieved but it is empty";
    }
    if (error) {
        Logger::Error(*error);
        ShowGenericError();
    } else {
        // The address carries the player's PIN: opened, never logged.
        Logger::Info("[SettingsController]::OnDeleteAccountButtonPressed: url retrieved");
        UrlUtils::OpenUrl(address.Result());
    }
    // Reached after success and after each error, so it matches the `Show` above on both paths.
    if (_loading)
        _loading->Hide();
}

void SettingsController::ShowGenericError()
{
    if (!_popups)
        return;
    _popups->CreateBasicPopup(BasicPopupModel::Builder()
                                  .SetMessage(Util::Localized("generic_error"))
                                  .SetRightButton({.Type = PopupButtonType::Close, .IsDisposableOnAction = true})
                                  .WithOnTop()
                                  .WithBackground()
                                  .Build(),
                              false);
}

void SettingsController::OnAllowNotificationPressed()
{
    // Set before the service is checked and not cleared here: from now on each pause event reads
    // the permission again.
    _hasAllowNotifClicked = true;
    if (!_notifications)
        return;
    // The overlay has a time limit of its own, in case the consent answer is late or never comes.
    if (_loading)
        _loading->ShowWithTimeout(NotificationConsentTimeout, nullptr);
    // Bound weakly, so an answer that comes after the controller is gone touches nothing. The
    // answer's own value is ignored and the status is read afresh from the service.
    _notifications->GetUserConsent(Weak(this, [this](bool) {
        RefreshNotificationButton(true);
        if (_loading)
            _loading->Hide();
    }));
}

void SettingsController::OnAppFocus()
{
    if (_experiments)
        _experiments->RestartService().Forget();
}

void SettingsController::OnLogoutButtonPressed()
{
    // Checked again here, so a press that arrives while logout is not enabled does nothing.
    if (!ControllerOpenData || !ControllerOpenData->IsLogoutButtonEnabled)
        return;
    // What the player switched in this visit is kept for the next start too, as a leave by back keeps it.
    if (_settings)
        _settings->SaveAsPrefs();
    // Sent before the switch and the logout, while the login type and the user's data still
    // describe the session being left.
    if (_tracking)
        _tracking->Track(
            {.Counter = "click",
             .Kingdom = "account_logout",
             .Phylum = _device ? _device->GetDeviceIdForTaxonomy() : "",
             .Class = _loginService ? std::string(LoginTypeExtensions::Value(_loginService->GetLoginType())) : "",
             .Genus = _user ? _user->Genus() : ""});
    // The switch of context may drop this controller, and its members are still used below.
    const auto pin = Self(this);
    if (const auto transitions = _transitions.Lock())
        transitions->Switch(ContextInitializerType::Login, true);
    if (_user)
        _user->Source = "settings";
    if (_loginService)
        _loginService->Logout();
}

void SettingsController::OnFeedbackButtonPressed()
{
    TrackClick("feedback");
    // Set before the feedback screen opens, so the origin is already in the model when that screen
    // loads.
    if (_feedback)
        _feedback->Origin = "settings";
    if (const auto context = Context.Lock())
        context->Open<IFeedbackController>();
}

void SettingsController::OnLanguageButtonPressed(int index)
{
    // The index is a row of the list built in `Fill`. Anything outside it is ignored: with five
    // codes, 0 to 4 are accepted, while -1 and 5 change nothing.
    if (_settings && index >= 0 && index < static_cast<int>(LanguageCodes.size()))
        _settings->SetLanguageCode(LanguageCodes[static_cast<std::size_t>(index)]);
}

// Like the switches below, this changes the model at once but saves nothing; `SaveAsPrefs` runs
// when the player leaves by back or logs out.
void SettingsController::ChangeVolume(bool on)
{
    if (_settings)
        _settings->SetIsSoundActive(on);
}

void SettingsController::ChangeVibration(bool on)
{
    // Set through `SetValue`, unlike the plain flags below, which are assigned directly.
    if (_settings)
        _settings->IsVibrationActive.SetValue(on);
}

void SettingsController::ChangeChat(bool on)
{
    if (_settings)
        _settings->IsChatActive = on;
}

void SettingsController::ChangeFriendRequest(bool on)
{
    if (_settings)
        _settings->IsFriendRequestActive = on;
}

void SettingsController::ChangeInvite(bool on)
{
    if (_settings)
        _settings->IsInvitationActive = on;
}

} // namespace Quadrel::Core
