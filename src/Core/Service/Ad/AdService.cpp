/*
 * Drives the ads SDK from sign-in to impression. A start begins with cached credentials in the
 * constructor or with OnUserAuthenticated, and OnZuvaInitialized ends it; success subscribes to
 * the SDK's ad callbacks and schedules the first loads. Rewarded callbacks are routed by slot to
 * objects in a map that outlives the service, while the one interstitial slot is tracked in the
 * service's own fields and loaded again after it closes or fails. Neither kind is requested until
 * _isZuvaInitialized is set, and steps delayed through After do nothing once the service is
 * disposed.
 */
#include "Core/Service/Ad/AdService.h"

#include "Core/Logging/Logger.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/Ad/AdClaimEvent.h"
#include "Core/Service/Ad/AdStatusEvent.h"
#include "Core/Service/Ad/PrestitialAdManager.h"
#include "Core/Service/Ad/QuadrelGameLogger.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Service/Login/SecretPrefs.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Packages/CorvaneAds/Context/DravexContext.h"
#include "Packages/CorvaneAds/Context/MediatorContext.h"
#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Platform/Crypto/Crypto.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Runtime/Async.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"

#include <cmath>

namespace Quadrel::Core {

namespace {

struct RewardedAdMap
{
    std::map<std::string, std::shared_ptr<RewardedAdObject>, std::less<>> Objects;
};

} // namespace

// Handed out by reference, so an entry added by RequestRewarded is seen by Route, the pause
// handler and the impression handler alike. ClearAllRewardedAd empties the objects but leaves them
// in the map.
std::map<std::string, std::shared_ptr<RewardedAdObject>, std::less<>>& AdService::RewardedAds()
{
    // Shared by every instance for the run, so that each test starts with none.
    return Runtime::RunScoped<RewardedAdMap>().Objects;
}

AdService::AdService(Services services) : _s(std::move(services))
{
    // The helper is reached through a static instance, so it has to be given this service's SDK
    // before a start or a consent call goes through it.
    ConsentManagementHelper::Instance().SetSdk(_s.Sdk);
    if (_s.ApplicationEvents)
        _applicationPause.Add(_s.ApplicationEvents->ApplicationPause(), this,
                              [this](bool paused) { OnApplicationPaused(paused); });
    const std::string vyid = GetVyidFromCache();
    const std::string vToken = GetVTokenFromCache();
    // Both halves are needed. With either one missing the start waits for OnUserAuthenticated.
    if (!vyid.empty() && !vToken.empty())
        InitZuva(vyid, vToken);
}

AdService::~AdService()
{
    Dispose();
}

void AdService::LogI(std::string_view method, const std::string& message) const
{
    Logger::Info("[AdService]::{0}: {1}", method, message);
}

void AdService::LogW(std::string_view method, const std::string& message) const
{
    Logger::Warn("[AdService]::{0}: {1}", method, message);
}

void AdService::LogE(std::string_view method, const std::string& message) const
{
    Logger::Error("[AdService]::{0}: {1}", method, message);
}

std::string AdService::GetVyidFromCache() const
{
    // Missing prefs and a missing value both read as empty, which the constructor takes as no
    // cached account.
    return _s.Prefs ? _s.Prefs->GetString(PrefKeyVyid, "").value_or("") : "";
}

std::string AdService::GetVTokenFromCache() const
{
    if (!_s.Prefs)
        return {};
    if (!_s.Store)
        return _s.Prefs->GetString(PrefKeyVToken, "").value_or("");
    // A token an older build kept in the clear is still read; it is sealed when next written.
    return SecretPrefs(*_s.Prefs, *_s.Store).Read(PrefKeyVToken).value_or("");
}

void AdService::SaveVyid(const std::string& vyid)
{
    if (_s.Prefs)
        _s.Prefs->SetString(PrefKeyVyid, vyid);
}

void AdService::SaveVToken(const std::string& vToken)
{
    if (!_s.Prefs)
        return;
    if (_s.Store)
        SecretPrefs(*_s.Prefs, *_s.Store).Write(PrefKeyVToken, vToken);
    else
        _s.Prefs->SetString(PrefKeyVToken, vToken);
    // SaveVyid does not save by itself; OnUserAuthenticated calls it first, so this one call
    // covers both values.
    _s.Prefs->Save();
}

void AdService::OnUserAuthenticated(const std::string& vyid, const std::string& vToken)
{
    // A start that is still running also goes to InitZuva, which does not start twice but parks
    // the account for later. Only a finished, successful start takes the new account directly.
    if (!_isZuvaInitialized || _initInProgress) {
        InitZuva(vyid, vToken);
    } else if (_s.Sdk->Exists()) {
        _s.Sdk->SetUserAuthInfo(std::string(MakerNetworkId), vyid, vToken);
    }
    // Stored whatever became of the start, so the next service can begin from the cache even if
    // this one's SDK was refused.
    SaveVyid(vyid);
    SaveVToken(vToken);
}

void AdService::InitZuva(const std::string& vyid, const std::string& vToken)
{
    // One start at a time, and none after a success. While a start runs only the latest account is
    // parked: if it began with A and then B and C sign in, C overwrites B and is the one handed
    // on.
    if (_initInProgress || _isZuvaInitialized) {
        _s.Trackers.RemoteWarning("InitZuva Aborted", {{"IsInitInProgress", ToText(_initInProgress)},
                                                       {"IsInitialized", ToText(IsInitialized())}});
        // The start under way keeps the account it began with; this one reaches the SDK once it has succeeded.
        if (_initInProgress)
            _pendingAuthInfo = std::pair(vyid, vToken);
        return;
    }
    _initInProgress = true;
    // This start carries its own account, so an older parked one must not replace it at the end.
    _pendingAuthInfo.reset();
    // A fresh completion source is made only for the first start or after the last one completed.
    // A restart from OnZuvaInitialized finds it still open and keeps it, so those already waiting
    // on StartUpEnded wait for the second attempt too.
    if (!_startUp || _startUp->GetTask().IsCompleted())
        _startUp.emplace();
    _gameLogger = std::make_shared<QuadrelGameLogger>();
    ConsentManagementHelper::Instance().SetLogger(_gameLogger);

    const int clientId = _s.ClientId ? _s.ClientId() : 0;
    LogI("InitZuva", Format("Initializing ZUVA\nAppId: {0}\nAppVersion: {1}\nClientId: {2}\nPlayerId: {3}", _s.AppId,
                            _s.AppVersion, clientId, vyid));
    _s.Trackers.RemoteInfo("InitZuva started");

    // _initInProgress is cleared only in OnZuvaInitialized, so both ways out of this block must
    // lead there: the SDK's event, or the catch. Otherwise later sign-ins would be parked for
    // good.
    try {
        // A retry finds the SDK already created and skips this, so the two handlers are not added
        // twice. They are added before the initialize call below, so an answer given during that
        // call is heard as well.
        if (!_s.Sdk->Exists()) {
            _s.Sdk->Create();
            _sdkEvents.Add(_s.Sdk->OnSDKInitialized, this, [this](IAdsSdk::SdkKind sdk, const std::string& message) {
                OnZuvaInitialized(sdk, message);
            });
            _sdkEvents.Add(_s.Sdk->OnConsentChanged, this,
                           [this](const std::optional<IAdsSdk::Consents>& status) { OnConsentChanged(status); });
        }

        auto user = std::make_shared<Corvane::Ads::UserContext>();
        user->SetPlayerId(vyid);
        user->SetUserAuthInfo(std::string(MakerNetworkId), vyid, vToken, std::nullopt);
        auto dravex = std::make_shared<Corvane::Ads::DravexContext>();
        dravex->AddAttribute("name", "Quadrel");
        dravex->AddAttribute("version", _s.AppVersion);
        dravex->AddAttribute("novum_version", _s.EngineVersion);
        auto context = std::make_shared<Corvane::Ads::ZuvaContext>(
            user, dravex, _s.ConsentSdkVersion,
            Corvane::Ads::MediatorContext::CreateAppLovinMediatorAsDefault(_s.MediatorSdkKey), false);
        _s.Sdk->InitializeSDKWithZuvaContext(clientId, _s.AppId, std::move(context), _s.AppVersion);
    } catch (const std::exception& error) {
        // A host without the ads SDK: the start fails like a refused one, and the sign-in goes on.
        OnZuvaInitialized(IAdsSdk::SdkKind::unknown, error.what());
    }
}

// Completes when a start ends in success or in failure, or when the service is disposed, so it
// says nothing about whether ads can be used. With no start made yet it is complete at once.
Task<> AdService::StartUpEnded()
{
    return _startUp ? _startUp->GetTask() : Task<>::Completed();
}

// Ends a start, for better or worse. It is reached from the SDK's event and from the catch in
// InitZuva, and it may begin another start itself when a parked account is waiting after a
// failure.
void AdService::OnZuvaInitialized(IAdsSdk::SdkKind sdk, const std::string& message)
{
    // The SDK's own state decides the outcome; the message is only logged and tracked.
    _isZuvaInitialized = _s.Sdk->IsInitialized();
    LogI("OnZuvaInitialized",
         Format("{0} Initialized. Message: {1} and IsInitialized: {2}", EnumName(sdk), message, _isZuvaInitialized));
    // Must be cleared before the InitZuva call below, which would otherwise take the retry for a
    // second start and park the account again.
    _initInProgress = false;
    const std::vector<std::pair<std::string, std::string>> parameters{
        {"sdk", std::string(EnumName(sdk))}, {"message", message}, {"IsInitialized", ToText(_isZuvaInitialized)}};
    if (_isZuvaInitialized) {
        _s.Trackers.RemoteInfo("OnZuvaInitialized", parameters);
        // Set before the rewarded objects are made, as each takes the value in its constructor:
        // 999 for AppLovin, 99 for any other kind. Until a start succeeds, events carry the
        // default 99.
        _mediationIndicatorValue = sdk == IAdsSdk::SdkKind::applovin ? TrackEventMediationIndicatorValueAppLovin
                                                                     : TrackEventMediationIndicatorValueHelium;
        // The exchange empties the parked account as it is read, so it is handed over once.
        if (const auto pending = std::exchange(_pendingAuthInfo, std::nullopt))
            _s.Sdk->SetUserAuthInfo(std::string(MakerNetworkId), pending->first, pending->second);
        // Kept if it is already there, so a later success does not make a second one.
        if (!_prestitialAdManager)
            _prestitialAdManager = New<PrestitialAdManager>(std::string(ADSLOT_PRESTITIAL), _s.Sdk, _gameLogger, true);
        SubscribeEvents();
        // Rewarded slots wait two seconds. The interstitial has a zero delay but still goes
        // through After, and so gets the same checks for a live, undisposed service.
        After(InitialAdRequestDelay, &AdService::RequestRewarded);
        After(InterstitialAdPreCacheNoDelay, &AdService::RequestInterstitial);
    } else {
        LogE("OnZuvaInitialized", Format("Error={0} | mediator={1}", message, EnumName(sdk)));
        _s.Trackers.RemoteError("OnZuvaInitialized Error", parameters);
        // A sign-in that came meanwhile starts again with its own account.
        if (const auto pending = std::exchange(_pendingAuthInfo, std::nullopt))
            InitZuva(pending->first, pending->second);
    }
    // If the retry above has begun, _initInProgress is true again and the waiters stay. If that
    // retry has already failed within the call, the inner call has set the result and this second
    // TrySetResult changes nothing.
    if (_startUp && !_initInProgress)
        _startUp->TrySetResult();
}

// Runs a member step later without keeping the service alive: the callback holds a weak handle and
// does nothing if the service is gone or disposed, or if the wait did not succeed.
void AdService::After(TimeSpan delay, void (AdService::*step)())
{
    Runtime::Delay(delay).Callback([weak = Handle<AdService>(Runtime::Self(this)), step](const Task<>& waited) {
        if (const auto self = weak.Lock(); self && waited.IsSucceeded() && !self->_disposed)
            ((*self).*step)();
    });
}

void AdService::OnConsentChanged(const std::optional<IAdsSdk::Consents>& status)
{
    Logger::Info("[AdService]::OnConsentChanged: {0}", status ? Format("{0} consents", status->size()) : "null");
    auto& helper = ConsentManagementHelper::Instance();
    // Stored before the listener check, so the helper knows the status even when nobody listens
    // for the Tapjoy consent.
    helper.SetConsentManagementStatus(status);
    if (!_onTapjoyConsentAvailable.HasListeners())
        return;
    const GdprStatus gdprStatus = helper.GetTapjoyConsent();
    Logger::Info("[AdService]::OnConsentChanged: Tapjoy gdprStatus is {0}", EnumName(gdprStatus));
    _onTapjoyConsentAvailable.Raise(gdprStatus);
}

void AdService::OnApplicationPaused(bool paused)
{
    // Only the return to the foreground matters. Each slot object in the map is told, whichever
    // service instance made it.
    if (paused)
        return;
    for (const auto& [slot, object] : RewardedAds())
        object->OnApplicationResumed();
}

void AdService::SubscribeEvents()
{
    // The order of the two tests counts: the flag is set only if the SDK exists, so a call made
    // too early does not block a later one. Once set, it keeps the handlers from being added
    // twice.
    if (!_s.Sdk->Exists() || std::exchange(_eventsSubscribed, true))
        return;
    IAdsSdk& sdk = *_s.Sdk;
    _sdkEvents.Add(sdk.OnDidTrackImpressionData, this,
                   [this](const Corvane::Ads::AdImpressionData& data) { HandleDidTrackImpressionData(data); });
    _sdkEvents.Add(sdk.OnInterstitialAdLoaded, this, [this](const AdCallback& ad) { OnInterstitialAdLoaded(ad); });
    _sdkEvents.Add(sdk.OnInterstitialAdDismissed, this,
                   [this](const AdCallback& ad) { OnInterstitialAdDismissed(ad); });
    _sdkEvents.Add(sdk.OnInterstitialAdDisplayed, this,
                   [this](const AdCallback& ad) { OnInterstitialAdDisplayed(ad); });
    _sdkEvents.Add(sdk.OnInterstitialAdFailedToDisplay, this,
                   [this](const AdCallback& ad) { OnInterstitialAdFailedToDisplay(ad); });
    _sdkEvents.Add(sdk.OnInterstitialAdFailedToLoad, this,
                   [this](const AdCallback& ad) { OnInterstitialAdFailedToLoad(ad); });
    // Clicks and skips of the interstitial need nothing.
    _sdkEvents.Add(sdk.OnRewardedAdLoaded, this,
                   [this](const AdCallback& ad) { Route(ad, &RewardedAdObject::OnRewardedAdLoaded); });
    _sdkEvents.Add(sdk.OnRewardedAdDismissedWithResult, this,
                   [this](const AdCallback& ad) { Route(ad, &RewardedAdObject::OnRewardedAdDismissedWithResult); });
    _sdkEvents.Add(sdk.OnRewardedAdDisplayed, this,
                   [this](const AdCallback& ad) { Route(ad, &RewardedAdObject::OnRewardedAdDisplayed); });
    _sdkEvents.Add(sdk.OnRewardedAdFailedToDisplay, this,
                   [this](const AdCallback& ad) { Route(ad, &RewardedAdObject::OnRewardedAdFailedToDisplay); });
    _sdkEvents.Add(sdk.OnRewardedAdFailedToLoad, this,
                   [this](const AdCallback& ad) { Route(ad, &RewardedAdObject::OnRewardedAdFailedToLoad); });
    _sdkEvents.Add(sdk.OnRewardedAdClicked, this,
                   [this](const AdCallback& ad) { Route(ad, &RewardedAdObject::OnRewardedAdClicked); });
}

void AdService::UnsubscribeEvents()
{
    // This also drops the initialized and consent handlers, which InitZuva adds only when it
    // creates the SDK. SubscribeEvents does not bring those two back.
    _sdkEvents.Clear();
    _eventsSubscribed = false;
}

// One lookup for the rewarded callbacks; the member pointer picks what the slot's object does with
// it.
void AdService::Route(const AdCallback& ad, void (RewardedAdObject::*step)(const AdCallback&))
{
    const auto found = RewardedAds().find(ad.Slot);
    if (found == RewardedAds().end())
        return;
    // Held for the call: the step may clear and reload the slot.
    const std::shared_ptr<RewardedAdObject> object = found->second;
    ((*object).*step)(ad);
}

void AdService::RequestRewarded()
{
    RequestRewarded(ADSLOT_REWARDED);
    RequestRewarded(ADSLOT_REWARDED_FAST);
}

void AdService::RequestRewarded(std::string_view slot)
{
    if (!_isZuvaInitialized) {
        LogW("RequestRewarded", "_isZuvaInitialized is false");
        _s.Trackers.RemoteError("RequestRewardedAd Failed - Not Initialized", {{"adSlot", std::string(slot)}});
        return;
    }
    auto& objects = RewardedAds();
    // The map compares with std::less<>, so a string_view can be looked up without building a
    // string.
    auto found = objects.find(slot);
    // An object is made on the first request for its slot and reused for later ones. It gets only
    // a weak pointer to this service as its listener, so the map, which lives longer, does not
    // keep the service alive.
    if (found == objects.end()) {
        auto object = New<RewardedAdObject>(std::string(slot), _s.Sdk, _s.Trackers,
                                            std::weak_ptr<IRewardedVideoStatusListener>(Runtime::Self(this)),
                                            _mediationIndicatorValue);
        _rewardedLoads.Add(object->OnVideoLoaded, this,
                           [this](RewardedVideoType place) { _onRewardedVideoLoaded.Raise(place); });
        found = objects.emplace(std::string(slot), std::move(object)).first;
    }
    // A throw from Load ends here, so a failure on the first slot does not stop the request for
    // the second.
    try {
        found->second->Load();
    } catch (const std::exception& error) {
        Logger::Error("[AdService]::RequestRewarded: {0}", error.what());
    }
}

std::shared_ptr<RewardedAdObject> AdService::IsAnyRewardedVideoLoaded()
{
    if (!IsInitialized()) {
        LogW("IsRewardedAdAvailable", "_isZuvaInitialized is false");
        return nullptr;
    }
    // The first slot wins a tie.
    for (const std::string_view slot : {ADSLOT_REWARDED, ADSLOT_REWARDED_FAST}) {
        const auto found = RewardedAds().find(slot);
        if (found != RewardedAds().end() && found->second->IsRewardedAdLoaded())
            return found->second;
    }
    return nullptr;
}

// The place is not looked at: slots are shared between places, so the answer is the same for each
// of them.
bool AdService::IsRewardedAdAvailable(RewardedVideoType)
{
    std::optional<std::string> funnelId;
    return IsRewardedAdAvailable(funnelId);
}

// funnelId tells three cases apart: nullopt in test-skip mode, an empty string when no ad is
// ready, and otherwise the load request id of the object that would be shown.
bool AdService::IsRewardedAdAvailable(std::optional<std::string>& funnelId)
{
    if (_skipRewardedAdsForTest) {
        funnelId.reset();
        return true;
    }
    funnelId = std::string();
    if (!IsInitialized()) {
        LogW("IsRewardedAdAvailable", "_isZuvaInitialized is false");
        return false;
    }
    const auto object = IsAnyRewardedVideoLoaded();
    if (!object)
        return false;
    funnelId = object->RewardedLoadRequestId();
    return object->IsRewardedAdLoaded();
}

// In skip mode the SDK is not touched and listeners hear Failed at once. With no ad ready the call
// returns without raising a status, so a caller should ask IsRewardedAdAvailable first rather than
// wait for an event.
void AdService::ShowRewardedAd(RewardedVideoType place)
{
    if (_skipRewardedAdsForTest) {
        OnRewardedStatusChanged(place, RewardedVideoResult::Failed);
        return;
    }
    std::optional<std::string> funnelId;
    if (!IsRewardedAdAvailable(funnelId))
        return;
    if (const auto object = IsAnyRewardedVideoLoaded(); object && object->IsRewardedAdLoaded())
        object->Show(place);
}

// Called by the slot objects through their listener pointer, and by ShowRewardedAd in skip mode;
// both end in the same event.
void AdService::OnRewardedStatusChanged(RewardedVideoType place, RewardedVideoResult result)
{
    Logger::Info("[AdService]::OnRewardedStatusChanged, place : {0}, RewardedVideoResult: {1}", EnumName(place),
                 EnumName(result));
    _onVideoStatusChanged.Raise(place, result);
}

void AdService::SendRewardedAdClicked(const std::string& className, const std::string& family,
                                      const std::string& attribute)
{
    AnalyticsEvent event;
    event.Kingdom = "rewarded";
    event.Phylum = "click_button";
    event.Class = className;
    event.Family = family;
    event.Value = _mediationIndicatorValue;
    event.Attribute = attribute;
    _s.Trackers.TrackAdEvent(std::move(event));
}

bool AdService::CanShowConsentSettingsDialog()
{
    return ConsentManagementHelper::Instance().CanShowConsentSettingsDialog();
}

void AdService::ShowConsentSettingsDialog(bool showCloseButton,
                                          std::function<void(const std::optional<std::string>&)> onDismissed)
{
    ConsentManagementHelper::Instance().ShowConsentSettingsDialog(showCloseButton, std::move(onDismissed));
}

// The first rules for a place stay until OnRewardedClaimed or ClearRewardedRules removes them; a
// second add for that place is logged and dropped.
void AdService::AddRewardedRulesForPlace(const RewardedPlaceAdRules& rules)
{
    const bool alreadyContains = _rewardedPlaceAdRules.contains(rules.Place);
    if (alreadyContains) {
        Logger::Info("[AdService]::AddRewardedRulesForPlace: {0}, AlreadyContains: {1}", rules.ToString(),
                     alreadyContains);
        return;
    }
    _rewardedPlaceAdRules.emplace(rules.Place, rules);
}

bool AdService::TryGetRewardedRulesByPlace(RewardedVideoType place, RewardedPlaceAdRules& rules)
{
    const auto found = _rewardedPlaceAdRules.find(place);
    if (found == _rewardedPlaceAdRules.end()) {
        // On a miss the caller's object is reset, so values from an earlier lookup cannot be taken
        // for this place's rules.
        rules = {};
        return false;
    }
    rules = found->second;
    return true;
}

Task<AdClaimResult> AdService::RequestClaimAd(const std::string& adType)
{
    const auto claim = New<AdClaimEvent>(adType, _s.Web);
    claim->Execute();
    // The task can be fetched after Execute because its result is kept in the event's completion
    // source, even if the reply is already in.
    return claim->RequestTask();
}

QueueableEventPtr AdService::GetAdStatusEvent()
{
    // The interstitial service is looked up on each call and may be null here, when no lookup was
    // supplied.
    return New<AdStatusEvent>(_s.Web, _s.Interstitials ? _s.Interstitials() : nullptr,
                              std::static_pointer_cast<IRewardedAdService>(Runtime::Self(this)), _s.AdmobModels);
}

Task<ErrorPtr> AdService::RequestAdStatusAsync()
{
    return ExecuteAsTask(GetAdStatusEvent());
}

void AdService::ClearAllRewardedAd()
{
    for (const auto& [slot, object] : RewardedAds())
        object->ClearRewardedAd();
}

void AdService::UpdateAdLoadAttributes(bool loaded)
{
    _interstitialAdLoaded = loaded;
    // Starting the count again means the next failed load waits 20 seconds, however many came
    // before it.
    _interstitialAdLoadFailCount = 0;
}

// Builds the interstitial events from the current load id and mediation name. RequestInterstitial
// clears that name and the impression handler fills it, so events sent between the two have an
// empty Family.
void AdService::TrackInterstitial(std::string phylum, std::string className) const
{
    AnalyticsEvent event;
    event.Kingdom = "interstitial";
    event.Phylum = std::move(phylum);
    event.Class = std::move(className);
    event.Family = _currentInterstitialMediation;
    event.Value = _mediationIndicatorValue;
    event.Attribute = _interstitialLoadId;
    _s.Trackers.TrackAdEvent(std::move(event));
}

void AdService::RequestInterstitial()
{
    const std::string slot(ADSLOT_INTERSTITIAL);
    // A request is dropped, not queued, when the SDK is not ready or is paused, or when an ad
    // already exists or is ready. This lets the retry timer and ClearInterstitialAd both call here
    // without loading over an existing ad.
    if (!_isZuvaInitialized || _s.Sdk->IsInterstitialAdExists(slot) || _s.Sdk->IsPaused() || IsInterstitialAdReady())
        return;
    // Written before the tracking call, which reads it. The id links the events of this load
    // through to its impression and dismissal.
    _interstitialLoadId = Platform::NewGuid();
    _currentInterstitialMediation.clear();
    // _interstitialType is empty until the first show sets it, so the first load reports an empty
    // placement and later ones report "game_end".
    TrackInterstitial("ad_request", _interstitialType.value_or(""));
    _s.Trackers.RemoteInfo(
        "Interstitial Ad Load Start",
        {{"adSlot", slot}, {"placement", _interstitialType.value_or("")}, {"requestId", _interstitialLoadId}});
    _s.Sdk->PrecacheInterstitialAd(slot);
}

// The local flag and the SDK must agree. The flag alone could be stale, for example if the SDK no
// longer has the ad.
bool AdService::IsInterstitialAdReady() const
{
    return _isZuvaInitialized && _interstitialAdLoaded &&
           _s.Sdk->IsInterstitialAdAvailable(std::string(ADSLOT_INTERSTITIAL));
}

void AdService::OnInterstitialAdLoaded(const AdCallback& ad)
{
    if (ad.Slot != ADSLOT_INTERSTITIAL)
        return;
    _interstitialAdLoadFailCount = 0;
    _interstitialAdLoaded = true;
    TrackInterstitial("ad_request_success", _interstitialType.value_or(""));
    _s.Trackers.RemoteInfo(
        "Interstitial Ad Load Success",
        {{"adSlot", ad.Slot}, {"placement", _interstitialType.value_or("")}, {"requestId", _interstitialLoadId}});
}

void AdService::OnInterstitialAdFailedToLoad(const AdCallback& ad)
{
    if (ad.Slot != ADSLOT_INTERSTITIAL)
        return;
    LogI("OnInterstitialAdFailedToLoad", "Ad failed to load.");
    TrackInterstitial("ad_request_fail", _interstitialType.value_or(""));
    _s.Trackers.RemoteError("Interstitial Ad Load Failed", {{"adSlot", ad.Slot},
                                                            {"placement", _interstitialType.value_or("")},
                                                            {"requestId", _interstitialLoadId},
                                                            {"mediationName", _currentInterstitialMediation}});
    _interstitialAdLoaded = false;
    // Destroyed before the retry is scheduled: RequestInterstitial gives up when the SDK says an
    // ad exists for the slot, so a failed one left behind could block it.
    _s.Sdk->DestroyInterstitialAd(ad.Slot);
    ++_interstitialAdLoadFailCount;
    // 20 s, 40 s, 80 s ... after consecutive failures, without a cap.
    After(InterstitialAdPreCacheDelay * std::pow(2.0, _interstitialAdLoadFailCount), &AdService::RequestInterstitial);
}

// True means the show was asked for and onClosed will be run by the dismissed or failed-to-display
// callback. False means onClosed was neither stored nor called, so the caller has to carry on by
// itself.
bool AdService::ShowInterstitial(std::function<void()> onClosed)
{
    if (!IsInterstitialAdReady()) {
        LogI("ShowInterstitial", "No Ad to show");
        _s.Trackers.RemoteWarning("No Interstitial Ad to Show", {{"placement", _interstitialType.value_or("")}});
        // With nothing to show, the slot is emptied and a new load is tried straight away, which
        // also ends the growing wait between retries.
        ClearInterstitialAd();
        return false;
    }
    // Stored before the SDK is asked to show, so a callback that arrives during that call finds
    // it.
    _onInterstitialAdClosed = std::move(onClosed);
    LogI("ShowInterstitial", "showing interstitial");
    _interstitialType = "game_end";
    TrackInterstitial("ad_trigger", "game_end");
    _s.Sdk->ShowInterstitialAd(std::string(ADSLOT_INTERSTITIAL), std::string(DefaultSurfaceName));
    _s.Trackers.RemoteInfo("Interstitial Ad Show", {{"placement", *_interstitialType}});
    return true;
}

// Empties the slot and starts the next load. The flag is cleared before the request, and the SDK's
// ad is destroyed first, as either could make RequestInterstitial return early.
void AdService::ClearInterstitialAd()
{
    _s.Sdk->DestroyInterstitialAd(std::string(ADSLOT_INTERSTITIAL));
    _interstitialAdLoaded = false;
    _interstitialAdLoadFailCount = 0;
    if (_s.Sdk->IsInitialized() && !_s.Sdk->IsPaused())
        RequestInterstitial();
}

void AdService::OnInterstitialAdDisplayed(const AdCallback& ad)
{
    if (ad.Slot != ADSLOT_INTERSTITIAL)
        return;
    LogI("OnInterstitialAdDisplayed", "Ad displayed at surface " + ad.Surface);
    TrackInterstitial("ad_start", _interstitialType.value_or(""));
    _s.Trackers.RemoteInfo("Interstitial Ad Displayed", {{"adSlot", ad.Slot},
                                                         {"placement", _interstitialType.value_or("")},
                                                         {"requestId", _interstitialLoadId},
                                                         {"mediationName", _currentInterstitialMediation}});
    _s.Trackers.TrackImpressionEvent("interstitial_impression");
}

void AdService::OnInterstitialAdDismissed(const AdCallback& ad)
{
    if (ad.Slot != ADSLOT_INTERSTITIAL)
        return;
    LogI("OnInterstitialAdDismissed", "Ad dismissed at surface " + ad.Surface);
    // The surface only decides whether a completed watch is tracked. The close callback and the
    // reload below happen for whatever surface the slot reports.
    if (ad.Surface == DefaultSurfaceName) {
        TrackInterstitial("ad_watch_complete", _interstitialType.value_or(""));
        _s.Trackers.RemoteInfo("Interstitial Ad Dismissed", {{"adSlot", ad.Slot},
                                                             {"placement", _interstitialType.value_or("")},
                                                             {"requestId", _interstitialLoadId},
                                                             {"mediationName", _currentInterstitialMediation},
                                                             {"surface", ad.Surface}});
    }
    // Moved out before the call, so it runs at most once and a callback stored while it runs is
    // not wiped.
    if (auto closed = std::exchange(_onInterstitialAdClosed, {}))
        closed();
    // Comes after the tracking above, since a new request replaces the load id and clears the
    // mediation name that those events need.
    ClearInterstitialAd();
}

void AdService::OnInterstitialAdFailedToDisplay(const AdCallback& ad)
{
    if (ad.Slot != ADSLOT_INTERSTITIAL)
        return;
    LogI("OnInterstitialAdFailedToDisplay", "Ad failed to display at surface " + ad.Surface);
    _s.Trackers.RemoteError("Interstitial Ad Failed to Display", {{"adSlot", ad.Slot},
                                                                  {"placement", _interstitialType.value_or("")},
                                                                  {"requestId", _interstitialLoadId},
                                                                  {"mediationName", _currentInterstitialMediation}});
    // A failed show still counts as closed for the caller, so whatever waits on the ad goes on.
    if (auto closed = std::exchange(_onInterstitialAdClosed, {}))
        closed();
    ClearInterstitialAd();
}

// Sorts an impression by slot: a slot in the rewarded map goes to its object and a remote log
// entry, the interstitial slot to revenue and analytics, and other slots are ignored.
void AdService::HandleDidTrackImpressionData(const Corvane::Ads::AdImpressionData& data)
{
    const auto& impression = data.GetAdImpressionDetails();
    const auto& revenue = data.GetAdRevenueDetails();
    // A malformed callback gives neither record.
    if (!impression || !revenue) {
        LogE("HandleDidTrackImpressionData", "an impression without its impression or revenue details is ignored");
        return;
    }
    const std::string slot = impression->slotName.value_or("");
    const std::string network = impression->network.value_or("");
    const std::string providerId = impression->providerId.value_or("");
    const std::string currency = revenue->currencyType.value_or("");
    const std::string revenueText = RevenueText(revenue->revenue);
    if (const auto found = RewardedAds().find(slot); found != RewardedAds().end()) {
        // A copy of the pointer keeps the object alive through its handler and the CurrentPlace
        // read after it.
        const std::shared_ptr<RewardedAdObject> object = found->second;
        object->HandleDidTrackImpressionData(data);
        _s.Trackers.RemoteInfo("Rewarded Ad Impression",
                               {{"adType", "rewarded"},
                                {"adSlot", slot},
                                {"placement", std::string(GetTrackingClassName(object->CurrentPlace()))},
                                {"providerId", providerId},
                                {"mediationName", network},
                                {"currencyCode", currency},
                                {"revenue", revenueText}});
        return;
    }
    if (slot != ADSLOT_INTERSTITIAL)
        return;
    // From here on the interstitial events and logs carry this network, until the next request
    // clears it.
    _currentInterstitialMediation = network;
    _s.Trackers.TrackRevenue("interstitial", network, slot, revenue->revenue, currency);
    AnalyticsEvent event;
    event.Kingdom = "interstitial";
    event.Phylum = "ad_watch_details";
    // Class holds the slot here, while TrackInterstitial puts the placement there.
    event.Class = slot;
    // With currency "USD" and a revenue text of "0.01" this gives "USD:-1:0.01".
    event.Family = currency + ":-1:" + revenueText;
    // With provider "p1" and network "n1" this gives "p1:n1:game_end". A missing provider or
    // network leaves its part empty but keeps the colons.
    event.Genus = providerId + ":" + network + ":game_end";
    event.Value = _mediationIndicatorValue;
    event.Attribute = _interstitialLoadId;
    _s.Trackers.TrackAdEvent(std::move(event));
    _s.Trackers.RemoteInfo("Interstitial Ad Impression", {{"adType", "interstitial"},
                                                          {"adSlot", slot},
                                                          {"placement", "game_end"},
                                                          {"providerId", providerId},
                                                          {"mediationName", network},
                                                          {"currencyCode", currency},
                                                          {"revenue", revenueText}});
}

void AdService::Dispose()
{
    // The destructor calls this again after an explicit Dispose; the flag makes the second call do
    // nothing. It is set first, so steps waiting in After also stop.
    if (std::exchange(_disposed, true))
        return;
    // Handlers go before the SDK is disposed, so events raised during its shutdown do not reach
    // this service. The prestitial, which was given the SDK, is also disposed before it.
    UnsubscribeEvents();
    _applicationPause.Clear();
    if (_prestitialAdManager)
        std::exchange(_prestitialAdManager, nullptr)->Dispose();
    if (_s.Sdk && _s.Sdk->Exists())
        _s.Sdk->Dispose();
    // Releases those waiting on StartUpEnded when the service goes away in the middle of a start;
    // after a finished start it changes nothing.
    if (_startUp)
        _startUp->TrySetResult();
}

} // namespace Quadrel::Core
