#pragma once

#include "Packages/CorvaneAds/Managed/Creatives/IInterstitialAdContainerDelegate.h"
#include "Packages/CorvaneAds/Managed/IConfirmationDialog.h"
#include "Packages/CorvaneAds/Managed/IIncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/IProgressDialog.h"
#include "Packages/CorvaneAds/Managed/IncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/Slots/AdControllerParameters.h"
#include "Packages/CorvaneAds/Managed/Slots/AdSlotControllerBase.h"
#include "Packages/CorvaneAds/Managed/Slots/SlotTimer.h"
#include "Packages/CorvaneAds/Model/AdBase.h"
#include "Packages/CorvaneAds/Model/InterstitialAd.h"
#include "Runtime/TimeSpan.h"

#include <functional>
#include <memory>
#include <random>

namespace Corvane::Ads::Managed {

struct FullscreenAdControllerParameters : AdControllerParameters
{
    /// Where earned rewarded credits go.
    std::shared_ptr<IIncentivizedCreditQueue> IncentivizedCreditQueue;
};

/// Serves one full-screen slot: precaches an ad so that a later `Show` opens it at once, keeps it for its time to
/// live, retries the waterfall with back-off when the slot allows it, and shows it with its close delay, reward
/// credit and completion. The prestitial and rewarded controllers derive from it.
class InterstitialController : public InterstitialAd,
                               public AdSlotControllerBase,
                               public IInterstitialAdContainerDelegate
{
public:
    explicit InterstitialController(std::shared_ptr<const FullscreenAdControllerParameters> parameters);
    ~InterstitialController() override;

    using AdBase::Dispose;

    // The interstitial contract.
    bool Available() const override;
    const OptionalText& SlotName() const override { return _slotName; }
    void Precache() override;
    void Show(const OptionalText& surfaceName) override { Show(surfaceName, false); }
    std::optional<Ads::BrandedHudIcon> BrandedHudIcon() const override { return std::nullopt; }
    OptionalText OfferImageUrl() const override { return std::nullopt; }

    /// With `precachedOnly`, only an ad that is ready is shown.
    virtual void Show(const OptionalText& surfaceName, bool precachedOnly);
    void LoadAd();
    bool IsPrecacheExpired() const;
    void DiscardPrecache();
    bool CanRetryLoad() const;
    bool IsDirect() const { return _creativeAdapter && _creativeAdapter->IsDirect(); }
    bool RewardCreditGranted() const { return _rewardCreditGranted; }

    // Configuration.
    std::int32_t GetMaxInterstitialLineItems() const { return GetConfig<std::int32_t>("maxInterstitialLineItems", 5); }
    std::int32_t GetDefaultInterstitialCloseDelaySeconds() const
    {
        return GetConfig<std::int32_t>("defaultInterstitialCloseDelay", 15);
    }
    std::int32_t GetProviderTimeout() const { return GetConfig<std::int32_t>("providerTimeout", 10); }
    std::int32_t GetLoadRetryDurationSeconds() const { return GetConfig<std::int32_t>("loadRetryDurationSeconds", 1); }
    float GetLoadRetryBackoffExponent() const { return GetConfig<float>("loadRetryBackoffExponent", 2.0F); }
    virtual bool GetShouldRetryLoad() const { return GetConfig<bool>("interstitialLoadRetry", false); }
    std::int32_t GetLoadTimeoutSeconds() const { return GetConfig<std::int32_t>("loadTimeoutSeconds", 60); }
    std::int32_t GetDefaultInterstitialTimeoutSeconds() const
    {
        return GetConfig<std::int32_t>("defaultInterstitialTimeout", 15);
    }
    bool IsEagerReloadExpiredAdEnabled() const { return GetConfig<bool>("eagerReloadExpiredAdsEnabled", false); }
    std::int32_t GetPrecacheTTL() const;
    std::int32_t GetDefaultInterstitialAdFrequency() const
    {
        return GetConfig<std::int32_t>("interstitialAdFrequency", 100);
    }

    // The adapter's callbacks.
    void OnLoadedAd(const std::shared_ptr<ICreativeAdapter>& adapter) override;
    void OnFailedToLoadAd(const std::shared_ptr<ICreativeAdapter>& adapter, const std::string& message) override;
    void OnDisplayedAd(const std::shared_ptr<ICreativeAdapter>& adapter) override;
    void OnFailedToDisplayAd(const std::shared_ptr<ICreativeAdapter>& adapter) override;
    void OnClickedAd(const std::shared_ptr<ICreativeAdapter>& adapter) override;
    bool IsCloseAllowed() const override { return _closeAllowed; }
    void SetCloseAllowed() override;
    void RestartCloseDelay() override;
    void PauseCloseDelayTimer() override;
    void ResumeCloseDelayTimer() override;
    void OnIncentivizedAdCredit() override;
    void OnClosedAd(const std::shared_ptr<ICreativeAdapter>& adapter) override;
    void OnCreativeAdapterRequestClose(const std::shared_ptr<ICreativeAdapter>& adapter) override;

    // The container's callbacks.
    void OnAdContainerCreated(const std::shared_ptr<IAdContainer>& container) override;
    void OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>& container) override;
    void OnAdContainerVisible(const std::shared_ptr<IAdContainer>& container) override;
    void OnAdContainerHidden(const std::shared_ptr<IAdContainer>& container) override;
    void OnUserRequestedClose(const std::shared_ptr<IAdContainer>& container) override;

protected:
    void Dispose(bool disposing) override;
    void SetInternalAdParametersToInitial() override;
    const char* Tag() const override { return "InterstitialControllerBase"; }

    /// The frequency rule: whether the next showing really shows.
    virtual bool ShouldShowAd();
    /// Draws the frequency rule for the next showing; a kind with its own rule draws again once it is built.
    void DrawFrequencyRule() { _pretendToShowAd = !ShouldShowAd(); }

    virtual void NotifyLoadedAdEvent();
    virtual void NotifyFailedToLoadAdEvent();
    virtual void NotifyDisplayedAdEvent();
    virtual void NotifyFailedToDisplayAdEvent();
    virtual void NotifyDismissedAdEvent();
    virtual void NotifySkippedAdEvent();
    virtual void NotifyClickedAdEvent();

    AdEventArgs EventArgs() const { return AdEventArgs(_surfaceName, std::nullopt); }
    const std::string& Surface() const { return _surfaceName; }

private:
    void OnSelectAdsSuccess(const SelectAdsResponse& response);
    void OnSelectAdsFailure(const std::string& message);
    void FindNextCreative();
    void LoadCreative();
    void OnCreativeLoadTimeout();
    void WaitAndRetryLoad();
    void OnRetryLoad();
    void OnLoadTimeout();
    void OnDisplayTimeout();
    void RetryPrecache();
    /// `loadStillRunning`: the creative load goes on and may still finish.
    void HandleAdLoadFailure(FailedLoadAdCauses cause, const std::string& message, bool loadStillRunning = false);
    void HandleAdFailure(FailedAdCauses cause, const std::string& message, bool continueLoading);
    void PresentContainer();
    void AdDidAppear();
    void StartCloseDelay();
    void CancelCloseDelay();
    void HandleIncentivizedCloseBeforeCredit();
    void ReportBackgroundAd();
    void ReportResumedAd();
    void AdCompleted(bool continueLoading);
    void Reset(bool forced);
    void StopAllPendingDialogAndEvents();
    void DismissProgressDialog();
    void DismissConfirmationDialog();
    void CloseContainer();
    void DisposeController();
    void SetAdImpressionDetails();

    /// How long the app may stay in the background during an ad before it is reported.
    static constexpr TimeSpan BackgroundedReportDelay = TimeSpan::FromSeconds(10);

    OptionalText _slotName;
    std::shared_ptr<IIncentivizedCreditQueue> _incentivizedCreditQueue;
    bool _rewardCreditGranted = false;
    bool _adCompleted = false;
    std::int32_t _retryCount = 0;
    std::shared_ptr<IAdContainer> _adContainer;
    /// The container asked for and not yet created: nothing else holds it meanwhile.
    std::shared_ptr<IAdContainer> _pendingContainer;
    SlotTimer _loadRetryTask;
    SlotTimer _loadTimeoutTask;
    SlotTimer _displayTimeoutTask;
    SlotTimer _expiryTimeoutTask;
    SlotTimer _creativeLoadTimeoutTask;
    SlotTimer _reportBackgroundedAdTask;
    SlotTimer _closeDelayTask;
    std::shared_ptr<IProgressDialog> _progressDialog;
    std::shared_ptr<IConfirmationDialog> _confirmationDialog;
    bool _didReportImpression = false;
    std::mt19937 _random{std::random_device{}()};
    bool _pretendToShowAd = false;
    bool _isPrecache = false;
    RestartStates _restartState = RestartStates::Never;
    Runtime::DateTime _closeDelayStartTime;
    bool _closeAllowed = false;
    TimeSpan _closeDelay;
    TimeSpan _remainingCloseDelay;
    Runtime::DateTime _loadCreativeStartTime;
    Runtime::DateTime _displayStartTime;
    Runtime::DateTime _attemptStartTime;
    Runtime::DateTime _openContainerTime;
    Runtime::DateTime _lastContainerVisibleTime;
    Runtime::DateTime _lastContainerHiddenTime;
    bool _destroyDeferred = false;
    bool _controllerDisposed = false;
    /// Set while a load failure that was just raised ends the showing.
    bool _suppressFailedToDisplay = false;
    /// The display time-out gave up on a container that had not opened.
    bool _containerAbandoned = false;
};

} // namespace Corvane::Ads::Managed
