#pragma once

#include "Core/Service/Ad/AdTrackers.h"
#include "Core/Service/Ad/ConsentManagementHelper.h"
#include "Core/Service/Ad/IAdService.h"
#include "Core/Service/Ad/IAdsSdk.h"
#include "Core/Service/Ad/IGameLogger.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Ad/IRewardedVideoStatusListener.h"
#include "Core/Service/Ad/RewardedAdObject.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Platform {
class ProtectedStore;
}

namespace Quadrel::Core {

class IApplicationEventHandler;
class IInterstitialAdService;
class IPrefs;
class IWebService;
class PrestitialAdManager;

/// The game's one entry to advertising: it starts the ads SDK for the signed-in account, keeps one object per rewarded
/// slot, loads and shows the after-game interstitial, owns the prestitial, turns impressions into analytics, hands
/// consent on to the offer wall, and fronts the web API's ad configuration and ad claims.
class AdService final : public IRewardedAdService,
                        public IAdService,
                        public IRewardedVideoStatusListener,
                        public IDisposable
{
public:
    static constexpr std::string_view ADSLOT_PRESTITIAL = "MOB_QUADREL_PRE";
    static constexpr std::string_view ADSLOT_INTERSTITIAL = "MOB_QUADREL_I12";
    static constexpr std::string_view ADSLOT_REWARDED = "MOB_QUADREL_RWD";
    static constexpr std::string_view ADSLOT_REWARDED_FAST = "MOB_QUADREL_RWD_FAST";

    static constexpr TimeSpan InitialAdRequestDelay = TimeSpan::FromSeconds(2);
    static constexpr TimeSpan InterstitialAdPreCacheDelay = TimeSpan::FromSeconds(10);
    static constexpr TimeSpan InterstitialAdPreCacheNoDelay = TimeSpan::FromSeconds(0);
    static constexpr std::string_view DefaultSurfaceName = "Default";
    static constexpr int TrackEventMediationIndicatorValueHelium = 99;
    static constexpr int TrackEventMediationIndicatorValueAppLovin = 999;
    /// The studio's own network in the table of social-network ids.
    static constexpr std::string_view MakerNetworkId = "48";

    static constexpr std::string_view PrefKeyVyid = "PrefKeyVyid";
    static constexpr std::string_view PrefKeyVToken = "PrefKeyVToken";

    struct Services
    {
        std::shared_ptr<IAdsSdk> Sdk;
        std::shared_ptr<IPrefs> Prefs;
        /// Seals the maker token at rest; without one it is kept as it comes.
        std::shared_ptr<Platform::ProtectedStore> Store;
        AdTrackers Trackers;
        std::shared_ptr<IApplicationEventHandler> ApplicationEvents;
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<AdmobModelList> AdmobModels;
        /// Looked up when an ad configuration fetch is made: the rules service is made after this one.
        std::function<std::shared_ptr<IInterstitialAdService>()> Interstitials;
        std::function<int()> ClientId;
        std::string AppId;
        std::string AppVersion;
        std::string MediatorSdkKey;
        std::string ConsentSdkVersion;
        std::string EngineVersion;
    };

    explicit AdService(Services services);
    ~AdService() override;

    // IRewardedAdService
    Event<RewardedVideoType>& OnRewardedVideoLoaded() override { return _onRewardedVideoLoaded; }
    Event<RewardedVideoType, RewardedVideoResult>& OnVideoStatusChanged() override { return _onVideoStatusChanged; }
    Event<GdprStatus>& OnTapjoyConsentAvailable() override { return _onTapjoyConsentAvailable; }
    bool IsRewardedAdAvailable(RewardedVideoType place) override;
    bool IsRewardedAdAvailable(std::optional<std::string>& funnelId) override;
    void ShowRewardedAd(RewardedVideoType place) override;
    void SendRewardedAdClicked(const std::string& className, const std::string& family,
                               const std::string& attribute) override;
    bool CanShowConsentSettingsDialog() override;
    void ShowConsentSettingsDialog(bool showCloseButton,
                                   std::function<void(const std::optional<std::string>&)> onDismissed) override;
    void AddRewardedRulesForPlace(const RewardedPlaceAdRules& rules) override;
    bool TryGetRewardedRulesByPlace(RewardedVideoType place, RewardedPlaceAdRules& rules) override;
    void OnRewardedClaimed(RewardedVideoType place) override { _rewardedPlaceAdRules.erase(place); }
    void ClearRewardedRules() override { _rewardedPlaceAdRules.clear(); }
    Task<AdClaimResult> RequestClaimAd(const std::string& adType) override;
    Task<ErrorPtr> RequestAdStatusAsync() override;
    int MediationIndicatorValue() const override { return _mediationIndicatorValue; }
    bool SkipRewardedAdsForTest() const override { return _skipRewardedAdsForTest; }
    void SetSkipRewardedAdsForTest(bool skip) override { _skipRewardedAdsForTest = skip; }

    // IAdService
    void OnUserAuthenticated(const std::string& vyid, const std::string& vToken) override;
    bool ShowInterstitial(std::function<void()> onClosed) override;
    bool CanShowInterstitial() override { return IsInterstitialAdReady(); }
    QueueableEventPtr GetAdStatusEvent() override;
    Task<> StartUpEnded() override;

    void OnRewardedStatusChanged(RewardedVideoType place, RewardedVideoResult result) override;
    void Dispose() override;

    bool IsInitialized() const { return _isZuvaInitialized && !_initInProgress; }
    void ClearAllRewardedAd();
    void UpdateAdLoadAttributes(bool loaded);
    /// The rewarded slot objects of the process, by slot.
    static std::map<std::string, std::shared_ptr<RewardedAdObject>, std::less<>>& RewardedAds();

private:
    void InitZuva(const std::string& vyid, const std::string& vToken);
    void OnZuvaInitialized(IAdsSdk::SdkKind sdk, const std::string& message);
    void OnConsentChanged(const std::optional<IAdsSdk::Consents>& status);
    void OnApplicationPaused(bool paused);
    void SubscribeEvents();
    void UnsubscribeEvents();
    void RequestRewarded();
    void RequestRewarded(std::string_view slot);
    std::shared_ptr<RewardedAdObject> IsAnyRewardedVideoLoaded();
    void RequestInterstitial();
    bool IsInterstitialAdReady() const;
    void ClearInterstitialAd();
    void TrackInterstitial(std::string phylum, std::string className) const;
    void OnInterstitialAdLoaded(const AdCallback& ad);
    void OnInterstitialAdFailedToLoad(const AdCallback& ad);
    void OnInterstitialAdDisplayed(const AdCallback& ad);
    void OnInterstitialAdDismissed(const AdCallback& ad);
    void OnInterstitialAdFailedToDisplay(const AdCallback& ad);
    void HandleDidTrackImpressionData(const Corvane::Ads::AdImpressionData& data);
    /// Runs `step` on the object of the callback's slot; a slot the service does not know is ignored.
    void Route(const AdCallback& ad, void (RewardedAdObject::*step)(const AdCallback&));
    void After(TimeSpan delay, void (AdService::*step)());
    std::string GetVyidFromCache() const;
    std::string GetVTokenFromCache() const;
    void SaveVyid(const std::string& vyid);
    void SaveVToken(const std::string& vToken);
    void LogI(std::string_view method, const std::string& message) const;
    void LogW(std::string_view method, const std::string& message) const;
    void LogE(std::string_view method, const std::string& message) const;

    Services _s;
    std::map<RewardedVideoType, RewardedPlaceAdRules> _rewardedPlaceAdRules;
    bool _isZuvaInitialized = false;
    bool _initInProgress = false;
    bool _managerCreated = false;
    bool _eventsSubscribed = false;
    /// The SDK's callbacks, from its creation until the service is disposed.
    Runtime::Subscriptions _sdkEvents;
    Runtime::Subscriptions _applicationPause;
    /// The loads of the rewarded slots that this service made, heard while it lives: the slots are shared by the run
    /// and outlive it.
    Runtime::Subscriptions _rewardedLoads;
    bool _disposed = false;
    int _mediationIndicatorValue = TrackEventMediationIndicatorValueHelium;
    bool _skipRewardedAdsForTest = false;
    /// The account of a sign-in that came while a start ran; handed to the SDK once that start has succeeded.
    std::optional<std::pair<std::string, std::string>> _pendingAuthInfo;
    std::optional<TaskCompletionSource<>> _startUp;

    bool _interstitialAdLoaded = false;
    int _interstitialAdLoadFailCount = 0;
    std::string _interstitialLoadId;
    std::string _currentInterstitialMediation;
    std::optional<std::string> _interstitialType;
    std::function<void()> _onInterstitialAdClosed;

    std::shared_ptr<PrestitialAdManager> _prestitialAdManager;
    std::shared_ptr<IGameLogger> _gameLogger;

    Event<RewardedVideoType> _onRewardedVideoLoaded;
    Event<RewardedVideoType, RewardedVideoResult> _onVideoStatusChanged;
    Event<GdprStatus> _onTapjoyConsentAvailable;
};

} // namespace Quadrel::Core
