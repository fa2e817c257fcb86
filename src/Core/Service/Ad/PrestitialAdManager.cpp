/*
 * Takes one prestitial slot from load request to removal, driven by the SDK's events. The
 * constructor subscribes and then requests the ad; the loaded answer sets the flag that showing
 * depends on, and a failure or a dismissal ends in ClearPrestitialAd, which bars further requests.
 * Each handler ignores callbacks for other slots. The SDK has to be initialized before
 * construction, since otherwise nothing is subscribed.
 */
#include "Core/Service/Ad/PrestitialAdManager.h"

#include "Runtime/Format.h"

namespace Quadrel::Core {

PrestitialAdManager::PrestitialAdManager(std::string adSlot, std::shared_ptr<IAdsSdk> sdk,
                                         std::shared_ptr<IGameLogger> logger, bool canShowOnAdLoaded) :
    _adSlot(std::move(adSlot)), _sdk(std::move(sdk)), _logger(std::move(logger)), _canShowOnAdLoaded(canShowOnAdLoaded),
    _shouldPrecachePrestitialAds(ConsentManagementHelper::Instance().ShouldPrecachePrestitialAds())
{
    if (!_sdk || !_sdk->IsInitialized()) {
        Info("PrestitialAdManager.PrestitialAdManager msg=No prestitial ads will be precached since _zuvaManager is "
             "not initialized");
        return;
    }
    // Subscribing comes before the request below, so that an answer given at once is still heard.
    _sdkEvents.Add(_sdk->OnPrestitialAdLoaded, this, [this](const AdCallback& ad) { OnLoaded(ad); });
    _sdkEvents.Add(_sdk->OnPrestitialAdFailedToLoad, this, [this](const AdCallback& ad) { OnFailedToLoad(ad); });
    _sdkEvents.Add(_sdk->OnPrestitialAdFailedToDisplay, this, [this](const AdCallback& ad) { OnFailedToDisplay(ad); });
    _sdkEvents.Add(_sdk->OnPrestitialAdDisplayed, this, [this](const AdCallback& ad) { OnDisplayed(ad); });
    _sdkEvents.Add(_sdk->OnPrestitialAdDismissed, this, [this](const AdCallback& ad) { OnDismissed(ad); });
    PrecachePrestitialAd();
}

PrestitialAdManager::~PrestitialAdManager()
{
    Dispose();
}

void PrestitialAdManager::Info(const std::string& message) const
{
    if (_logger)
        _logger->Info(message);
}

bool PrestitialAdManager::IsUsable() const
{
    // A paused SDK counts as unusable, so requests, queries and shows all stop during a pause.
    return _sdk && _sdk->Exists() && _sdk->IsInitialized() && !_sdk->IsPaused();
}

void PrestitialAdManager::PrecachePrestitialAd()
{
    if (!_shouldPrecachePrestitialAds) {
        Info(Format("method=PrecachePrestitialAd msg=_shouldPrecachePrestitialAds={0}. No prestitial ad will be "
                    "precached.",
                    _shouldPrecachePrestitialAds));
        return;
    }
    if (IsUsable())
        _sdk->PrecachePrestitialAd(_adSlot);
}

bool PrestitialAdManager::DoesPrestitialAdExist() const
{
    return IsUsable() && _sdk->IsPrestitialAdExists(_adSlot);
}

bool PrestitialAdManager::IsPrestitialAdAvailable() const
{
    return IsUsable() && _sdk->IsPrestitialAdAvailable(_adSlot);
}

bool PrestitialAdManager::IsAdAvailable() const
{
    // The SDK's own word is not enough: the loaded event must also have arrived, and
    // ClearPrestitialAd takes that flag back.
    return DoesPrestitialAdExist() && _adLoaded && IsPrestitialAdAvailable();
}

void PrestitialAdManager::ShowPrestitialAd()
{
    if (IsAdAvailable()) {
        Info("PrestitialAdManager.ShowPrestitialAd Showing prestitial ad " + _adSlot);
        _sdk->ShowPrestitialAd(_adSlot);
    } else {
        Info("PrestitialAdManager.ShowPrestitialAd Trying to show prestitial " + _adSlot + " but it is not available");
    }
}

void PrestitialAdManager::OnLoaded(const AdCallback& ad)
{
    if (!IsMine(ad))
        return;
    Info("PrestitialAdManager.OnPrestitialAdLoaded Prestitial ad loaded");
    // Set before the callback and the show, because IsAdAvailable requires it. If the callback
    // clears the ad, the show that follows only logs.
    _adLoaded = true;
    if (AdLoadedCallback)
        AdLoadedCallback();
    if (_canShowOnAdLoaded)
        ShowPrestitialAd();
    else
        Info(Format("PrestitialAdManager.OnPrestitialAdLoaded Prestitial ad won't be shown as _canShowOnAdLoaded={0}",
                    _canShowOnAdLoaded));
}

void PrestitialAdManager::OnFailedToLoad(const AdCallback& ad)
{
    if (!IsMine(ad))
        return;
    Info("PrestitialAdManager.OnPrestitialAdFailedToLoad Prestitial ad failed to load");
    ClearPrestitialAd();
    if (AdFailedToLoadCallback)
        AdFailedToLoadCallback();
}

void PrestitialAdManager::OnFailedToDisplay(const AdCallback& ad)
{
    if (!IsMine(ad))
        return;
    Info("PrestitialAdManager.OnPrestitialAdFailedToDisplay Prestitial ad failed to display");
    ClearPrestitialAd();
}

void PrestitialAdManager::OnDisplayed(const AdCallback& ad)
{
    if (IsMine(ad))
        Info("PrestitialAdManager.OnPrestitialAdDisplayed Prestitial ad displayed");
}

void PrestitialAdManager::OnDismissed(const AdCallback& ad)
{
    if (!IsMine(ad))
        return;
    Info("PrestitialAdManager.OnPrestitialAdDismissed Prestitial ad dismissed");
    ClearPrestitialAd();
}

void PrestitialAdManager::ClearPrestitialAd()
{
    _adLoaded = false;
    // With this flag down a later PrecachePrestitialAd logs and returns, so a failed or finished
    // ad is not followed by another.
    _shouldPrecachePrestitialAds = false;
    DestroyPrestitialAd();
}

void PrestitialAdManager::DestroyPrestitialAd()
{
    // Initialization and pause are not checked here, so the slot's ad can be destroyed even while
    // the SDK is paused.
    if (_sdk && _sdk->Exists())
        _sdk->DestroyPrestitialAd(_adSlot);
}

void PrestitialAdManager::Dispose()
{
    // The destructor calls this too; the exchange lets only the first call through. Clearing the
    // subscriptions matters because their handlers capture this object.
    if (std::exchange(_disposedValue, true))
        return;
    DestroyPrestitialAd();
    _sdkEvents.Clear();
}

} // namespace Quadrel::Core
