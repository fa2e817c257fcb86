#pragma once

#include "Packages/CorvaneAds/Model/AdBase.h"
#include "Packages/CorvaneAds/Model/AdEventArgs.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"

namespace Corvane::Ads {

/// What the ads manager keeps per banner slot. Each event names the ad that raised it; the ad is held alive while its
/// event runs, so a listener may destroy it there.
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
