/*
 * Declares the rotating banner slot, which is both the BannerAd that callers hold and the receiver
 * of its adapter's callbacks. Show and Hide only forward to the private StartShowing and
 * StopShowing. Three timers drive it from within: one for the creative load time-out, one for the
 * rotation and one for a delayed load. The ad loaded ahead has its own slot and adapter fields,
 * and the rotation timer is shared by IsRotating, StopRotation and the resize callback.
 */
#pragma once

#include "Packages/CorvaneAds/Formats/AdSize.h"
#include "Packages/CorvaneAds/Formats/BannerPosition.h"
#include "Packages/CorvaneAds/Managed/Slots/AdControllerParameters.h"
#include "Packages/CorvaneAds/Managed/Slots/AdSlotControllerBase.h"
#include "Packages/CorvaneAds/Managed/Slots/SlotTimer.h"
#include "Packages/CorvaneAds/Model/AdBase.h"
#include "Packages/CorvaneAds/Model/BannerAd.h"

#include <optional>

namespace Corvane::Ads::Managed {

struct BannerAdControllerParameters : AdControllerParameters
{
    /// The default banner size when absent.
    std::optional<Ads::AdSize> AdSize;
    std::optional<std::int32_t> X;
    std::optional<std::int32_t> Y;
    // The member hides the type of the same name inside this struct, so the type has to be written
    // with `Ads::`.
    Ads::BannerPosition BannerPosition = Ads::BannerPosition::Bottom;
    bool UseSafeAreaOnly = false;
};

/// Keeps one banner slot on screen and rotates it: while shown it presents an ad, preloads the next one from a fresh
/// selectAds answer and swaps it in at each rotation, until the line item's rotation cap or until hidden.
/// The anchor's member name, as the log lines give it.
std::string_view BannerPositionName(Ads::BannerPosition position);

class BannerController final : public BannerAd, public AdSlotControllerBase
{
public:
    /// Starts the first load at once, so that the first banner is ready before it is shown.
    explicit BannerController(std::shared_ptr<const BannerAdControllerParameters> parameters);
    ~BannerController() override;

    using AdBase::Dispose;

    // The reference points into the controller, so a caller that outlives the controller has to
    // copy the text.
    const OptionalText& SlotName() const override { return _slotName; }
    void Show() override { StartShowing(); }
    void Hide() override { StopShowing(); }
    void LoadAd();

    /// Raised with the surface name whenever a load ends without an ad.
    Event<const AdEventArgs&> AdFailedToLoad;

    std::int32_t Width() const { return _width; }
    std::int32_t Height() const { return _height; }
    std::int32_t RotationInterval() const { return _rotationInterval; }
    // Answers from the timer and not from the `_isRotating` flag, so a banner whose timer was
    // cancelled by OnAdResized counts as not rotating.
    bool IsRotating() const { return _rotationDelayRunnable.Armed(); }

    // Nothing is kept by these getters: each call asks GetConfig again with its key and default,
    // so two calls during one load need not agree.
    std::int32_t GetMaxBannerLineItems() const { return GetConfig<std::int32_t>("maxBannerLineItems", 5); }
    std::int32_t GetLoadTimeoutSeconds() const { return GetConfig<std::int32_t>("loadTimeoutSeconds", 60); }
    bool GetShouldRetryLoad() const { return GetConfig<bool>("bannerLoadRetry", false); }
    std::int32_t GetProviderTimeout() const { return GetConfig<std::int32_t>("providerTimeout", 10); }
    std::int32_t GetLoadRetryDurationSeconds() const { return GetConfig<std::int32_t>("loadRetryDurationSeconds", 1); }
    float GetLoadRetryBackoffExponent() const { return GetConfig<float>("loadRetryBackoffExponent", 2.0F); }
    std::int32_t GetDefaultRotationInterval() const
    {
        return GetConfig<std::int32_t>("defaultBannerRotationInterval", 30);
    }
    std::int32_t GetRotationInterval() const;

    // The adapter's callbacks.
    void OnLoadedAd(const std::shared_ptr<ICreativeAdapter>& adapter) override;
    void OnFailedToLoadAd(const std::shared_ptr<ICreativeAdapter>& adapter, const std::string& message) override;
    // What the adapter says about displaying changes no state in this controller, whether it
    // succeeded or failed.
    void OnDisplayedAd(const std::shared_ptr<ICreativeAdapter>&) override {}
    void OnFailedToDisplayAd(const std::shared_ptr<ICreativeAdapter>&) override {}
    void OnClickedAd(const std::shared_ptr<ICreativeAdapter>& adapter) override;
    // Stops the rotation so that an enlarged ad is not swapped out under the user; OnAdCollapsed
    // starts it again. A new callback that enlarges the ad needs the same pair.
    void OnAdResized() override { _rotationDelayRunnable.Cancel(); }
    void OnAdCollapsed() override { StartRotation(); }
    // Closing is never allowed for a banner, so the close delay callbacks below, and the ones for
    // closing and credit, have nothing to do.
    bool IsCloseAllowed() const override { return false; }
    void SetCloseAllowed() override {}
    void RestartCloseDelay() override {}
    void PauseCloseDelayTimer() override {}
    void ResumeCloseDelayTimer() override {}
    void OnIncentivizedAdCredit() override {}
    void OnClosedAd(const std::shared_ptr<ICreativeAdapter>&) override {}
    void OnCreativeAdapterRequestClose(const std::shared_ptr<ICreativeAdapter>&) override {}

    /// Stores the impression details of the banner on display.
    void SetAdImpressionDetails();

protected:
    // Declaring this overload hides the inherited Dispose overloads, which is why the public
    // section brings them back with a using-declaration.
    void Dispose(bool disposing) override;
    void SetInternalAdParametersToInitial() override;
    std::map<std::string, std::any> CreateUserInfoMap(const std::shared_ptr<LineItem>& lineItem) override;
    // The text differs from the class name, so log lines have to be searched for by this tag.
    const char* Tag() const override { return "BannerControllerBase"; }

private:
    void OnSelectAdsSuccess(const SelectAdsResponse& response);
    void OnSelectAdsFailure(const std::string& message);
    void FindNextCreative();
    void LoadCreative();
    void OnCreativeLoadTimeout();
    void CancelCreativeLoadTimeout();
    void PresentAd();
    void LoadAdWithDelay();
    void CancelLoadAdWithDelay() { _loadAdDelayRunnable.Cancel(); }
    void StartRotation();
    bool StopRotation() { return _rotationDelayRunnable.Cancel(); }
    void Rotate();
    void StartShowing();
    void StopShowing();
    void HandleAdLoadFailure(FailedLoadAdCauses cause, const std::string& message);
    void HandleAdFailure(FailedAdCauses cause, const std::string& message, bool stopRotation);
    void ReportDisplayedImpression(bool direct);
    std::int64_t RotationMilliseconds() const;

    void NotifyLoadedAdEvent();
    void NotifyFailedToLoadAdEvent();
    void NotifyDisplayedAdEvent();
    void NotifyClickedAdEvent();

    OptionalText _slotName;
    // The slot and adapter of the ad loaded ahead of its rotation, held apart from those of the
    // banner on display.
    std::shared_ptr<AdSlot> _nextAdSlot;
    std::shared_ptr<ICreativeAdapter> _nextCreativeAdapter;
    bool _isPrecache = false;
    bool _isRotating = false;
    std::int32_t _attemptCount = 0;
    std::int32_t _loadCountWhileRotating = 0;
    std::int32_t _rotationInterval = 0;
    std::int32_t _visibleCount = 0;
    std::int64_t _requestDuration = 0;
    std::int32_t _renderCount = 0;
    std::int32_t _renderCountSinceRotationEnabled = 0;
    // The timers are held by value and are destroyed with the controller.
    SlotTimer _creativeLoadTimeoutTask;
    SlotTimer _rotationDelayRunnable;
    SlotTimer _loadAdDelayRunnable;
    Runtime::DateTime _loadCreativeStartTime;
    Runtime::DateTime _attemptStartTime;
    Runtime::DateTime _lastHiddenTime;
    Runtime::DateTime _lastVisibleTime;
    Runtime::DateTime _rotationStartTime;
    Runtime::DateTime _nextScheduledRotationTime;
    Runtime::DateTime _creativeNewAndReusableLoadStartTime;
    std::optional<std::int32_t> _x;
    std::optional<std::int32_t> _y;
    std::int32_t _width = 0;
    std::int32_t _height = 0;
    // Can be empty, unlike the parameter of the same name, which falls back to `Bottom`.
    std::optional<Ads::BannerPosition> _bannerPosition;
};

} // namespace Corvane::Ads::Managed
