#pragma once

#include "Packages/CorvaneAds/Consent/ConsentRecords.h"
#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Ads {

class AdsRunnerBase;

/// The one object through which the game reaches the ads package: it initialises the package with the game's
/// context, starts the native runner, turns the runner's notifications into the game's events, and passes consent,
/// privacy and identity calls on. One per run of the app.
class ZuvaManager : public IDisposable
{
public:
    static constexpr std::string_view LOG_TAG = "ZuvaManager";

    /// The live manager, or none before `Create`.
    static std::shared_ptr<ZuvaManager> Instance();
    /// Makes and registers the manager; when one exists, warns and answers that one.
    static std::shared_ptr<ZuvaManager> Create();

    ZuvaManager();
    ~ZuvaManager() override;

    void InitializeSDKWithZuvaContext(int clientID, const OptionalText& appID, std::shared_ptr<ZuvaContext> zuvaContext,
                                      const OptionalText& appVersion);
    void InitializeSDKWithZuvaContext(int clientID, std::shared_ptr<ZuvaContext> zuvaContext,
                                      const OptionalText& appVersion);
    /// Empty when valid; otherwise the reasons, each followed by a blank.
    static std::string ValidateInitializeSDKParameters(int clientID, const OptionalText& appID,
                                                       const OptionalText& appVersion);

    void SetEnvironment(ZuvaConstants::QELEnvironment environment);
    ZuvaConstants::QELEnvironment GetEnvironment() const { return _environment; }
    void SetDevelopmentModeEnabled(bool enabled);
    void SetContinueLoadingI12Enabled(bool enabled);
    void SetAutomatedInAppPurchaseTrackingEnabled(bool enabled);
    void SetNetworksTestModeEnabled(bool enabled);
    const std::shared_ptr<AdClientConfigOptions>& ClientConfigOptions() const { return _adClientConfigOptions; }
    void SetExtendedCallbacksEnabled(bool enabled);
    void SetDefaultMediator(ZuvaConstants::Mediator mediator);
    static void SetAppID(OptionalText appId);
    static void SetAppVersion(OptionalText appVersion);
    static void SetClientID(int clientId);
    const OptionalText& GetAppId() const { return _appID; }
    static int GetClientId();
    static std::string_view GetSDKVersion() { return ZuvaConstants::NOVUM_SDK_VERSION; }
    bool IsUniZuva() const { return false; }

    bool IsInitialized() const { return _isInitialized; }
    bool IsExtendedCallbacksEnabled() const { return _isExtendedCallbacksEnabled; }
    const std::shared_ptr<ZuvaContext>& Context() const { return _zuvaContext; }

    bool IsStarted() const;
    /// True without a runner.
    bool IsPaused() const;
    /// Only once initialised.
    void Pause();
    void Resume();
    std::optional<CorvanePrivacyPolicy> GetPrivacyPolicy() const;
    std::optional<CorvaneTapjoyConsent> TapjoyConsent() const;
    std::optional<ZuvaInitializedResult> InitializedResult() const;
    std::optional<int> GetNativeScreenHeight() const;
    std::optional<int> GetNativeScreenWidth() const;
    bool ShowMediationDebugger() const;

    bool CmpEnabled() const;
    void ShowConsentSettingsDialog(bool showCloseButton, std::function<void(const OptionalText&)> onDismissed);

    void SetUserAuthInfo(OptionalText snId, OptionalText snVyid, OptionalText snAuthToken);
    UserAuthInfo GetUserAuthInfo() const;
    /// The manager's own completion listener replaces every other, then the id is set.
    void SetUserPlayerId(OptionalText playerId);
    void SetUserFacebook(OptionalText id, OptionalText token);
    void SetUserVLive(OptionalText id, OptionalText token);
    void SetUserRuk(OptionalText id, OptionalText token);
    void AddCustomTargetingParameter(std::string key, std::string value);
    void RemoveCustomTargetingParameter(const std::string& key);

    /// Lets go of the runner and of the runner's notifications, once.
    void Dispose() override;

    Event<ZuvaConstants::SDK, const std::string&> OnSDKInitialized;
    Event<const std::optional<ConsentManagementStatus>&> OnConsentChanged;
    Event<std::uint64_t> OnRequestIDFATrackingAuthorizationCompletion;
    Event<const AdImpressionData&> OnDidTrackImpressionData;
    Event<const TrackContext&> OnMakeTrackCall;
    Event<const std::string&> OnInvalidToken;
    Event<UserContext&, bool> OnSetPlayerIdCompleted;

private:
    static void CascadeContext(UserContext* source, UserContext* destination);
    void SubscribeToRunner();
    void UnsubscribeFromRunner();
    void StartRunner();

    OptionalText _appID;
    ZuvaConstants::QELEnvironment _environment = ZuvaConstants::QELEnvironment::production;
    bool _developmentModeEnabled = false;
    bool _automatedInAppPurchaseTrackingEnabled = false;
    bool _networksTestModeEnabled = false;
    bool _continueLoadingI12Enabled = false;
    bool _isInitialized = false;
    bool _isExtendedCallbacksEnabled = false;
    bool _disposed = false;
    std::shared_ptr<ZuvaContext> _zuvaContext;
    std::shared_ptr<AdClientConfigOptions> _adClientConfigOptions = std::make_shared<AdClientConfigOptions>();
    std::shared_ptr<AdsRunnerBase> _adsRunner;
    std::vector<std::pair<Detail::EventBase*, SubscriptionId>> _runnerSubscriptions;
};

} // namespace Corvane::Ads
