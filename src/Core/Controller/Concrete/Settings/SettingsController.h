#pragma once

#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/Service/Tracking/ITrackable.h"
#include "Core/View/Interface/Settings/ISettingsListener.h"
#include "Core/View/Interface/Settings/ISettingsView.h"
#include "Runtime/Handle.h"

#include <array>

namespace Quadrel::Core {

class CorvaneModel;
class FeedbackModel;
class IApplicationEventHandler;
class IBasicPopupManager;
class ILegalDataProvider;
class ILoadingController;
class ILoginService;
class IPushNotificationService;
class IRemoteLayer;
class IRewardedAdService;
class IRequestService;
class OptimizationServiceBase;
class ITrackService;
class ITransitionManager;
class SettingsModel;
class TarvoDeviceInfo;
class TosPpModel;
class UserModel;

struct SettingsControllerData
{
    /// The table opens the screen without sign-out.
    bool IsLogoutButtonEnabled = true;
};

/// The key under which the menu and game contexts register the settings screen.
class ISettingsController : public virtual Object
{};

/// The settings screen: its switches and language act on the shared settings at once, and the settings are stored
/// whenever the player leaves it, by back as well as by signing out. It also leads to the privacy portal's pages
/// (data request, California opt-out, account deletion), asks for the notification permission and accepts updated
/// terms when the player opens them.
class SettingsController final : public DisposableBaseController<SettingsControllerData>,
                                 public ISettingsController,
                                 public ISettingsListener,
                                 public IBackButtonClickable,
                                 public ITrackable
{
public:
    /// The languages offered, in the order shown; each code is also the key of its display name.
    static constexpr std::array<const char*, 2> LanguageCodes{"tr", "en"};
    /// The deletion page's address is waited for this long at most.
    static constexpr TimeSpan DeleteAccountTimeout = TimeSpan::FromSeconds(7);
    /// The loading overlay of the permission request comes down by itself after this many seconds.
    static constexpr TimeSpan NotificationConsentTimeout = TimeSpan::FromSeconds(1);

    SettingsController(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~SettingsController() override;

    bool IsOpaque() const override { return true; }
    bool IsSuperior() const override { return true; }
    bool IsPreconditionsSatisfied() const override { return ControllerOpenData.has_value(); }

    void OnBackButtonPressed() override;
    void OnTosButtonPressed() override;
    void OnPrivacyPolicyButtonPressed() override;
    void OnLogoutButtonPressed() override;
    void OnLanguageButtonPressed(int index) override;
    void ChangeVolume(bool on) override;
    void ChangeVibration(bool on) override;
    void ChangeChat(bool on) override;
    void ChangeFriendRequest(bool on) override;
    void ChangeInvite(bool on) override;
    void OnFeedbackButtonPressed() override;
    void OnDataRequestButtonPressed() override;
    void OnCcpaButtonPressed() override;
    void OnCmpConsentSettingsButtonPressed() override;
    void OnDeleteAccountButtonPressed() override;
    void OnAllowNotificationPressed() override;
    /// The app gained or lost the focus: the experiments are asked for again, for the opt-out's state.
    void OnAppFocus();
    void OnAppFocusLost() {}
    void OnAndroidBack() override { OnBackButtonPressed(); }
    std::string TrackingName() const override { return "settings"; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override {}

private:
    void Fill();
    void RefreshInfo();
    void TrackClick(std::string kind);
    void RefreshPrivacyButtons();
    /// Shows the button while the permission is missing; after a press the status is logged too.
    void RefreshNotificationButton(bool afterPress);
    /// Opening updated terms or policy counts as accepting them.
    Task<> AcceptUpdated(bool isTerms);
    Task<> DeleteAccount();
    void ShowGenericError();

    std::shared_ptr<SettingsModel> _settings;
    std::shared_ptr<TosPpModel> _tosPp;
    std::shared_ptr<UserModel> _user;
    std::shared_ptr<CorvaneModel> _corvane;
    std::shared_ptr<FeedbackModel> _feedback;
    /// Weak: the transition manager holds the context that holds this screen.
    Handle<ITransitionManager> _transitions;
    std::shared_ptr<ILoginService> _loginService;
    std::shared_ptr<ITrackService> _tracking;
    std::shared_ptr<ILocalTrackingService> _localTracking;
    std::shared_ptr<ILegalDataProvider> _legalData;
    std::shared_ptr<OptimizationServiceBase> _experiments;
    std::shared_ptr<IPushNotificationService> _notifications;
    std::shared_ptr<IApplicationEventHandler> _applicationEvents;
    std::shared_ptr<ILoadingController> _loading;
    std::shared_ptr<IBasicPopupManager> _popups;
    std::shared_ptr<IRequestService> _requests;
    std::shared_ptr<IRemoteLayer> _remoteLayer;
    /// Its consent-management dialog is the advertising consent's settings.
    std::shared_ptr<IRewardedAdService> _ads;
    std::shared_ptr<TarvoDeviceInfo> _device;
    std::string _initialConfig;
    bool _hasAllowNotifClicked = false;
};

} // namespace Quadrel::Core
