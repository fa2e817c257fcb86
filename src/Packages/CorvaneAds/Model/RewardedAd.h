#pragma once

#include "Packages/CorvaneAds/Model/AdBase.h"
#include "Packages/CorvaneAds/Model/AdEventArgs.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Runtime/Event.h"

#include <optional>

namespace Corvane::Ads {

/// Watched by choice for a reward; the funnel reports tell the SDK how the game offered it.
/// Each event names the ad that raised it; the ad is held alive while its event runs, so a listener may destroy it
/// there.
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

} // namespace Corvane::Ads
