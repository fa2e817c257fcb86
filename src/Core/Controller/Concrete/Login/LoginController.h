#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Model/LoginType.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/View/Interface/Login/ILoginListener.h"
#include "Core/View/Interface/Login/ILoginView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class ActiveGameModel;
class IAgeGateService;
class IApplicationEventHandler;
class IBasicPopupManager;
class ILegalDataProvider;
class IFpsTrackService;
class IIdfaAuthorizationService;
class ILoginWithEmailService;
class ISumoLogicService;
class ITrackService;
class IVppaService;
class FeedbackModel;
class IFacebookService;
class TarvoDeviceInfo;
class ICorvanePackageProvider;
class IRemoteLayer;
class IDeviceIdFetcherService;
class FetchDeviceIdEvent;
class IPrefs;
class IRequestService;
class TosPpModel;
class ITransitionManager;

/// The login screen: signs a social-network player in again by itself, otherwise offers the sign-in buttons, hands
/// the chosen sign-in to the login service, shows its progress, reports a failure with a popup and, once signed in,
/// moves on to the lobby or back to a running table. Without a login service no sign-in can run, and the guest button
/// stays shown but cannot be pressed.
class LoginController final : public DisposableBaseController<>, public ILoginListener
{
public:
    /// The bar's last stretch may take this long before the switch goes ahead anyway.
    static constexpr TimeSpan CompleteProgressTimeout = TimeSpan::FromSeconds(5);

    LoginController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool IsOpaque() const override { return true; }

    void OnAnyLoginButtonPressed(LoginType type) override;
    void OnFeedbackButtonPressed() override;

    bool HasLoginFlowStarted() const { return _hasLoginFlowStarted; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    /// Device id and tracking authorisation first, then the first-run gate.
    Task<> Begin();
    void ShowButtons();
    /// The pre-login check: an update popup when the store has a newer build, the connection popup when the check
    /// fails, otherwise `onSuccess`.
    Task<> CheckInitialConfig(bool forcedUpdate, std::function<void()> onSuccess);
    /// Signs in again through the social network when the last sign-in went that way and its status is known;
    /// otherwise shows the buttons. Does nothing while a sign-in is under way.
    void CheckLogin();
    /// The social-network button: the network itself, the stored sign-in token while it is down, else e-mail.
    void PressFacebook();
    /// The e-mail sign-in popup, when this context has one.
    void OpenLoginWithEmail(bool isFromButton);
    bool CanLoginWithEmail() const;
    void TrackEmailLogin(const char* kingdom);
    void ShowUpdatePopup(std::string storeUrl, bool isOptional);
    void OnApplicationPause(bool paused);
    /// A player who never signed in on this device accepts the terms first.
    void OpenLegalForNewPlayer();
    Task<> RequestAndStart(LoginType type);
    void StartLogin(LoginType type);
    void OnLoginStateUpdated(LoginState state, int progress);
    void ClearLogin();
    Task<> FinishLogin();
    void ShowPopup(std::string messageKey, std::string uniqueId, bool withBackground);
    /// Lines of the screen's own steps, named by the step.
    static void LogInfo(std::string_view method, std::string_view message);
    bool IsOnline() const;
    /// The sign-in chain's requests for the privacy-state, video-privacy, age-gate and terms popups, heard while the
    /// view is loaded.
    void ListenToTheChain();
    void OnGdprDataInitialized();
    void OnVppaDialogShowRequired();
    void OnAgeGateShowRequired();
    void OnTossPpAfterAgeGate();
    void OnTosPpRequired();

    std::shared_ptr<ILoginView> _loginView;
    std::shared_ptr<ILoginService> _loginService;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    std::shared_ptr<ITransitionManager> _transitionManager;
    std::shared_ptr<ActiveGameModel> _activeGame;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<ICorvanePackageProvider> _corvane;
    std::shared_ptr<TosPpModel> _tosPp;
    std::shared_ptr<IPrefs> _prefs;
    std::shared_ptr<IDeviceIdFetcherService> _deviceIds;
    std::shared_ptr<FetchDeviceIdEvent> _fetchDeviceIdEvent;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<ILegalDataProvider> _legalData;
    std::shared_ptr<IAgeGateService> _ageGate;
    std::shared_ptr<IVppaService> _vppa;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<IApplicationEventHandler> _applicationEvents;
    std::shared_ptr<FeedbackModel> _feedback;
    std::shared_ptr<IFacebookService> _facebook;
    std::shared_ptr<TarvoDeviceInfo> _device;
    std::shared_ptr<IFpsTrackService> _fpsTrackService;
    std::shared_ptr<ISumoLogicService> _loginFunnel;
    std::shared_ptr<IIdfaAuthorizationService> _idfa;
    std::shared_ptr<ILoginWithEmailService> _loginWithEmail;
    /// The way from the age gate to the terms, heard once while the age gate is up.
    Subscriptions _afterAgeGate;
    bool _hasLoginFlowStarted = false;
};

} // namespace Quadrel::Core
