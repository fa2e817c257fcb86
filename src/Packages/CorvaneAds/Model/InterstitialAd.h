#pragma once

#include "Packages/CorvaneAds/Model/AdBase.h"
#include "Packages/CorvaneAds/Model/AdEventArgs.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"

#include <optional>

namespace Corvane::Ads {

/// What the ads manager keeps per interstitial slot. Each event names the ad that raised it; the ad is held alive
/// while its event runs, so a listener may destroy it there.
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

} // namespace Corvane::Ads
