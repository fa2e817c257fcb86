#pragma once

#include "Core/Service/Ad/ConsentManagementHelper.h"
#include "Core/Service/Ad/IAdsSdk.h"
#include "Core/Service/Ad/IGameLogger.h"
#include "Runtime/Subscriptions.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

/// Loads the prestitial once after the ads SDK has started and shows it the moment it has loaded; whatever the
/// outcome, none is asked for again in that run.
class PrestitialAdManager final : public Object
{
public:
    PrestitialAdManager(std::string adSlot, std::shared_ptr<IAdsSdk> sdk, std::shared_ptr<IGameLogger> logger,
                        bool canShowOnAdLoaded);
    ~PrestitialAdManager() override;

    void PrecachePrestitialAd();
    bool IsAdAvailable() const;
    bool DoesPrestitialAdExist() const;
    bool IsPrestitialAdAvailable() const;
    void ShowPrestitialAd();
    void ClearPrestitialAd();
    void DestroyPrestitialAd();
    /// Destroys the prestitial and stops listening, once.
    void Dispose();

    std::function<void()> AdLoadedCallback;
    std::function<void()> AdFailedToLoadCallback;

private:
    bool IsUsable() const;
    void Info(const std::string& message) const;
    void OnLoaded(const AdCallback& ad);
    void OnFailedToLoad(const AdCallback& ad);
    void OnFailedToDisplay(const AdCallback& ad);
    void OnDisplayed(const AdCallback& ad);
    void OnDismissed(const AdCallback& ad);
    bool IsMine(const AdCallback& ad) const { return ad.Slot == _adSlot; }

    std::string _adSlot;
    std::shared_ptr<IAdsSdk> _sdk;
    std::shared_ptr<IGameLogger> _logger;
    bool _adLoaded = false;
    bool _canShowOnAdLoaded = false;
    bool _shouldPrecachePrestitialAds = false;
    /// The SDK's prestitial answers, heard until the disposal.
    Subscriptions _sdkEvents;
    bool _disposedValue = false;
};

} // namespace Quadrel::Core
