#pragma once

#include "Packages/CorvaneAds/Model/AdBase.h"
#include "Packages/CorvaneAds/Model/AdEventArgs.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"

namespace Corvane::Ads {

/// Shown without a surface, and only once one is ready.
/// Each event names the ad that raised it; the ad is held alive while its event runs, so a listener may destroy it
/// there.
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

} // namespace Corvane::Ads
