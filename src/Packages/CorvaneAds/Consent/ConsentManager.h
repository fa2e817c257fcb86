#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementConfiguration.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementReporter.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementStatus.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementStorage.h"
#include "Packages/CorvaneAds/Consent/IConsentChannel.h"
#include "Packages/CorvaneAds/Consent/IConsentManagementApplier.h"
#include "Packages/CorvaneAds/Consent/IConsentPlatform.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/TimeSpan.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Core {
class PreferencesBase;
}

namespace Corvane::Ads {

/// What the consent manager works with: the consent platform, the runner's channel to the ads SDK and the
/// preferences of the consent session. Installed by the host (or a test) before the ads runtime starts, for the run of
/// the app; a hard reset of the manager keeps it.
struct ConsentEnvironment
{
    std::shared_ptr<IConsentPlatform> Platform;
    std::shared_ptr<IConsentChannel> Channel;
    std::shared_ptr<Core::PreferencesBase> Preferences;
};

/// The ads runtime's wrapper over the consent platform: initialises it with the configured settings id, restores or
/// clears the player's session, shows its dialogs and turns its per-service consents into per-network flags for the
/// ads SDK and the reporting. One for each run of the app; giving up on the platform replaces it by a fresh one.
class ConsentManager : public std::enable_shared_from_this<ConsentManager>
{
public:
    using TextCallback = std::function<void(const std::optional<std::string>&)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    static constexpr const char* CMP_STRING = "cmp";
    static constexpr const char* LOG_TAG = "ConsentManager";
    static constexpr const char* DEFAULT_SETTINGS_ID = "Tq7Rm3Hx9Zw2Jc";
    static constexpr const char* TAPJOY_DPS = "tapjoy";
    /// Retries after the first attempt of a platform action.
    static constexpr int RETRY_LIMIT = 5;
    static constexpr Runtime::TimeSpan RETRY_INTERVAL = Runtime::TimeSpan::FromSeconds(1);

    static std::shared_ptr<ConsentManager> Instance();
    static void InstallEnvironment(ConsentEnvironment environment);
    static const ConsentEnvironment& Environment();

    ConsentManagementStorage& Storage();

    /// Installs the managed engine's applier and reporter on a manager; given by that engine when it is built.
    using ManagedPairMaker = std::function<void(ConsentManager&)>;
    static void SetManagedPairMaker(ManagedPairMaker maker);

    Implementation GetImplementation() const { return _implementation; }
    /// Native installs the native applier and reporter, UniZuva the managed engine's (when it has given its maker).
    void SetImplementation(Implementation implementation);

    void Initialize(const std::optional<ConsentManagementConfiguration>& configuration,
                    std::function<void(bool shouldCollectConsent)> onSuccess, ErrorCallback onError);
    void RestoreUserSession(const std::optional<std::string>& controllerId, std::function<void()> onSuccess,
                            ErrorCallback onError);
    void ClearUserSession(TextCallback onComplete, bool shouldHardReset);
    void ShowFirstLayer(TextCallback onDismissed);
    void ShowConsentSettingsDialog(bool showCloseButton, TextCallback onDismissed);
    void ReadyToCollectConsent();
    void ReadyToApplyConsent();
    void SignalNotSubjectToGdpr();

    bool ShouldClearUserSession(const std::optional<std::string>& playerId,
                                const ConsentManagementConfiguration& configuration);
    bool ShouldRestore(const std::optional<std::string>& playerId, const ConsentManagementConfiguration& configuration);

    void ApplyConsent(const ReadinessStatus& status);
    void ApplyConsent(const std::optional<std::vector<ServiceConsent>>& consents);
    static void ApplyAllConsent(const std::optional<DpsMappings>& mappings, bool isOptedIn, bool isSubjectToGdpr);
    void ApplyAllConsent(bool isOptedIn, bool isSubjectToGdpr);
    static void SetAdEngineConsentManagementAttributes(bool shouldCollectConsent,
                                                       ConsentManagementConfiguration::Implementation vendor,
                                                       bool cmpEnabled, bool shouldReprompt);
    void SetAdEngineConsentManagementAttributes();
    static void CheckUsercentricsObject();

    bool UsingCmp() const { return ConsentManagementConfiguration && ConsentManagementConfiguration->UsingCmp(); }
    std::string DefaultSettingsId() const;
    void SetDefaultSettingsId(const std::optional<std::string>& id);
    bool ShouldCollectConsent() const { return _shouldCollectConsent; }

    /// The current consents as a status by the configuration's mappings; none without mappings.
    std::optional<ConsentManagementStatus> CurrentStatus() const;

    std::optional<Ads::ConsentManagementConfiguration> ConsentManagementConfiguration;
    std::shared_ptr<ConsentManagementReporter> Reporter;
    std::shared_ptr<IConsentManagementApplier> Applier;
    bool CmpEnabled = false;
    std::optional<ConsentManagementStatus> ConsentStatusAtInitialization;
    bool CmpTapjoyConsent = false;
    bool EnablePassiveMode = false;

    /// One platform action and the platform's answer to its latest attempt.
    struct ActionContext;

private:
    enum class Action { Initialize = 0, RestoreUserSession = 1 };

    bool PlatformReady() const;
    void ResetPlatformOptions() const;
    void ExecuteAction(std::shared_ptr<ActionContext> context, std::function<void()> onSuccess, ErrorCallback onError);
    void GiveUp(std::shared_ptr<ActionContext> context, ErrorCallback onError);
    void ShowLayer(bool firstLayer, bool showCloseButton, TextCallback onDismissed);
    void OnLayerDismissed(bool firstLayer, const UserResponse& response);
    static void HardReset(const ConsentManager& previous);

    Implementation _implementation = Implementation::Native;
    std::shared_ptr<ConsentManagementStorage> _storage;
    bool _shouldCollectConsent = false;
    std::optional<std::string> _defaultSettingsId;
};

} // namespace Corvane::Ads
