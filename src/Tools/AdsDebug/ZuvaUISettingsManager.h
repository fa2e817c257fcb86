#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Event.h"
#include "Tools/AdsDebug/InfoPanel.h"
#include "Tools/AdsDebug/PanelLooks.h"

#include <optional>
#include <string>

namespace Corvane::Ads::DebugMenu {

/// The settings: the ads environment, the default mediator, the anchor of banners given no position, and fourteen
/// switches kept in the player preferences under keys beginning with "ZUVA.".
class ZuvaUISettingsManager final : public InfoPanel
{
public:
    static constexpr const char* DevelopmentModeEnabledKey = "ZUVA.DevelopmentModeEnabled";
    static constexpr const char* ContinueLoadingI12Key = "ZUVA.ContinueLoadingI12";
    static constexpr const char* MediatorKey = "ZUVA.Mediator";
    static constexpr const char* EnvironmentDropDownValueKey = "ZUVA.EnvironmentDropDownValue";
    static constexpr const char* AutomatedInAppPurchaseTrackingEnabledKey =
        "ZUVA.AutomatedInAppPurchaseTrackingEnabled";
    static constexpr const char* AutomationDialogEnabledKey = "ZUVA.AutomationDialogEnabled";
    static constexpr const char* UseSafeAreaOnlyForBannersKey = "ZUVA.UseSafeAreaOnlyForBannersEnabled";
    static constexpr const char* NetworksTestModeEnabledKey = "ZUVA.NetworksTestModeEnabled";
    static constexpr const char* ZuvaSDKEnabledKey = "ZUVA.ZuvaSDKEnabled";
    static constexpr const char* IsInitializationFlowExperimentationEnabledKey =
        "ZUVA.IsInitializationFlowExperimentationEnabled";
    static constexpr const char* IsInitializationFlowForceAnonymousAuthProviderKey =
        "ZUVA.IsInitializationFlowForceAnonymousAuthProvider";
    static constexpr const char* DestroyOnExitKey = "ZUVA.DestroyOnExitEnabled";
    static constexpr const char* LimitedLoginEnabledKey = "ZUVA.LimitedLoginEnabled";
    static constexpr const char* ExtendedCallbacksEnabledKey = "ZUVA.ExtendedCallbacksEnabled";

    explicit ZuvaUISettingsManager(QQuickItem* looks) : InfoPanel(looks) {}

    /// The facade's runner-choice flags, as the switches last set them.
    static inline bool IsInitializationFlowExperimentationEnabled = false;
    static inline bool IsInitializationFlowForceAnonymousAuthProvider = false;
    /// Raised when the limited login switch changes, with the panel.
    static Runtime::Event<ZuvaUISettingsManager&>& OnLimitedLoginToggled();

    /// Indexes into the choices: the environment and the mediator chosen, and the mediator stored (-1 for none).
    int QELEnvironment() const { return _looks.ChoiceIndex("qelEnvironmentDropdown"); }
    int Mediator() const { return _looks.ChoiceIndex("mediatorDropdown"); }
    int MediatorType() const { return _mediatorType; }

    void OnSettingsBannerLocationSelected(int choice);
    void OnSettingsEnvironmentSelected(int choice);
    void OnMediatorSelected(int choice);
    void OnDevelopmentModeToggle(bool on) { Store(DevelopmentModeEnabledKey, on); }
    void OnContinueLoadingI12Toggle(bool on) { Store(ContinueLoadingI12Key, on); }
    void OnAutomatedInAppPurchaseTrackingEnabledToggle(bool on) { Store(AutomatedInAppPurchaseTrackingEnabledKey, on); }
    void OnNetworksTestModeEnabledToggle(bool on) { Store(NetworksTestModeEnabledKey, on); }
    void OnAutomationDialogEnabledToggle(bool on);
    void OnSettingsUseSafeAreaOnlyForBannerToggle(bool on);
    void OnSettingsZuvaSDKEnabledToggle(bool on);
    void OnSettingsImplementationExperimentationEnabledToggle(bool on);
    void OnSettingsImplementationForceAnonymousAuthProviderToggle(bool on);
    void OnSettingsDestroyOnExitToggle(bool on);
    void OnSettingsLimitedLoginEnabledToggle(bool on);
    void OnSettingsExtendedCallbacksEnabledToggle(bool on);

    /// For a host application: passes what is stored on to the ads manager and its runner.
    static void SetSettingsFromPrefs();
    static bool isZuvaSDKEnabled();
    static std::optional<ZuvaConstants::QELEnvironment> EnvironmentFromString(const std::string& name);
    static std::optional<ZuvaConstants::MediatorType> MediatorFromString(const std::string& name);

protected:
    void Awake() override;

private:
    static void Store(const char* key, bool on);

    int _mediatorType = -1;
};

} // namespace Corvane::Ads::DebugMenu
