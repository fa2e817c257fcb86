#pragma once

#include "Packages/CorvaneAds/Model/AdEventArgs.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <optional>

// What the ads manager keeps per slot, one interface per format. Each event names the ad that raised it; the ad is
// held alive while its event runs, so a listener may destroy it there.

namespace Corvane::Ads {

/// The disposal every native ad object shares: `Dispose` destroys the SDK peer once and unregisters the ad; an ad
/// dropped without it logs its class's leak warning and leaves the peer alone.
class AdBase : public IDisposable
{
public:
    void Dispose() final { Dispose(true); }
    bool IsDisposed() const { return _disposed; }

protected:
    /// Acts once; later calls do nothing.
    virtual void Dispose(bool disposing) = 0;

    bool _disposed = false;
};

class InterstitialAd : public AdBase
{
public:
    virtual bool Available() const = 0;
    virtual const OptionalText& SlotName() const = 0;
    virtual void Precache() = 0;
    virtual void Show(const OptionalText& surfaceName) = 0;
    virtual std::optional<Ads::BrandedHudIcon> BrandedHudIcon() const = 0;
    virtual OptionalText OfferImageUrl() const = 0;

    Event<InterstitialAd&, const AdEventArgs&> AdLoaded;
    Event<InterstitialAd&> AdFailedToLoad;
    Event<InterstitialAd&, const AdEventArgs&> AdDisplayed;
    Event<InterstitialAd&, const AdEventArgs&> AdClicked;
    Event<InterstitialAd&, const AdEventArgs&> AdFailedToDisplay;
    Event<InterstitialAd&, const AdEventArgs&> AdFailedMemoryThreshold;
    Event<InterstitialAd&, const AdEventArgs&> AdDismissed;
    Event<InterstitialAd&> AdSkipped;
};

/// Shown without a surface, and only once one is ready.
class PrestitialAd : public AdBase
{
public:
    virtual bool Available() const = 0;
    virtual const OptionalText& SlotName() const = 0;
    virtual void Precache() = 0;
    virtual void Show() = 0;

    Event<PrestitialAd&> AdLoaded;
    Event<PrestitialAd&> AdDisplayed;
    Event<PrestitialAd&> AdDismissed;
    Event<PrestitialAd&> AdSkipped;
    Event<PrestitialAd&> AdFailedToLoad;
    Event<PrestitialAd&> AdClicked;
    Event<PrestitialAd&> AdFailedToDisplay;
    Event<PrestitialAd&, const AdEventArgs&> AdFailedMemoryThreshold;
};

/// Watched by choice for a reward; the funnel reports tell the SDK how the game offered it.
class RewardedAd : public AdBase
{
public:
    virtual bool Available() const = 0;
    virtual std::optional<Ads::BrandedHudIcon> BrandedHudIcon() const = 0;
    virtual OptionalText OfferImageUrl() const = 0;
    virtual const OptionalText& SlotName() const = 0;

    Event<RewardedAd&, const RewardedAdEventArgs&> AdLoaded;
    Event<RewardedAd&, const RewardedAdEventArgs&> AdFailedToLoad;
    Event<RewardedAd&, const RewardedAdEventArgs&> AdDisplayed;
    Event<RewardedAd&, const RewardedAdEventArgs&> AdClicked;
    Event<RewardedAd&, const RewardedAdEventArgs&> AdFailedToDisplay;
    Event<RewardedAd&, const RewardedAdEventArgs&> AdFailedMemoryThreshold;
    Event<RewardedAd&, const RewardedAdEventArgs&> AdDismissedWithResult;

    virtual void Precache() = 0;
    virtual void Show(const OptionalText& surfaceName) = 0;
    virtual void DidPrompt(const OptionalText& surfaceName = std::nullopt) = 0;
    virtual void DidPromptAccept(const OptionalText& surfaceName = std::nullopt) = 0;
    virtual void DidSurface(const OptionalText& surfaceName = std::nullopt) = 0;
    virtual void DidSurfaceClick(const OptionalText& surfaceName = std::nullopt) = 0;
    virtual void DidNotOfferAd() = 0;
};

class BannerAd : public AdBase
{
public:
    virtual const OptionalText& SlotName() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<BannerAd&, const AdEventArgs&> AdLoaded;
    Event<BannerAd&, const AdEventArgs&> AdDisplayed;
    Event<BannerAd&, const AdEventArgs&> AdClicked;
    Event<BannerAd&, const AdEventArgs&> AdFailedToDisplay;
    Event<BannerAd&, const AdEventArgs&> AdFailedMemoryThreshold;
};

} // namespace Corvane::Ads
