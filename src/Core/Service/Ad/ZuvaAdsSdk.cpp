/*
 * Adapts the ads package's ZuvaManager to the interface that the ad services use. Create builds
 * the manager, and Subscribe turns its events into this class's own, with ad objects reduced to
 * plain AdCallback values. Calls go the other way unchanged, guarded for a missing manager:
 * commands are dropped and queries give a fixed answer. Create therefore has to come before
 * initialization, user data and ad requests, as nothing is stored for later. InstallConsent stands
 * apart and touches no manager.
 */
#include "Core/Service/Ad/ZuvaAdsSdk.h"

#include "Core/Logging/Logger.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/InterstitialAd.h"
#include "Packages/CorvaneAds/Model/PrestitialAd.h"
#include "Packages/CorvaneAds/Model/RewardedAd.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Packages/CorvaneAds/Runner/NativeConsentChannel.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Platform/Host/Services.h"

namespace Quadrel::Core {

using Corvane::Ads::ZuvaManager;

namespace {

// Missing texts become empty strings, so receivers can compare slots without testing for an absent
// value.
AdCallback CallbackOf(const Corvane::Ads::OptionalText& slot, const Corvane::Ads::OptionalText& surface = std::nullopt,
                      bool credit = false)
{
    return AdCallback{.Slot = slot.value_or(""), .Surface = surface.value_or(""), .DidReceiveCredit = credit};
}

} // namespace

void ZuvaAdsSdk::InstallConsent(const ConsentSetup& setup)
{
    using namespace Corvane::Ads;
    const auto platform = Platform::Find<IConsentPlatform>();
    // Without a platform neither the environment nor the endpoint is set, and the caller learns of
    // it only through the log.
    if (!platform) {
        Logger::Warn("[ZuvaAdsSdk] no consent platform on this host: consent management stays off");
        return;
    }
    ConsentManager::InstallEnvironment(
        {platform, std::make_shared<NativeConsentChannel>(), std::make_shared<Corvane::Core::InMemoryPreferences>()});
    ConsentManagementUtils::SetEndpoint({setup.Http, setup.Host, setup.Production, setup.ClientId});
}

ZuvaAdsSdk::~ZuvaAdsSdk() = default;

void ZuvaAdsSdk::Create()
{
    // A repeated call keeps the first manager and its subscriptions.
    if (_manager)
        return;
    _manager = ZuvaManager::Create();
    _manager->SetDevelopmentModeEnabled(false);
    _manager->SetEnvironment(Corvane::Ads::ZuvaConstants::QELEnvironment::production);
    // Done here, before a caller can start the SDK through this class, so that the initialization
    // event is not missed.
    Subscribe();
}

void ZuvaAdsSdk::Subscribe()
{
    using namespace Corvane::Ads;
    // Create calls this right after setting the manager, which must not be null here.
    ZuvaManager& manager = *_manager;
    _managerEvents.Add(manager.OnSDKInitialized, this, [this](ZuvaConstants::SDK sdk, const std::string& message) {
        OnSDKInitialized.Raise(sdk, message);
    });
    // An absent status is passed on as absent and not as default consents, so receivers can tell
    // the two apart.
    _managerEvents.Add(manager.OnConsentChanged, this, [this](const std::optional<ConsentManagementStatus>& status) {
        OnConsentChanged.Raise(status ? std::optional<Consents>(status->Consents()) : std::nullopt);
    });
    // Sent on for every slot; the receiver picks its own, as RewardedAdObject does by slot name.
    _managerEvents.Add(manager.OnDidTrackImpressionData, this,
                       [this](const AdImpressionData& data) { OnDidTrackImpressionData.Raise(data); });

    // The returned lambda refers to the member event itself, not to the parameter, so it stays
    // valid after this helper returns, but not beyond this object's life.
    const auto interstitial = [](Event<const AdCallback&>& target) {
        return [&target](InterstitialAd& ad, const AdEventArgs& args) {
            target.Raise(CallbackOf(ad.SlotName(), args.SurfaceName));
        };
    };
    _managerEvents.Add(manager.OnInterstitialAdLoaded, this, interstitial(OnInterstitialAdLoaded));
    _managerEvents.Add(manager.OnInterstitialAdDismissed, this, interstitial(OnInterstitialAdDismissed));
    _managerEvents.Add(manager.OnInterstitialAdDisplayed, this, interstitial(OnInterstitialAdDisplayed));
    _managerEvents.Add(manager.OnInterstitialAdFailedToDisplay, this, interstitial(OnInterstitialAdFailedToDisplay));
    _managerEvents.Add(manager.OnInterstitialAdClicked, this, interstitial(OnInterstitialAdClicked));
    // This event and the skipped one come with the ad alone, so their callbacks carry an empty
    // surface.
    _managerEvents.Add(manager.OnInterstitialAdFailedToLoad, this,
                       [this](InterstitialAd& ad) { OnInterstitialAdFailedToLoad.Raise(CallbackOf(ad.SlotName())); });
    _managerEvents.Add(manager.OnInterstitialAdSkipped, this,
                       [this](InterstitialAd& ad) { OnInterstitialAdSkipped.Raise(CallbackOf(ad.SlotName())); });

    // Credit is read for each rewarded event, but RewardedAdObject acts on it only at dismissal.
    const auto rewarded = [](Event<const AdCallback&>& target) {
        return [&target](RewardedAd& ad, const RewardedAdEventArgs& args) {
            target.Raise(CallbackOf(ad.SlotName(), args.SurfaceName, args.DidReceiveCredit()));
        };
    };
    _managerEvents.Add(manager.OnRewardedAdLoaded, this, rewarded(OnRewardedAdLoaded));
    _managerEvents.Add(manager.OnRewardedAdDisplayed, this, rewarded(OnRewardedAdDisplayed));
    _managerEvents.Add(manager.OnRewardedAdFailedToDisplay, this, rewarded(OnRewardedAdFailedToDisplay));
    _managerEvents.Add(manager.OnRewardedAdFailedToLoad, this, rewarded(OnRewardedAdFailedToLoad));
    _managerEvents.Add(manager.OnRewardedAdDismissedWithResult, this, rewarded(OnRewardedAdDismissedWithResult));
    _managerEvents.Add(manager.OnRewardedAdClicked, this, rewarded(OnRewardedAdClicked));

    // Prestitial events bring nothing but the ad, so the surface is empty and the credit false.
    const auto prestitial = [](Event<const AdCallback&>& target) {
        return [&target](PrestitialAd& ad) { target.Raise(CallbackOf(ad.SlotName())); };
    };
    _managerEvents.Add(manager.OnPrestitialAdLoaded, this, prestitial(OnPrestitialAdLoaded));
    _managerEvents.Add(manager.OnPrestitialAdFailedToLoad, this, prestitial(OnPrestitialAdFailedToLoad));
    _managerEvents.Add(manager.OnPrestitialAdDisplayed, this, prestitial(OnPrestitialAdDisplayed));
    _managerEvents.Add(manager.OnPrestitialAdFailedToDisplay, this, prestitial(OnPrestitialAdFailedToDisplay));
    _managerEvents.Add(manager.OnPrestitialAdDismissed, this, prestitial(OnPrestitialAdDismissed));
}

bool ZuvaAdsSdk::IsInitialized() const
{
    return _manager && _manager->IsInitialized();
}

bool ZuvaAdsSdk::IsPaused() const
{
    // With no manager the answer is true, while the other yes-or-no queries answer false. Code
    // that asks only about the pause thus still holds back.
    return !_manager || _manager->IsPaused();
}

void ZuvaAdsSdk::InitializeSDKWithZuvaContext(int clientId, const std::string& appId,
                                              std::shared_ptr<Corvane::Ads::ZuvaContext> context,
                                              const std::string& appVersion)
{
    // The call is lost when Create has not run; nothing here repeats it later.
    if (_manager)
        _manager->InitializeSDKWithZuvaContext(clientId, appId, std::move(context), appVersion);
}

void ZuvaAdsSdk::SetUserAuthInfo(const std::string& snId, const std::string& vyid, const std::string& token)
{
    if (_manager)
        _manager->SetUserAuthInfo(snId, vyid, token);
}

void ZuvaAdsSdk::Dispose()
{
    // Subscriptions go first, so nothing the manager raises during its disposal is passed on. The
    // pointer stays set, so a later Create returns early.
    _managerEvents.Clear();
    if (_manager)
        _manager->Dispose();
}

bool ZuvaAdsSdk::CmpEnabled() const
{
    return _manager && _manager->CmpEnabled();
}

std::optional<Corvane::Ads::CorvaneTapjoyConsent> ZuvaAdsSdk::TapjoyConsent() const
{
    return _manager ? _manager->TapjoyConsent() : std::nullopt;
}

void ZuvaAdsSdk::ShowConsentSettingsDialog(bool showCloseButton,
                                           std::function<void(const std::optional<std::string>&)> onDismissed)
{
    // Without a manager onDismissed is not called, so a caller must not depend on hearing back.
    if (_manager)
        _manager->ShowConsentSettingsDialog(showCloseButton, std::move(onDismissed));
}

void ZuvaAdsSdk::PrecacheInterstitialAd(const std::string& slot)
{
    if (_manager)
        _manager->PrecacheInterstitialAd(slot);
}

void ZuvaAdsSdk::ShowInterstitialAd(const std::string& slot, const std::string& surface)
{
    if (_manager)
        _manager->ShowInterstitialAd(slot, surface);
}

bool ZuvaAdsSdk::IsInterstitialAdExists(const std::string& slot) const
{
    return _manager && _manager->IsInterstitialAdExists(slot);
}

bool ZuvaAdsSdk::IsInterstitialAdAvailable(const std::string& slot) const
{
    return _manager && _manager->IsInterstitialAdAvailable(slot);
}

void ZuvaAdsSdk::DestroyInterstitialAd(const std::string& slot)
{
    if (_manager)
        _manager->DestroyInterstitialAd(slot);
}

void ZuvaAdsSdk::PrecacheRewardedAd(const std::string& slot)
{
    if (_manager)
        _manager->PrecacheRewardedAd(slot);
}

void ZuvaAdsSdk::ShowRewardedAd(const std::string& slot, const std::string& surface)
{
    if (_manager)
        _manager->ShowRewardedAd(slot, surface);
}

bool ZuvaAdsSdk::IsRewardedAdAvailable(const std::string& slot) const
{
    // RewardedAdObject asks this before a show and on resume, where false makes it load again
    // unless a load or show is running.
    return _manager && _manager->IsRewardedAdAvailable(slot);
}

void ZuvaAdsSdk::DestroyRewardedAd(const std::string& slot)
{
    // RewardedAdObject calls this after failed loads too, so the slot may hold no loaded ad at
    // this point.
    if (_manager)
        _manager->DestroyRewardedAd(slot);
}

void ZuvaAdsSdk::DidPromptRewardedAd(const std::string& slot, const std::string& surface)
{
    if (_manager)
        _manager->DidPromptRewardedAd(slot, surface);
}

void ZuvaAdsSdk::DidSurfaceRewardedAd(const std::string& slot, const std::string& surface)
{
    if (_manager)
        _manager->DidSurfaceRewardedAd(slot, surface);
}

void ZuvaAdsSdk::PrecachePrestitialAd(const std::string& slot)
{
    if (_manager)
        _manager->PrecachePrestitialAd(slot);
}

void ZuvaAdsSdk::ShowPrestitialAd(const std::string& slot)
{
    if (_manager)
        _manager->ShowPrestitialAd(slot);
}

bool ZuvaAdsSdk::IsPrestitialAdExists(const std::string& slot) const
{
    // PrestitialAdManager wants both this and IsPrestitialAdAvailable to be true before it shows
    // the ad.
    return _manager && _manager->IsPrestitialAdExists(slot);
}

bool ZuvaAdsSdk::IsPrestitialAdAvailable(const std::string& slot) const
{
    return _manager && _manager->IsPrestitialAdAvailable(slot);
}

void ZuvaAdsSdk::DestroyPrestitialAd(const std::string& slot)
{
    // PrestitialAdManager calls this on disposal even when it never requested an ad.
    if (_manager)
        _manager->DestroyPrestitialAd(slot);
}

} // namespace Quadrel::Core
