/*
 * Joins the interstitial controller to the rewarded interface, so that one object serves both.
 * Calls that the two have in common are overridden here and forwarded to the interstitial
 * implementation, which holds the load and display state. The Notify overrides carry that flow's
 * outcomes back out as rewarded events, and the Did calls take in what the game tells about its
 * offer.
 */
#pragma once

#include "Packages/CorvaneAds/Managed/Slots/InterstitialController.h"
#include "Packages/CorvaneAds/Model/RewardedAd.h"

namespace Corvane::Ads::Managed {

/// An ad that the player chooses to watch for a reward; its events tell whether the credit was granted.
class RewardedController final : public InterstitialController, public RewardedAd
{
public:
    static constexpr const char* LOG_TAG = "RewardedController";
    static constexpr const char* SHOULD_RETRY_REWARDED_LOAD = "rewardedLoadRetry";

    explicit RewardedController(std::shared_ptr<const FullscreenAdControllerParameters> parameters);

    bool Available() const override { return InterstitialController::Available(); }
    std::optional<Ads::BrandedHudIcon> BrandedHudIcon() const override { return std::nullopt; }
    OptionalText OfferImageUrl() const override { return std::nullopt; }
    const OptionalText& SlotName() const override { return InterstitialController::SlotName(); }
    void Precache() override { InterstitialController::Precache(); }
    // Passing false means the showing is not limited to an ad that is already ready. This
    // declaration also hides the base's two-argument Show for calls made through this type.
    void Show(const OptionalText& surfaceName) override { InterstitialController::Show(surfaceName, false); }
    void DidPrompt(const OptionalText& surfaceName = std::nullopt) override;
    void DidPromptAccept(const OptionalText& surfaceName = std::nullopt) override;
    void DidSurface(const OptionalText& surfaceName = std::nullopt) override;
    void DidSurfaceClick(const OptionalText& surfaceName = std::nullopt) override;
    void DidNotOfferAd() override;

    // Rewarded ads have a retry key of their own, so interstitialLoadRetry has no effect on them;
    // unset means no retry.
    bool GetShouldRetryLoad() const override { return GetConfig<bool>(SHOULD_RETRY_REWARDED_LOAD, false); }

protected:
    void Dispose(bool disposing) override { InterstitialController::Dispose(disposing); }
    bool ShouldShowAd() override { return true; }

    void NotifyLoadedAdEvent() override;
    void NotifyFailedToLoadAdEvent() override;
    void NotifyDisplayedAdEvent() override;
    void NotifyFailedToDisplayAdEvent() override;
    void NotifyDismissedAdEvent() override;
    void NotifyClickedAdEvent() override;

private:
    RewardedAdEventArgs CreateRewardedAdEventArgs() const;
    // The arguments are built only if the event has listeners.
    void Raise(Event<RewardedAd&, const RewardedAdEventArgs&>& event);
    void Funnel(const char* operation, const OptionalText& surfaceName,
                void (IReportService::*report)(const LineItem*, const std::string&));
};

} // namespace Corvane::Ads::Managed
