#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/Controller/IBackButtonClickable.h"
#include "Core/Service/Tracking/ILocalTrackingService.h"
#include "Core/View/Interface/Settings/ISettingsView.h"

#include <array>

namespace Quadrel::Core {

class CorvaneModel;
class FeedbackModel;
class ILoginService;
class ITrackService;
class ITransitionManager;
class SettingsModel;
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
/// whenever the player leaves it, by back as well as by signing out.
class SettingsController final : public DisposableBaseController<SettingsControllerData>,
                                 public ISettingsController,
                                 public ISettingsListener,
                                 public IBackButtonClickable,
                                 public ITrackable
{
public:
    /// The languages offered, in the order shown; each code is also the key of its display name.
    static constexpr std::array<const char*, 2> LanguageCodes{"tr", "en"};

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
    void OnAndroidBack() override { OnBackButtonPressed(); }
    std::string TrackingName() const override { return "settings"; }

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;

private:
    void Fill();
    void RefreshInfo();
    void TrackClick(std::string kind);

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
    std::string _initialConfig;
    SubscriptionId _languageSubscription{};
};

} // namespace Quadrel::Core
