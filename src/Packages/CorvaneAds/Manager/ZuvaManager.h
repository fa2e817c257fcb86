#pragma once

#include "Packages/CorvaneAds/Consent/ConsentManagementStatus.h"
#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Engine/IAdFactory.h"
#include "Packages/CorvaneAds/Formats/AdSize.h"
#include "Packages/CorvaneAds/Formats/BannerPosition.h"
#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Formats/CustomContentLoader.h"
#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"
#include "Packages/CorvaneAds/Model/AdClientConfigOptions.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneAds/Model/BannerAd.h"
#include "Packages/CorvaneAds/Model/InterstitialAd.h"
#include "Packages/CorvaneAds/Model/PrestitialAd.h"
#include "Packages/CorvaneAds/Model/RewardedAd.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Node;
}

namespace Corvane::Ads {

class AdsRunnerBase;

/// The one object through which the game reaches the ads package: it initialises the package with the game's
/// context, starts the native runner, turns the runner's notifications into the game's events, and passes consent,
/// privacy and identity calls on. One per run of the app.
class ZuvaManager : public IDisposable
{
public:
    static constexpr std::string_view LOG_TAG = "ZuvaManager";

    /// The live manager, or none before `Create`. In test mode, while none is registered, the first manager made
    /// outside `Create` that still lives is registered and answered.
    static std::shared_ptr<ZuvaManager> Instance();
    static void SetTestMode(bool testMode);
    static bool TestMode();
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
    /// The runner's ad factory; throws `InvalidOperationException` when there is none, which for the native runners
    /// is always.
    std::shared_ptr<IAdFactory> AdFactory() const;
    /// Set by the managed engine only; none here.
    const std::optional<InitializationConfiguration>& GetInitializationConfiguration() const
    {
        return _initializationConfiguration;
    }
    void SetInitializationConfiguration(std::optional<InitializationConfiguration> configuration)
    {
        _initializationConfiguration = std::move(configuration);
    }
    /// Whether the next start runs the initialisation flow (configuration and consent before the SDK starts) in
    /// place of the default runner; only the ads debug tools switch it on.
    static void SetInitializationFlowExperimentation(bool enabled, bool forceAnonymousAuthProvider);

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
    std::optional<AdImpressionDetails> GetLastBannerImpressionDetails() const;
    std::optional<AdImpressionDetails> GetLastFullScreenImpressionDetails() const;
    std::optional<int> GetNativeScreenHeight() const;
    std::optional<int> GetNativeScreenWidth() const;
    bool ShowMediationDebugger() const;

    bool CmpEnabled() const;
    std::string CmpDefaultSettingsId() const;
    void SetCmpDefaultSettingsId(const OptionalText& settingsId);
    void ShowConsentSettingsDialog(bool showCloseButton, std::function<void(const OptionalText&)> onDismissed);
    void ReadyToCollectConsent();
    void ReadyToApplyConsent();
    void SignalNotSubjectToGdpr();

    // Tracking authorisation is a request of another platform's; here it is never possible.
    static bool CanRequestTrackingAuthorization() { return false; }
    static void RequestTrackingAuthorization() {}
    static int TrackingAuthorizationStatus() { return 0; }

    void SetUserAuthInfo(OptionalText snId, OptionalText snVyid, OptionalText snAuthToken);
    UserAuthInfo GetUserAuthInfo() const;
    /// The manager's own completion listener replaces every other, then the id is set.
    void SetUserPlayerId(OptionalText playerId);
    void SetUserFacebook(OptionalText id, OptionalText token);
    void SetUserVLive(OptionalText id, OptionalText token);
    void SetUserRuk(OptionalText id, OptionalText token);
    void AddCustomTargetingParameter(std::string key, std::string value);
    void RemoveCustomTargetingParameter(const std::string& key);

    // Full-screen ads by slot. A slot is compared exactly; an empty or missing one is refused with a warning. Before
    // the runner's first start there are no tables: queries answer false or none, other calls warn and do nothing.
    bool IsInterstitialAdExists(const OptionalText& slot) const;
    std::shared_ptr<InterstitialAd> GetInterstitialAd(const OptionalText& slot) const;
    bool IsInterstitialAdAvailable(const OptionalText& slot) const;
    void CreateInterstitialAd(const OptionalText& slot);
    std::shared_ptr<InterstitialAd> CreateInterstitialAdIfNotExists(const OptionalText& slot);
    void PrecacheInterstitialAd(const OptionalText& slot);
    void ShowInterstitialAd(const OptionalText& slot, const OptionalText& surfaceName);
    /// Removes the ad, detaches the manager and disposes it (which destroys its SDK peer).
    void DestroyInterstitialAd(const OptionalText& slot);
    OptionalText GetInterstitialImageURL(const OptionalText& slot) const;
    std::optional<BrandedHudIcon> GetInterstitialBrandedHudIcon(const OptionalText& slot) const;

    bool IsPrestitialAdExists(const OptionalText& slot) const;
    std::shared_ptr<PrestitialAd> GetPrestitialAd(const OptionalText& slot) const;
    bool IsPrestitialAdAvailable(const OptionalText& slot) const;
    void CreatePrestitialAd(const OptionalText& slot);
    std::shared_ptr<PrestitialAd> CreatePrestitialAdIfNotExists(const OptionalText& slot);
    void PrecachePrestitialAd(const OptionalText& slot);
    /// Shows it when it has loaded.
    void ShowPrestitialAd(const OptionalText& slot);
    void DestroyPrestitialAd(const OptionalText& slot);

    bool IsRewardedAdExists(const OptionalText& slot) const;
    std::shared_ptr<RewardedAd> GetRewardedAd(const OptionalText& slot) const;
    bool IsRewardedAdAvailable(const OptionalText& slot) const;
    void CreateRewardedAd(const OptionalText& slot);
    std::shared_ptr<RewardedAd> CreateRewardedAdIfNotExists(const OptionalText& slot);
    void PrecacheRewardedAd(const OptionalText& slot);
    void ShowRewardedAd(const OptionalText& slot, const OptionalText& surfaceName);
    void DestroyRewardedAd(const OptionalText& slot);
    OptionalText GetRewardedAdImageURL(const OptionalText& slot) const;
    std::optional<BrandedHudIcon> GetRewardedAdBrandedHudIcon(const OptionalText& slot) const;
    // How the game offered a rewarded ad; each does nothing for a slot without ad.
    void DidPromptRewardedAd(const OptionalText& slot, const OptionalText& surfaceName);
    void DidPromptAcceptRewardedAd(const OptionalText& slot, const OptionalText& surfaceName);
    void DidSurfaceRewardedAd(const OptionalText& slot, const OptionalText& surfaceName);
    void DidSurfaceClickRewardedAd(const OptionalText& slot, const OptionalText& surfaceName);
    void DidNotOfferAdRewardedAd(const OptionalText& slot);

    static bool IsNullOrEmptyAdSlot(const OptionalText& slot) { return !slot || slot->empty(); }

    // Banners, which live for the whole run. Unlike the other formats an empty slot name is a slot of its own.
    void CreateBannerAd(const OptionalText& slot, BannerPosition bannerPosition, bool useSafeAreaOnly);
    void CreateBannerAd(const OptionalText& slot, std::optional<AdSize> adSize, BannerPosition bannerPosition,
                        bool useSafeAreaOnly);
    /// At `x`, `y` in pixels.
    void CreateBannerAd(const OptionalText& slot, AdSize adSize, int x, int y);
    bool IsBannerAdExists(const OptionalText& slot) const;
    std::shared_ptr<BannerAd> GetBannerAd(const OptionalText& slot) const;
    /// A new banner goes to the top of the safe area, in the default size.
    std::shared_ptr<BannerAd> CreateBannerAdIfNotExists(const OptionalText& slot);
    void ShowBannerAd(const OptionalText& slot);
    void HideBannerAd(const OptionalText& slot);
    void SetBannerPosition(const OptionalText& slot, int x, int y, int width, int height);
    void DestroyBannerAd(const OptionalText& slot);
    /// The SDK's answer, asked once per run.
    static bool IsAdaptiveBannersEnabled();

    // Dynamic ad placements, by slot and surface, for the whole run.
    static constexpr int DEFAULT_MAX_AD_WIDTH = -1;
    static constexpr int DEFAULT_MAX_AD_HEIGHT = -1;
    bool IsDAPExists(const OptionalText& slot, const OptionalText& surface) const;
    std::shared_ptr<DynamicAdPlacement> GetDAP(const OptionalText& slot, const OptionalText& surface) const;
    void CreateDAPIcon(const OptionalText& slot, const OptionalText& surface, int maxAdWidth, int maxAdHeight);
    std::shared_ptr<DynamicAdPlacement> CreateDAPIfNotExists(const OptionalText& slot, const OptionalText& surface);
    void PrecacheDAP(const OptionalText& slot, const OptionalText& surface);
    void ShowDAPIcon(const OptionalText& slot, const OptionalText& surface);
    void HideDAPIcon(const OptionalText& slot, const OptionalText& surface);
    void HideDAPsForAdSlot(const OptionalText& slot);
    void SetDAPIconPosition(const OptionalText& slot, const OptionalText& surface, int x, int y, int width, int height);
    /// Where a user-interface rectangle lies on the screen, in pixels from the top left.
    void SetDAPIconPosition(const OptionalText& slot, const OptionalText& surface, const Platform::Node* rectTransform);
    void DestroyDAP(const OptionalText& slot, const OptionalText& surface);
    void DestroyDAPsForAdSlot(const OptionalText& slot);

    // Custom-content loaders by slot; their table is made at each start, like the full-screen ones.
    bool IsCustomContentExists(const OptionalText& slot) const;
    std::shared_ptr<CustomContentLoader> GetCustomContentLoader(const OptionalText& slot) const;
    void CreateCustomContentLoader(const OptionalText& slot);
    std::shared_ptr<CustomContentLoader> CreateCustomContentIfNotExists(const OptionalText& slot);
    void LoadCustomContentLoader(const OptionalText& slot);
    void DestroyCustomContentLoader(const OptionalText& slot);

    /// Lets go of the runner and of the runner's notifications, once. The ads in the tables stay.
    void Dispose() override;

    Event<ZuvaConstants::SDK, const std::string&> OnSDKInitialized;
    Event<const std::optional<ConsentManagementStatus>&> OnConsentChanged;
    Event<std::uint64_t> OnRequestIDFATrackingAuthorizationCompletion;
    Event<const AdImpressionData&> OnDidTrackImpressionData;
    /// Superseded by `OnDidTrackImpressionData`; never raised.
    Event<const std::string&, const std::string&> OnDidTrackImpression;
    Event<const TrackContext&> OnMakeTrackCall;
    Event<const std::string&> OnInvalidToken;
    Event<UserContext&, bool> OnSetPlayerIdCompleted;

    // The ads' events, relayed with the ad as sender; the ad is alive while they run and may be destroyed there.
    Event<InterstitialAd&, const AdEventArgs&> OnInterstitialAdLoaded;
    Event<InterstitialAd&, const AdEventArgs&> OnInterstitialAdDismissed;
    Event<InterstitialAd&, const AdEventArgs&> OnInterstitialAdDisplayed;
    Event<InterstitialAd&, const AdEventArgs&> OnInterstitialAdFailedToDisplay;
    Event<InterstitialAd&, const AdEventArgs&> OnInterstitialAdClicked;
    Event<InterstitialAd&, const AdEventArgs&> OnInterstitialAdFailedMemoryThreshold;
    Event<InterstitialAd&> OnInterstitialAdFailedToLoad;
    Event<InterstitialAd&> OnInterstitialAdSkipped;

    Event<PrestitialAd&> OnPrestitialAdLoaded;
    Event<PrestitialAd&> OnPrestitialAdDismissed;
    Event<PrestitialAd&> OnPrestitialAdDisplayed;
    Event<PrestitialAd&> OnPrestitialAdFailedToDisplay;
    Event<PrestitialAd&> OnPrestitialAdFailedToLoad;
    Event<PrestitialAd&> OnPrestitialAdSkipped;
    Event<PrestitialAd&> OnPrestitialAdClicked;

    Event<RewardedAd&, const RewardedAdEventArgs&> OnRewardedAdLoaded;
    Event<RewardedAd&, const RewardedAdEventArgs&> OnRewardedAdDisplayed;
    Event<RewardedAd&, const RewardedAdEventArgs&> OnRewardedAdFailedToDisplay;
    Event<RewardedAd&, const RewardedAdEventArgs&> OnRewardedAdFailedToLoad;
    Event<RewardedAd&, const RewardedAdEventArgs&> OnRewardedAdDismissedWithResult;
    Event<RewardedAd&, const RewardedAdEventArgs&> OnRewardedAdFailedMemoryThreshold;
    Event<RewardedAd&, const RewardedAdEventArgs&> OnRewardedAdClicked;

    /// A rewarded credit that the SDK validated; the game grants from the dismissal and its own server instead.
    Event<const CreditSuccessEventArgs&> OnCreditValidationSuccess;
    Event<const CreditFailureEventArgs&> OnCreditValidationFailure;

    static constexpr std::string_view VALIDATION_ERROR_STRING = "Validation Error";

    Event<BannerAd&, const AdEventArgs&> OnBannerAdLoaded;
    Event<BannerAd&, const AdEventArgs&> OnBannerAdFailedMemoryThreshold;
    Event<BannerAd&> OnBannerAdDisplayed;
    Event<BannerAd&> OnBannerAdClicked;
    Event<BannerAd&> OnBannerAdFailedToDisplay;

    Event<DynamicAdPlacement&, const DAPEventArgs&> OnDAPIconLoaded;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnDAPIconDisplayed;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnDAPIconClicked;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnDAPIconFailedToDisplay;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnDAPFailedMemoryThreshold;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnFullScreenAdDisplayed;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnFullScreenAdClicked;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnFullScreenAdFailedToDisplay;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnFullScreenAdFailedToLoad;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnFullScreenAdLoaded;
    Event<DynamicAdPlacement&, const DAPEventArgs&> OnFullScreenAdDismissed;

    Event<CustomContentLoader&, const ContentLoadedEventArgs&> OnCustomContentFailedToLoad;
    Event<CustomContentLoader&, const ContentLoadedEventArgs&> OnCustomContentLoaded;
    Event<CustomContentLoader&, const ClickEventArgs&> OnCustomContentFailedHandleClick;
    Event<CustomContentLoader&, const ClickEventArgs&> OnCustomContentHandledClick;

private:
    static void CascadeContext(UserContext* source, UserContext* destination);
    void SubscribeToRunner();
    void UnsubscribeFromRunner();
    void StartRunner();
    /// New start-time tables and the credit handler attached once.
    void ResetStartTimeTables();
    void OnCreditAvailable(const std::shared_ptr<Credit>& credit);
    /// The relays of one ad's events. They are added until removed: `Detach` takes them off when the ad leaves its
    /// slot, while the ad itself may still be held by the game.
    void Attach(InterstitialAd& ad);
    void Attach(PrestitialAd& ad);
    void Attach(RewardedAd& ad);
    void RegisterBanner(const std::string& slot, const std::shared_ptr<BannerAd>& banner);
    void Attach(DynamicAdPlacement& dap);
    void Attach(CustomContentLoader& loader);
    /// Where `Attach` keeps the relays of `ad`. Those of ads that are gone without a `Detach` are let go here.
    std::vector<Subscription>& RelaysOf(const Object& ad);
    void Detach(const Object& ad);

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
    std::optional<InitializationConfiguration> _initializationConfiguration;
    /// The runner's notices, passed on as the manager's own until the next subscription or the end.
    Subscriptions _runnerListeners;
    /// The credit handler of the present start-time tables.
    Subscriptions _creditListening;
    /// The relay of the completion of the last player id set.
    Subscriptions _playerIdListening;
    /// The relays of each ad in a slot, held by the manager, not by a scope: the game may hold an ad after it has
    /// left its slot, and its relays must end then.
    struct AdRelays
    {
        Lifetime Ad;
        std::vector<Subscription> Listeners;
    };
    std::map<const Object*, AdRelays> _relays;
};

} // namespace Corvane::Ads
