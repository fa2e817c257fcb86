#pragma once

#include "Packages/CorvaneAds/Context/SdkReports.h"
#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Context/ZuvaContext.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// One ad callback of the SDK as the game reads it: the slot it concerns, the surface it was shown on, and for a
/// rewarded dismissal whether the player earned the credit.
struct AdCallback
{
    std::string Slot;
    std::string Surface;
    bool DidReceiveCredit = false;
};

/// The game's side of the ads package: the calls the ad service makes of the one ads manager of the process and the
/// notifications it listens to, by slot. Everything happens on the main thread; answers come in later frames.
class IAdsSdk : public virtual Object
{
public:
    using SdkKind = Corvane::Ads::ZuvaConstants::SDK;
    /// Each service's consent flag by its key.
    using Consents = std::map<std::string, bool>;

    /// Makes the manager once per process, out of development mode and on the production environment.
    virtual void Create() = 0;
    virtual bool Exists() const = 0;
    virtual bool IsInitialized() const = 0;
    /// True also while no runner exists.
    virtual bool IsPaused() const = 0;
    virtual void InitializeSDKWithZuvaContext(int clientId, const std::string& appId,
                                              std::shared_ptr<Corvane::Ads::ZuvaContext> context,
                                              const std::string& appVersion) = 0;
    virtual void SetUserAuthInfo(const std::string& snId, const std::string& vyid, const std::string& token) = 0;
    virtual void Dispose() = 0;

    virtual bool CmpEnabled() const = 0;
    virtual std::optional<Corvane::Ads::CorvaneTapjoyConsent> TapjoyConsent() const = 0;
    virtual void ShowConsentSettingsDialog(bool showCloseButton,
                                           std::function<void(const std::optional<std::string>&)> onDismissed) = 0;

    virtual void PrecacheInterstitialAd(const std::string& slot) = 0;
    virtual void ShowInterstitialAd(const std::string& slot, const std::string& surface) = 0;
    virtual bool IsInterstitialAdExists(const std::string& slot) const = 0;
    virtual bool IsInterstitialAdAvailable(const std::string& slot) const = 0;
    virtual void DestroyInterstitialAd(const std::string& slot) = 0;

    virtual void PrecacheRewardedAd(const std::string& slot) = 0;
    virtual void ShowRewardedAd(const std::string& slot, const std::string& surface) = 0;
    virtual bool IsRewardedAdAvailable(const std::string& slot) const = 0;
    virtual void DestroyRewardedAd(const std::string& slot) = 0;
    virtual void DidPromptRewardedAd(const std::string& slot, const std::string& surface) = 0;
    virtual void DidSurfaceRewardedAd(const std::string& slot, const std::string& surface) = 0;

    virtual void PrecachePrestitialAd(const std::string& slot) = 0;
    virtual void ShowPrestitialAd(const std::string& slot) = 0;
    virtual bool IsPrestitialAdExists(const std::string& slot) const = 0;
    virtual bool IsPrestitialAdAvailable(const std::string& slot) const = 0;
    virtual void DestroyPrestitialAd(const std::string& slot) = 0;

    /// Once per start, when it has ended; `IsInitialized` tells how.
    Event<SdkKind, const std::string&> OnSDKInitialized;
    /// When consent management finished or the player changed a choice; absent when nothing is known.
    Event<const std::optional<Consents>&> OnConsentChanged;
    Event<const Corvane::Ads::AdImpressionData&> OnDidTrackImpressionData;

    Event<const AdCallback&> OnInterstitialAdLoaded;
    Event<const AdCallback&> OnInterstitialAdFailedToLoad;
    Event<const AdCallback&> OnInterstitialAdDisplayed;
    Event<const AdCallback&> OnInterstitialAdFailedToDisplay;
    Event<const AdCallback&> OnInterstitialAdDismissed;
    Event<const AdCallback&> OnInterstitialAdClicked;
    Event<const AdCallback&> OnInterstitialAdSkipped;

    Event<const AdCallback&> OnRewardedAdLoaded;
    Event<const AdCallback&> OnRewardedAdFailedToLoad;
    Event<const AdCallback&> OnRewardedAdDisplayed;
    Event<const AdCallback&> OnRewardedAdFailedToDisplay;
    Event<const AdCallback&> OnRewardedAdDismissedWithResult;
    Event<const AdCallback&> OnRewardedAdClicked;

    Event<const AdCallback&> OnPrestitialAdLoaded;
    Event<const AdCallback&> OnPrestitialAdFailedToLoad;
    Event<const AdCallback&> OnPrestitialAdDisplayed;
    Event<const AdCallback&> OnPrestitialAdFailedToDisplay;
    Event<const AdCallback&> OnPrestitialAdDismissed;
};

} // namespace Quadrel::Core
