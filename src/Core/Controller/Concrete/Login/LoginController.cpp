/*
 * Takes the user from the login screen to the menu or back into a running game. Begin waits for
 * the device id and the authorization check, a first run passes the legal screen,
 * CheckInitialConfig looks for updates, and CheckLogin repeats a social-network sign-in or offers
 * the buttons. StartLogin hands over to the login service, whose states return through
 * OnLoginStateUpdated: success leads to FinishLogin, failure and cancelling back to the checks.
 * _hasLoginFlowStarted is set by StartLogin and cleared by ClearLogin; while it is set, CheckLogin
 * and the login buttons do nothing.
 */
#include "Core/Controller/Concrete/Login/LoginController.h"
#include "Core/Contexts/IContext.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Feedback/FeedbackController.h"
#include "Core/Controller/Concrete/Legal/LegalController.h"
#include "Core/Controller/Concrete/LoginWithEmail/ILoginWithEmailController.h"
#include "Core/Controller/Concrete/Privacy/AgeGateController.h"
#include "Core/Controller/Concrete/Privacy/DeleteRequestPopupController.h"
#include "Core/Controller/Concrete/Privacy/SuspendedPopupController.h"
#include "Core/Controller/Concrete/Privacy/VppaController.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/AgeGate/IAgeGateService.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Corvane/ICorvanePackageProvider.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/DeviceId/FetchDeviceIdEvent.h"
#include "Core/Service/DeviceId/IIdfaAuthorizationService.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Tracking/IFpsTrackService.h"
#include "Core/Service/Tracking/ISumoLogicService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vppa/IVppaService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/UrlUtils.h"
#include "Core/Utils/Util.h"
#include "Packages/CorvaneCore/Net/NetStatus.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

LoginController::LoginController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    DisposableBaseController(serviceLocator, std::move(context)), _loginService(serviceLocator->Get<ILoginService>()),
    _remoteLayer(serviceLocator->Get<IRemoteLayer>()), _transitionManager(serviceLocator->Get<ITransitionManager>()),
    _activeGame(serviceLocator->Get<ActiveGameModel>()), _popups(serviceLocator->Get<IBasicPopupManager>()),
    _corvane(serviceLocator->Get<ICorvanePackageProvider>()), _tosPp(serviceLocator->Get<TosPpModel>()),
    _prefs(serviceLocator->Get<IPrefs>()), _deviceIds(serviceLocator->Get<IDeviceIdFetcherService>()),
    _requests(serviceLocator->Get<IRequestService>()), _legalData(serviceLocator->Get<ILegalDataProvider>()),
    _ageGate(serviceLocator->Get<IAgeGateService>()), _vppa(serviceLocator->Get<IVppaService>()),
    _tracking(serviceLocator->Get<ITrackService>()),
    _applicationEvents(serviceLocator->Get<IApplicationEventHandler>()),
    _feedback(serviceLocator->Get<FeedbackModel>()), _facebook(serviceLocator->Get<IFacebookService>()),
    _device(serviceLocator->Get<TarvoDeviceInfo>()), _fpsTrackService(serviceLocator->Get<IFpsTrackService>()),
    _loginFunnel(serviceLocator->Get<ISumoLogicService>()), _idfa(serviceLocator->Get<IIdfaAuthorizationService>()),
    _loginWithEmail(serviceLocator->Get<ILoginWithEmailService>())
{
    ViewName = Core::ViewName::LoginView;
    _fetchDeviceIdEvent = New<FetchDeviceIdEvent>(_deviceIds);
}

Task<std::optional<ViewData>> LoginController::LoadView()
{
    const ViewData data = co_await ViewGenerator->GetViewFromBottom<ILoginView>(Core::ViewName::LoginView);
    _loginView = As<ILoginView>(data.View.Lock());
    // The listener is in place before the view is handed on, so that no early press is lost.
    if (_loginView)
        _loginView->SetListener(Handle<ILoginListener>(this));
    co_return data;
}

void LoginController::OnViewLoaded()
{
    if (_fpsTrackService)
        _fpsTrackService->SetGamePhase(Corvane::Metrics::Analytics::GamePhase::InMainMenu);
    if (_loginFunnel)
        _loginFunnel->OnInteractive();
    _loginView = ViewAs<ILoginView>();
    // Comes before the test for a view, so the legal, age gate and consent requests are heard even
    // without one.
    ListenToTheChain();
    if (!_loginView)
        return;
    // Only the sign-ins that this build can run are offered; they show once the opening checks let the player
    // choose, so that no press can start a sign-in meanwhile.
    _loginView->SetAppleButtonActive(false);
    _loginView->SetFacebookButtonActive(_loginService && _facebook);
    _loginView->SetEmailButtonActive(false);
    _loginView->SetButtonsVisibility(false);
    _loginView->SetGuestButtonActive(true);
    // Without a login service the guest button is still shown, but cannot be pressed.
    _loginView->SetGuestButtonInteractable(_loginService != nullptr);
    if (_applicationEvents)
        WhileLoaded.Add(_applicationEvents->ApplicationPause(), this, &LoginController::OnApplicationPause);
    // A proven e-mail address signs its social-network account in while the network is down.
    if (_loginWithEmail && _loginService)
        WhileLoaded.Add(_loginWithEmail->OnLoginProcessCompleted, this,
                        [this] { StartLogin(LoginType::FacebookDown); });
    // Started last, because the checks can reach a sign-in without any press; the subscriptions
    // and button states above must be set by then.
    Begin().Forget();
}

Task<> LoginController::Begin()
{
    // Keeps the controller alive during the waits. The view may still be unloaded meanwhile, which
    // the test of _loginView at the end catches, since OnViewUnloadStarted resets it.
    const auto pin = Self(this);
    // A guest is told apart by this installation's id, which every sign-in sends: both run side by side, and the
    // screen goes on once both have ended.
    const Task<ErrorPtr> deviceId = ExecuteAsTask(_fetchDeviceIdEvent);
    const Task<bool> authorization = _idfa ? _idfa->CheckAuthorization() : Task<bool>::FromResult(true);
    // What is awaited is the callback's task and not the task itself, so that the screen goes on
    // even if one of them fails. Neither result is read.
    co_await deviceId.Callback([](const Task<ErrorPtr>&) {});
    co_await authorization.Callback([](const Task<bool>&) {});
    if (_loginView)
        OpenLegalForNewPlayer();
}

void LoginController::OpenLegalForNewPlayer()
{
    const auto context = Context.Lock();
    // A first run is one without a stored user id. Without preferences it cannot be told, and the
    // user counts as a known one.
    const bool firstRun = _prefs && _prefs->GetString(Constants::PrefKeyUserId, std::nullopt).value_or("").empty();
    if (!firstRun || !context || !_tosPp) {
        CheckInitialConfig(true, Weak(this, [this] { CheckLogin(); })).Forget();
        return;
    }
    LogInfo("OpenLegalForNewPlayer", "Opening LegalController reason: empty userId");
    // Must be set before the legal screen opens, as the opening checks now wait for this call.
    // FinishLogin removes it, so that it cannot start them again after a sign-in.
    _tosPp->OnNewUserLoginSuccess =
        Weak(this, [this] { CheckInitialConfig(true, Weak(this, [this] { CheckLogin(); })).Forget(); });
    context->Open<LegalController>();
}

// Calls onSuccess only when nothing stands in the way; otherwise it shows a popup and stops, and
// the popup's button carries the flow on. A null onSuccess, as OnApplicationPause passes, makes it
// a mere check that can show a popup but starts nothing by itself.
Task<> LoginController::CheckInitialConfig(bool forcedUpdate, std::function<void()> onSuccess)
{
    if (!_loginService) {
        if (onSuccess)
            onSuccess();
        co_return;
    }
    const Task<PreLoginResult> request = _loginService->RequestPreLogin(forcedUpdate);
    co_await request.Callback([](const Task<PreLoginResult>&) {});
    // The order matters: the result is read only once the request is known to have succeeded. A
    // network loss, a failed request and an error in the answer all end in the same popup.
    if (!IsOnline() || !request.IsSucceeded() || request.Result().Error) {
        ShowPopup("disconnected", "disconnected", true);
        co_return;
    }
    const PreLoginResult& result = request.Result();
    if (result.HasForcedUpdate) {
        ShowUpdatePopup(result.StoreUrl, false);
        co_return;
    }
    // The version last offered is remembered, so an optional update is offered once. With 120
    // stored and 125 on offer, the popup shows and 125 is stored; the next check finds 125 < 125
    // false and goes on. A forced update is tested earlier and shows every time.
    if (result.HasOptionalUpdate && _prefs &&
        _prefs->GetInt(Constants::PrefKeyNewVersionBuildNumber, 0) < result.Version) {
        ShowUpdatePopup(result.StoreUrl, true);
        _prefs->SetInt(Constants::PrefKeyNewVersionBuildNumber, result.Version);
        co_return;
    }
    if (onSuccess)
        onSuccess();
}

void LoginController::CheckLogin()
{
    // The popups' buttons and the legal screen can lead here late, when a sign-in is already under
    // way.
    if (_hasLoginFlowStarted)
        return;
    if (_remoteLayer)
        _remoteLayer->Resume();
    const bool retrieved = _facebook && _facebook->IsFacebookStatusRetrieved();
    const bool reachable = _facebook && _facebook->IsFacebookReachable();
    // Down means known to be down. Until the status has been retrieved the network counts neither
    // as reachable nor as down, and even a user whose last sign-in went through it gets the
    // buttons.
    const bool down = retrieved && !reachable;
    const LoginType last = _loginService ? _loginService->GetLoginType() : LoginType::None;
    if ((last == LoginType::Facebook || last == LoginType::FacebookDown) && retrieved)
        StartLogin(reachable ? LoginType::Facebook : LoginType::FacebookDown);
    else {
        // ShowButtons switches the e-mail button off, so it has to run before the line that may
        // switch it on.
        ShowButtons();
        // E-mail is the way in for a social-network player only while the network is known to be down.
        if (_loginView)
            _loginView->SetEmailButtonActive(down && CanLoginWithEmail());
    }
    // Every decision is counted, with whether the social network was known to be down.
    if (!_tracking)
        return;
    _tracking->Track({.Counter = "view",
                      .Kingdom = "login_page",
                      .Phylum = _device ? _device->GetDeviceIdForTaxonomy() : std::string(),
                      .Class = down ? "1" : "0"});
    if (down)
        TrackEmailLogin("seen");
}

void LoginController::TrackEmailLogin(const char* kingdom)
{
    if (_tracking)
        _tracking->Track({.Counter = "email_login",
                          .Kingdom = kingdom,
                          .Phylum = _device ? _device->GetDeviceIdForTaxonomy() : std::string()});
}

// The e-mail way is offered only if the context can find a controller for its screen.
bool LoginController::CanLoginWithEmail() const
{
    const auto context = Context.Lock();
    return context && context->Find(typeid(ILoginWithEmailController));
}

// The flag tells the e-mail screen how it was reached: true from the e-mail button, false when
// PressFacebook has run out of other ways.
void LoginController::OpenLoginWithEmail(bool isFromButton)
{
    if (const auto context = Context.Lock())
        context->Open<ILoginWithEmailController>(LoginWithEmailControllerOpenData{.IsFromButton = isFromButton});
}

// The update button does not dispose of the popup, which therefore still stands when the user
// returns from the store. A forced update has no other button, so it cannot be passed.
void LoginController::ShowUpdatePopup(std::string storeUrl, bool isOptional)
{
    if (!_popups)
        return;
    // The store's page, from the server: the opener refuses anything but a web or store address.
    BasicPopupButton update{.Type = PopupButtonType::GreenWithText,
                            .ButtonText = Util::Localized("forced_update_popup_button"),
                            .ButtonAction = [storeUrl] { UrlUtils::OpenUrl(storeUrl); },
                            .IsDisposableOnAction = false};
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized("forced_update_text"))
                     .SetRightButton(std::move(update))
                     .WithBackground()
                     .WithOnTop();
    // Closing goes straight to CheckLogin, the step that was left out when CheckInitialConfig
    // stopped for this popup.
    if (isOptional)
        popup.SetLeftButton({.Type = PopupButtonType::Close,
                             .ButtonAction = Weak(this, [this] { CheckLogin(); }),
                             .IsDisposableOnAction = true});
    _popups->CreateBasicPopup(popup.Build(), false);
}

void LoginController::OnApplicationPause(bool paused)
{
    // Back from the background before any sign-in: only an update or the connection can have changed.
    if (!paused && !_hasLoginFlowStarted)
        CheckInitialConfig(false, nullptr).Forget();
}

// _afterAgeGate is kept apart from the WhileLoaded subscriptions, so it is cleared by hand.
// Resetting the view is what tells code resuming from a wait that the screen has gone.
void LoginController::OnViewUnloadStarted()
{
    _afterAgeGate.Clear();
    _loginView.reset();
}

// The handlers react whenever their service asks, and no order is kept between them, except that
// the legal screen can follow the age gate through OnTossPpAfterAgeGate.
void LoginController::ListenToTheChain()
{
    if (_tosPp)
        WhileLoaded.Add(_tosPp->OnTosPpRequired, this, &LoginController::OnTosPpRequired);
    if (_legalData)
        WhileLoaded.Add(_legalData->OnGdprDataInitialized(), this, &LoginController::OnGdprDataInitialized);
    if (_ageGate)
        WhileLoaded.Add(_ageGate->OnAgeGateShowRequired(), this, &LoginController::OnAgeGateShowRequired);
    if (_vppa)
        WhileLoaded.Add(_vppa->OnVppaDialogShowRequired(), this, &LoginController::OnVppaDialogShowRequired);
}

void LoginController::OnFeedbackButtonPressed()
{
    if (_feedback)
        _feedback->Origin = "prelogin";
    if (const auto context = Context.Lock())
        context->Open<IFeedbackController>();
}

void LoginController::OnGdprDataInitialized()
{
    const auto context = Context.Lock();
    if (!context || !_legalData)
        return;
    // With None the arrival of the data changes nothing on the screen.
    switch (_legalData->GetGdprState()) {
    case GdprState::Deleted: context->Open<IDeleteRequestPopupController>(); break;
    case GdprState::Suspended: context->Open<ISuspendedPopupController>(); break;
    case GdprState::None: break;
    }
}

void LoginController::OnVppaDialogShowRequired()
{
    if (_tracking)
        _tracking->Track({.Counter = "vppa", .Kingdom = "view"});
    if (const auto context = Context.Lock())
        context->Open<VppaController>();
}

void LoginController::OnAgeGateShowRequired()
{
    // The event may come more than once. Without the Empty test a second subscription would be
    // added, and the legal screen would open twice after the age gate.
    if (_tosPp && _afterAgeGate.Empty())
        _afterAgeGate.Add(_tosPp->OnTossPpAfterAgeGate, this, &LoginController::OnTossPpAfterAgeGate);
    if (const auto context = Context.Lock())
        context->Open<IAgeGateController>();
}

void LoginController::OnTossPpAfterAgeGate()
{
    // A single use: the subscription goes at once, which also lets the next age gate add its own.
    _afterAgeGate.Clear();
    LogInfo("OnTossPpAfterAgeGate", "Opening LegalController reason: Mandatory status due to after age gate.");
    if (const auto context = Context.Lock())
        context->Open<LegalController>();
}

void LoginController::OnTosPpRequired()
{
    if (const auto context = Context.Lock())
        context->Open<LegalController>();
}

void LoginController::ShowButtons()
{
    if (_remoteLayer)
        _remoteLayer->Resume();
    if (!_loginView)
        return;
    _loginView->ResetProgress();
    _loginView->SetEmailButtonActive(false);
}

// The null test here also covers RequestAndStart and PressFacebook, which use _loginService
// without one.
void LoginController::OnAnyLoginButtonPressed(LoginType type)
{
    if (!_loginService || _hasLoginFlowStarted)
        return;
    RequestAndStart(type).Forget();
}

Task<> LoginController::RequestAndStart(LoginType type)
{
    const Task<PreLoginResult> request = _loginService->RequestPreLogin(false);
    co_await request.Callback([](const Task<PreLoginResult>&) {});
    // A failure is only logged; the user can press again. Unlike CheckInitialConfig, this request
    // does not look at the update flags in the answer.
    if (!request.IsSucceeded() || request.Result().Error) {
        Logger::Info("[LoginController]::OnAnyLoginButtonPressed - PreLogin failed");
        co_return;
    }
    switch (type) {
    case LoginType::Email:
        TrackEmailLogin("click");
        OpenLoginWithEmail(true);
        break;
    case LoginType::Facebook: PressFacebook(); break;
    default: StartLogin(type); break;
    }
}

// Tries four ways in turn: the network itself when it is reachable, the stored account when the
// network is known to be down, the last successful account if a token can be found for it, and
// e-mail. The third is also tried while the network's status is still unknown.
void LoginController::PressFacebook()
{
    const bool retrieved = _facebook && _facebook->IsFacebookStatusRetrieved();
    const bool reachable = _facebook && _facebook->IsFacebookReachable();
    // "0" stands for no account. Missing preferences and a missing key give it as well, so one
    // comparison covers all three.
    const auto stored = [this](std::string_view key) {
        return _prefs ? _prefs->GetString(key, "0").value_or("0") : std::string("0");
    };
    if (retrieved && reachable) {
        StartLogin(LoginType::Facebook);
        return;
    }
    if (retrieved && stored(Constants::PrefKeyFbUserId) != "0") {
        StartLogin(LoginType::FacebookDown);
        return;
    }
    // The last account that signed in through the network may still hold a token of its own.
    const std::string lastSuccess = stored(Constants::PrefKeyLastSuccessFbUserId);
    UserFPT fpt;
    // Only the answer counts here; the token itself is not used further in this method.
    if (lastSuccess != "0" && _loginService->TryGetFPT(lastSuccess, fpt)) {
        // Makes that account the stored one, so that while the network is down a later press is
        // settled by the check above.
        if (_prefs)
            _prefs->SetString(Constants::PrefKeyFbUserId, lastSuccess);
        StartLogin(LoginType::FacebookDown);
        return;
    }
    OpenLoginWithEmail(false);
}

// Needs _loginService, which each caller has made sure of: the e-mail subscription and the buttons
// test it, and CheckLogin gets here only with a login type that the service gave.
void LoginController::StartLogin(LoginType type)
{
    if (!IsOnline()) {
        ShowPopup("disconnected", "disconnected", true);
        return;
    }
    // Set before the call, as the service may report a state from within Login. Set afterwards, it
    // would undo the reset that ClearLogin makes on an early failure.
    _hasLoginFlowStarted = true;
    _loginService->Login(type, Weak(this, &LoginController::OnLoginStateUpdated));
}

void LoginController::OnLoginStateUpdated(LoginState state, int progress)
{
    switch (state) {
    case LoginState::LoginStarted:
        if (_loginView)
            _loginView->SetButtonsVisibility(false);
        break;
    case LoginState::LoginProgress:
        if (_loginView)
            _loginView->UpdateProgress(progress, true);
        break;
    // The login is cleared before the popup shows, because its button leads to CheckLogin, which
    // returns at once while the flag is set.
    case LoginState::LoginFailed:
        // The popup's retry checks again and then offers the buttons.
        ClearLogin();
        ShowPopup("login_failed_error", "login_failed", false);
        break;
    case LoginState::LoginSuccess: FinishLogin().Forget(); break;
    case LoginState::LoginCancelled:
        // Cancelled at the social network's or Apple's own step: ask again, as after a start.
        ClearLogin();
        // Unlike a failure, cancelling shows no popup of its own, so the checks are started from
        // here.
        CheckInitialConfig(true, Weak(this, [this] { CheckLogin(); })).Forget();
        break;
    }
}

void LoginController::ClearLogin()
{
    Logger::Info("[LoginController] Clear login data");
    _loginService->Logout();
    if (_remoteLayer)
        _remoteLayer->Resume();
    // Lets CheckLogin, the login buttons and the check on returning from the background work
    // again.
    _hasLoginFlowStarted = false;
}

// Ends the login screen. The steps run in a fixed order: let the progress bar fill, pause the
// remote layer, settle what becomes of an old game, then switch the context.
Task<> LoginController::FinishLogin()
{
    if (_tosPp)
        _tosPp->OnNewUserLoginSuccess = nullptr;
    if (_loginView) {
        const Task<> filled = _loginView->CompleteLoginProgress();
        // Completed by the bar or by the timer, whichever comes first, so a stuck animation cannot
        // hold the user here. TrySetResult lets the later one pass without effect, and both
        // lambdas hold their own copy of the source.
        TaskCompletionSource<> enough;
        const TimerId timeout = MainLoop::Schedule(CompleteProgressTimeout, [enough] { enough.TrySetResult(); });
        filled.Callback([enough](const Task<>&) { enough.TrySetResult(); });
        co_await enough.GetTask();
        // Drops the timer when the bar was first.
        MainLoop::Unschedule(timeout);
    }
    if (_remoteLayer)
        _remoteLayer->Pause();
    auto target = ContextInitializerType::Menu;
    // Spectating is tested before IsReconnect, so a spectator leaves the room and lands in the
    // menu even when both hold. Only a reconnecting player goes back to the game.
    if (_activeGame && _activeGame->IsGameActive && _activeGame->AmISpectator()) {
        if (_requests)
            _requests->SendLeaveRoom();
        _activeGame->Reset();
    } else if (_activeGame && _activeGame->IsReconnect)
        target = ContextInitializerType::Game;
    if (_transitionManager)
        _transitionManager->Switch(target, true);
}

void LoginController::LogInfo(std::string_view method, std::string_view message)
{
    Logger::Info("LoginController.{0}: {1}", method, message);
}

// The button repeats the whole check, so while the connection is still down the "disconnected"
// popup simply comes up again.
void LoginController::ShowPopup(std::string messageKey, std::string uniqueId, bool withBackground)
{
    if (!_popups)
        return;
    // Its button checks again and offers the sign-in when all is well.
    BasicPopupButton retry{
        .Type = PopupButtonType::Check,
        .ButtonAction = Weak(this, [this] { CheckInitialConfig(true, Weak(this, [this] { CheckLogin(); })).Forget(); }),
        .IsDisposableOnAction = true};
    auto popup = BasicPopupModel::Builder()
                     .SetMessage(Util::Localized(messageKey))
                     .SetRightButton(std::move(retry))
                     .WithUniqueId(std::move(uniqueId))
                     .WithOnTop();
    if (withBackground)
        popup.WithBackground();
    _popups->CreateBasicPopup(popup.Build(), false);
}

// A missing provider or status counts as online: only a known loss of the network blocks the
// sign-in, and otherwise the request itself shows whether it gets through.
bool LoginController::IsOnline() const
{
    const auto status = _corvane ? _corvane->NetStatus() : nullptr;
    return !status || status->IsOnline();
}

} // namespace Quadrel::Core
