/*
 * Runs one fullscreen ad from request to dismissal on two separate states, one for the load and
 * one for the display. LoadAd requests a slot, FindNextCreative tries its line items one adapter
 * at a time, and OnLoadedAd marks the ad ready. Show presents a ready ad, or waits behind a
 * progress dialog until OnLoadedAd presents it. A showing that ends goes through AdCompleted to
 * Reset, which returns both states to Idle. Events can call back into the controller, so state is
 * set before they are raised and read again afterwards.
 */
#include "Packages/CorvaneAds/Managed/Slots/InterstitialController.h"

#include "Packages/CorvaneAds/Managed/Creatives/IInterstitialAdContainerDelegate.h"
#include "Packages/CorvaneAds/Managed/Creatives/InterstitialAdContainer.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/PlatformConfirmationDialog.h"
#include "Packages/CorvaneAds/Managed/PlatformProgressDialog.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/ClientStorage.h"
#include "Platform/Crypto/Crypto.h"

#include <cmath>
#include <limits>

namespace Corvane::Ads::Managed {

namespace {

// Differs from the class name, so log lines have to be searched for by this text.
constexpr const char* LogTag = "InterstitialControllerBase";

// Reports get an empty string where the adapter has no value.
std::string TextOr(const std::optional<std::string>& text)
{
    return text.value_or(std::string());
}

// A null adapter and an adapter without a network type give the same marker text, never an empty
// string; the reports that use TextOr send an empty string for the same case.
std::string NetworkTypeOf(const ICreativeAdapter* adapter)
{
    const auto type = adapter ? adapter->GetNetworkType() : std::nullopt;
    return type ? *type : "networkType_missing";
}

} // namespace

InterstitialController::InterstitialController(std::shared_ptr<const FullscreenAdControllerParameters> parameters) :
    AdSlotControllerBase(parameters)
{
    if (parameters) {
        _slotName = parameters->SlotName;
        _incentivizedCreditQueue = parameters->IncentivizedCreditQueue;
    }
    _loadState = LoadStates::Idle;
    _displayState = DisplayStates::Idle;
    _restartState = RestartStates::Never;
    _creativeAdapterType = CreativeAdapterType::CreativeInterstitialAdapter;
    _isPrecache = false;
    // The first draw has to exist before Precache or Show is called. Later draws follow a skipped
    // showing and the end of Reset.
    DrawFrequencyRule();
}

InterstitialController::~InterstitialController() = default;

// Ready alone is not enough. An ad past its lifetime keeps the state Ready until Precache or Show
// resets it, and until then it counts as unavailable here.
bool InterstitialController::Available() const
{
    return _loadState == LoadStates::Ready && !IsPrecacheExpired();
}

std::int32_t InterstitialController::GetPrecacheTTL() const
{
    const LineItem* lineItem = CurrentLineItem();
    // In seconds. The line item's value counts only above 0: 900 gives 900, while 0, a negative
    // value or no line item gives the configured value, 3600 by default.
    return lineItem && lineItem->PrecacheTTL > 0 ? lineItem->PrecacheTTL : GetConfig<std::int32_t>("precacheTTL", 3600);
}

bool InterstitialController::CanRetryLoad() const
{
    // The configuration and the slot must both allow it, so the answer is false as long as no slot
    // has arrived.
    return GetShouldRetryLoad() && _adSlot && _adSlot->ShouldRetryLoad;
}

bool InterstitialController::ShouldShowAd()
{
    const std::int32_t frequency = GetDefaultInterstitialAdFrequency();
    if (frequency < 1)
        return false;
    if (frequency > 99)
        return true;
    // The frequency is a percentage. With 30, the draws 0 to 29 become 1 to 30 and pass, which is
    // 30 of the 100 possible values. The checks above settle values outside 1 to 99 without a
    // draw.
    return std::uniform_int_distribution<int>(0, 99)(_random) + 1 <= frequency;
}

// Loading ------------------------------------------------------------------------------------------------------------

void InterstitialController::Precache()
{
    // `keep` holds the controller until the method returns, because Reset and the events run
    // listeners, and one of them may drop the last outside reference.
    const auto keep = Runtime::Self(this);
    // A failed or expired load is cleared and started again. One that is running or still good
    // leaves through the last branch, so repeated calls do not start a second load.
    if (_loadState == LoadStates::Failed) {
        Reset(true);
    } else if (IsPrecacheExpired()) {
        _loadState = LoadStates::Idle;
        Reset(true);
    } else if (_loadState != LoadStates::Idle) {
        return;
    }
    // The coming showing will be skipped by the frequency rule. AdLoaded is raised at once, so
    // that a caller waiting for it goes on to Show, which reports the skip.
    if (_pretendToShowAd)
        NotifyLoadedAdEvent();
    LoadAd();
}

bool InterstitialController::IsPrecacheExpired() const
{
    // With eager reloading on, the expiry timer replaces this check: OnLoadedAd arms it with the
    // same lifetime, and RetryPrecache then loads a new ad.
    if (IsEagerReloadExpiredAdEnabled() || !CurrentLineItem() || _loadState != LoadStates::Ready)
        return false;
    const Runtime::DateTime now = Now();
    const double elapsed = (now - _loadCompleteTime).TotalSeconds();
    // The clock was set back, so the age of the ad is unknown and it counts as expired.
    if (elapsed < 0) {
        AdLogger::Warning("InterstitialControllerBase IsPrecacheExpired: current time is before load complete time");
        return true;
    }
    if ((now - _loadStartTime).TotalSeconds() < 0) {
        AdLogger::Warning("InterstitialControllerBase IsPrecacheExpired: current time is before load start time");
        return true;
    }
    // The limit itself is still valid: with a lifetime of 3600 seconds an ad aged exactly 3600 is
    // kept, and one aged 3600.5 is expired.
    return elapsed > GetPrecacheTTL();
}

// A forced reset works in any state, so this also ends a running showing, and an ad on screen is
// reported as dismissed.
void InterstitialController::DiscardPrecache()
{
    _loadState = LoadStates::Idle;
    Reset(true);
}

void InterstitialController::LoadAd()
{
    // Show calls this whatever the load state is and relies on it doing nothing for an ad that is
    // loading, ready or failed.
    if (_loadState != LoadStates::Idle || _controllerDisposed)
        return;
    _loadStartTime = Now();
    _loadState = LoadStates::Loading;
    // Show moves the display state to Waiting before it calls here, so an idle display means the
    // load was started ahead of any showing.
    _isPrecache = _displayState == DisplayStates::Idle;
    // OnSelectAdsSuccess compares this id with the one in the answer. Resetting the parameters
    // clears it, so the next load gets a new id and an answer to the old request no longer
    // matches.
    if (_requestId.empty())
        _requestId = Platform::NewGuid();
    AdLogger::Trace(std::string(LogTag) + " LoadAd requestId=" + _requestId);
    if (IReportService* reports = Reports())
        reports->ReportLoadAd(AdSlotControllerBase::SlotName(), Parameters()->SlotType, _requestId, _isPrecache, 0);
    RequestSlot(
        GetMaxInterstitialLineItems(), [this](const SelectAdsResponse& response) { OnSelectAdsSuccess(response); },
        [this](const std::string& message) { OnSelectAdsFailure(message); });
}

void InterstitialController::OnSelectAdsFailure(const std::string& message)
{
    if (_controllerDisposed)
        return;
    AdLogger::Error("InterstitialControllerBase OnSelectAdsFailure: Failed to request selectAds " + message);
    HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, message);
}

void InterstitialController::OnSelectAdsSuccess(const SelectAdsResponse& response)
{
    // A disposed controller walks no waterfall and creates no adapter.
    if (_controllerDisposed)
        return;
    // An empty id means the request was dropped by a reset. If both states are still Idle,
    // HandleAdLoadFailure then neither reports nor raises anything.
    if (_requestId.empty() || _requestId != response.RequestId) {
        AdLogger::Error("InterstitialControllerBase OnSelectAdsSuccess: Invalid RequestId " + _requestId);
        HandleAdLoadFailure(FailedLoadAdCauses::Invalid_Select_Ads_Result, "request id doesn't match the response");
        return;
    }
    _adSlot = SlotFromResponse(response);
    if (!_adSlot) {
        AdLogger::Error("InterstitialControllerBase OnSelectAdsSuccess: adSlots size is 0");
        HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, "no AdSlot was returned");
        return;
    }
    // A non-empty mask means the server answered but gave no ad, so the line items are not tried
    // and the server's own message is passed on.
    if (!_adSlot->ServerUnfulfilledBitmask.empty()) {
        AdLogger::Error("InterstitialControllerBase OnSelectAdsSuccess: unfulfilled " + _adSlot->AdSlotName);
        HandleAdLoadFailure(FailedLoadAdCauses::Unfulfilled, _adSlot->ErrorMessage);
        return;
    }
    // FindNextCreative passes this cause on when the line items run out.
    _failedLoadAdCause = FailedLoadAdCauses::Unfulfilled;
    _retryCount = 0;
    // Retries have no limit on their number, so this timer is what ends them. It spans all
    // creatives and all waits of one load, unlike the creative time-out, which is armed again for
    // each creative.
    if (CanRetryLoad()) {
        // A slot value below 1 counts as not given: 45 arms 45 seconds, 0 arms the configured
        // time.
        const std::int32_t timeout =
            _adSlot->LoadTimeoutSeconds >= 1 ? _adSlot->LoadTimeoutSeconds : GetLoadTimeoutSeconds();
        _loadTimeoutTask.Arm(TimeSpan::FromSeconds(timeout), Later(this, &InterstitialController::OnLoadTimeout));
    }
    FindNextCreative();
}

void InterstitialController::FindNextCreative()
{
    if (!_adSlot) {
        HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, "adslot was null");
        return;
    }
    if (_adSlot->Ads.empty()) {
        HandleAdLoadFailure(FailedLoadAdCauses::Invalid_Select_Ads_Result, _adSlot->ErrorMessage);
        return;
    }
    // The copy keeps the slot alive until `slot->Ad` is assigned, even if a call in between resets
    // `_adSlot`.
    const auto slot = _adSlot;
    if (auto next = NextCreative(*slot, ImagePlacementType::Interstitial, RichPlacementType::Interstitial,
                                 FailedLoadLineItemCauses::Content_Unsupported, "could not create adapter")) {
        // Only a negative delay means the default. 0 is kept and lets the user close at once, see
        // StartCloseDelay. This has to be read before `next->Item` is moved into the slot below.
        _closeDelay = TimeSpan::FromSeconds(next->Item->CloseDelay < 0 ? GetDefaultInterstitialCloseDelaySeconds()
                                                                       : next->Item->CloseDelay);
        // The controller owns one adapter at a time, so the one that failed or timed out is
        // destroyed before its successor takes the member.
        if (_creativeAdapter)
            _creativeAdapter->DestroyAd();
        _creativeAdapter = std::move(next->Adapter);
        // Has to precede LoadCreative, which compares the slot's current ad with its last one.
        slot->Ad = std::move(next->Item);
        LoadCreative();
        return;
    }
    // Waiting for a retry is only for loads nobody is waiting for. With a showing pending, the
    // failure below is reported at once instead.
    if (CanRetryLoad() && _displayState == DisplayStates::Idle) {
        WaitAndRetryLoad();
        return;
    }
    HandleAdLoadFailure(_failedLoadAdCause, "No more creatives to fallback to");
}

void InterstitialController::LoadCreative()
{
    _loadCreativeStartTime = Now();
    const LineItem* lineItem = CurrentLineItem();
    // Here 0 is a valid value that switches the time-out off; only a negative one, or no line
    // item, takes the configured provider time-out.
    const std::int32_t timeout =
        lineItem && lineItem->ProviderTimeout >= 0 ? lineItem->ProviderTimeout : GetProviderTimeout();
    // The ad that the slot holds as `LastAd` gets no time-out, so it may take as long as the slot
    // or display time-out allows.
    if (timeout > 0 && _adSlot && _adSlot->Ad != _adSlot->LastAd)
        _creativeLoadTimeoutTask.Arm(TimeSpan::FromSeconds(timeout),
                                     Later(this, &InterstitialController::OnCreativeLoadTimeout));
    else
        AdLogger::Warning("InterstitialControllerBase StartCreativeLoadTimeout: Not starting creative load timeout");
    // The adapter may answer inside LoadAd, and its failure makes FindNextCreative replace the
    // member. The copy keeps the adapter alive until its own call returns.
    const auto adapter = _creativeAdapter;
    adapter->LoadAd();
}

void InterstitialController::OnCreativeLoadTimeout()
{
    if (_loadState != LoadStates::Loading)
        return;
    if (IReportService* reports = Reports())
        reports->ReportFailedLoadLineItem(AdSlotControllerBase::SlotName(), _requestId, CurrentLineItem(),
                                          MillisecondsSince(_loadStartTime),
                                          FailedLoadLineItemCauses::Load_Content_Timeout, "onCreativeLoadTimeout");
    // The slow adapter is not destroyed here but when FindNextCreative has a successor for it. If
    // a retry wait follows instead, it stays current, and OnLoadedAd still accepts its late
    // success.
    FindNextCreative();
}

void InterstitialController::WaitAndRetryLoad()
{
    // Slot values win when they are usable, that is a duration of at least 1 and an exponent above
    // 0; otherwise the configured ones apply.
    const std::int32_t duration = _adSlot && _adSlot->LoadRetryDurationSeconds >= 1 ? _adSlot->LoadRetryDurationSeconds
                                                                                    : GetLoadRetryDurationSeconds();
    const float exponent = _adSlot && _adSlot->LoadRetryBackoffExponent > 0 ? _adSlot->LoadRetryBackoffExponent
                                                                            : GetLoadRetryBackoffExponent();
    // The wait grows with each retry and is rounded to whole seconds: a duration of 3 and an
    // exponent of 2 give 3, 6 and 12 seconds for the retry counts 0, 1 and 2.
    const double value = std::nearbyint(std::pow(static_cast<double>(exponent), _retryCount) * duration);
    double delay = value;
    // Written as a negation so that NaN is caught too, since both comparisons are false for it. A
    // value out of range makes the wait 1 second.
    if (!(value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max())) {
        AdLogger::Warning(std::string(LogTag) + " getRetryWaitDurationSeconds : unable to cast value " +
                          std::to_string(duration));
        delay = 1;
    }
    _loadRetryTask.Arm(TimeSpan::FromSeconds(delay), Later(this, &InterstitialController::OnRetryLoad));
}

void InterstitialController::OnRetryLoad()
{
    // Counted before the walk, so that if this round fails as well, the next wait is computed with
    // the higher exponent.
    ++_retryCount;
    AdLogger::Info(std::string(LogTag) +
                   " OnRetryLoad: Retrying to load line items.  Retry count = " + std::to_string(_retryCount));
    // The same line items are tried again without a new selectAds request. Without clearing their
    // attempt marks the walk would find nothing left to load.
    if (_adSlot)
        for (const auto& lineItem : _adSlot->Ads)
            if (lineItem)
                lineItem->ResetAttemptedLoad();
    FindNextCreative();
}

void InterstitialController::OnLoadTimeout()
{
    const auto keep = Runtime::Self(this);
    AdLogger::Error("InterstitialControllerBase OnLoadTimeout: Failed to load a creative on time");
    // The member is cleared before the adapter is destroyed, so a callback raised during DestroyAd
    // no longer matches the current adapter and is ignored.
    if (_creativeAdapter)
        std::exchange(_creativeAdapter, nullptr)->DestroyAd();
    _creativeLoadTimeoutTask.Cancel();
    _loadRetryTask.Cancel();
    // Nothing is left running, so this failure never continues loading: the slot stays failed and loads afresh.
    HandleAdLoadFailure(FailedLoadAdCauses::Timeout, "timeout");
}

void InterstitialController::OnLoadedAd(const std::shared_ptr<ICreativeAdapter>& adapter)
{
    // An adapter that was replaced can still answer late. Its ad is not the current one and must
    // not make the slot Ready.
    if (!adapter || adapter != _creativeAdapter)
        return;
    const auto keep = Runtime::Self(this);
    _loadTimeoutTask.Cancel();
    _displayTimeoutTask.Cancel();
    // A retry still waiting would restart the waterfall and destroy this ad.
    _loadRetryTask.Cancel();
    // Armed with the same lifetime that IsPrecacheExpired would check. AdDidAppear cancels it, so
    // an ad on screen is not replaced by a reload.
    if (IsEagerReloadExpiredAdEnabled())
        _expiryTimeoutTask.Arm(TimeSpan::FromSeconds(GetPrecacheTTL()),
                               Later(this, &InterstitialController::RetryPrecache));
    // Set before AdLoaded is raised, so a listener that calls Show right away finds the ad ready.
    _loadState = LoadStates::Ready;
    _loadCompleteTime = Now();
    _creativeLoadTimeoutTask.Cancel();
    if (IReportService* reports = Reports()) {
        const LineItem* lineItem = CurrentLineItem();
        reports->ReportLoadedAd(lineItem, _isPrecache, false, MillisecondsSince(_loadStartTime),
                                MillisecondsSince(_loadCreativeStartTime), _creativesAttempted, _displayState,
                                _restartState);
        reports->ReportLoadedAdDetails(lineItem, _requestId, TextOr(adapter->NetworkRequestId()),
                                       NetworkTypeOf(adapter.get()), TextOr(adapter->NetworkLineItemId()),
                                       adapter->GetPublisherRevenue().value_or(0), 0);
    }
    NotifyLoadedAdEvent();
    // Read after the event on purpose. If a listener called Show, that call has already presented
    // the ad and the state is no longer Waiting, so it is not presented twice.
    if (_displayState == DisplayStates::Waiting) {
        DismissProgressDialog();
        PresentContainer();
    }
}

void InterstitialController::OnFailedToLoadAd(const std::shared_ptr<ICreativeAdapter>& adapter,
                                              const std::string& message)
{
    if (!adapter || adapter != _creativeAdapter)
        return;
    const auto keep = Runtime::Self(this);
    _creativeLoadTimeoutTask.Cancel();
    const LineItem* lineItem = CurrentLineItem();
    // A failure of a third-party network is reported as the provider's, and its text is kept,
    // because the final failure report and the unfulfilled report carry the last provider error.
    if (lineItem && lineItem->CreativeType == AdCreativeType::ThirdParty) {
        _providerFailed = true;
        if (IReportService* reports = Reports())
            reports->ReportFailedLoadLineItem(AdSlotControllerBase::SlotName(), _requestId, lineItem,
                                              MillisecondsSince(_loadStartTime),
                                              FailedLoadLineItemCauses::Provider_Failed, message);
        _lastProviderError = message;
    } else {
        ReportLineItemFailed(lineItem, FailedLoadLineItemCauses::Load_Content_Failed, message);
    }
    FindNextCreative();
}

// Run by the expiry timer. Precache does nothing for a Ready ad that it does not see as expired,
// and with eager reloading it sees none, so the old ad has to be reset first.
void InterstitialController::RetryPrecache()
{
    _loadState = LoadStates::Idle;
    Reset(true);
    Precache();
}

// Two independent parts: the load failure is raised only while loading, and a showing is ended
// only if one is waiting or opening. A failed precache thus raises AdFailedToLoad alone, while a
// display time-out with the ad already Ready only ends the showing.
void InterstitialController::HandleAdLoadFailure(FailedLoadAdCauses cause, const std::string& message,
                                                 bool loadStillRunning)
{
    const auto keep = Runtime::Self(this);
    bool raised = false;
    bool continueLoading = false;
    if (_loadState == LoadStates::Loading) {
        _loadState = LoadStates::Failed;
        _failedLoadAdCause = cause;
        if (IReportService* reports = Reports())
            reports->ReportFailedLoadAd(AdSlotControllerBase::SlotName(), _adSlot.get(), Parameters()->SlotType,
                                        _isPrecache, MillisecondsSince(_loadStartTime), cause, message,
                                        _creativesAttempted, _displayState, _restartState, _lastProviderError);
        NotifyFailedToLoadAdEvent();
        raised = true;
        // Only the display time-out leaves a load running that can still finish; after the slot load time-out
        // nothing runs any more, and a slot kept `Loading` would never load again.
        const auto* options = Parameters()->ClientConfigOptions.get();
        if (options && options->ContinueLoadingI12Enabled() && cause == FailedLoadAdCauses::Timeout &&
            loadStillRunning) {
            // Listeners have seen the failure by now. Back in Loading, a later Show waits for the
            // running load, because LoadAd starts a new one only from Idle.
            _loadState = LoadStates::Loading;
            _failedLoadAdCause = FailedLoadAdCauses::Loading_Continued;
            continueLoading = true;
        }
    }
    if (_displayState == DisplayStates::Waiting || _displayState == DisplayStates::Opening) {
        // The caller gets one event per failure: AdFailedToLoad was just raised, so
        // HandleAdFailure leaves out AdFailedToDisplay. The flag covers only this one call and is
        // cleared right after it.
        if (raised)
            _suppressFailedToDisplay = true;
        HandleAdFailure(ToFailedAdCause(cause), message, continueLoading);
        _suppressFailedToDisplay = false;
    }
}

// Showing ------------------------------------------------------------------------------------------------------------

void InterstitialController::Show(const OptionalText& surfaceName, bool precachedOnly)
{
    const auto keep = Runtime::Self(this);
    if (!surfaceName || surfaceName->empty())
        AdLogger::Warning("InterstitialControllerBase show: Surface should not be null or empty");
    _surfaceName = surfaceName.value_or("");
    if (_displayState != DisplayStates::Idle) {
        AdLogger::Warning("InterstitialControllerBase show: display state is not idle");
        return;
    }
    IReportService* reports = Reports();
    // Nothing is presented and a loaded ad stays as it is for a later Show. The new draw decides
    // about that next showing.
    if (_pretendToShowAd) {
        if (reports)
            reports->ReportSkippedAd(AdSlotControllerBase::SlotName(), Parameters()->SlotType);
        NotifySkippedAdEvent();
        DrawFrequencyRule();
        return;
    }
    if (IsPrecacheExpired()) {
        if (reports)
            reports->ReportDiscardedAd(CurrentLineItem(), MillisecondsSince(_loadCompleteTime),
                                       DiscardCauses::Precache_Expired);
        _loadState = LoadStates::Idle;
        Reset(true);
    }
    // An ordinary Show gives a failed slot a fresh load. With `precachedOnly` the state stays
    // Failed, so that the switch below can report why there is no ad.
    if (_loadState == LoadStates::Failed && !precachedOnly) {
        AdLogger::Warning(
            "InterstitialControllerBase show: LoadState == FAILED and not precachedOnly, calling Reset(true)");
        Reset(true);
    }
    // Has to be set before LoadAd, so that the load does not count as a precache and a failure
    // inside it finds a showing to end.
    _displayState = DisplayStates::Waiting;
    _attemptStartTime = Now();
    // Without a load the start time belongs to an earlier one or to none, so 0 is reported.
    const std::int64_t precacheMs = _loadState != LoadStates::Idle ? MillisecondsSince(_loadStartTime) : 0;
    if (reports) {
        const auto* adapter = _creativeAdapter.get();
        const LineItem* lineItem = CurrentLineItem();
        reports->ReportAttemptAd(AdSlotControllerBase::SlotName(), Parameters()->SlotType,
                                 adapter ? TextOr(adapter->NetworkLineItemId()) : "",
                                 adapter ? TextOr(adapter->NetworkLineItemName()) : "", _loadState, precacheMs, 0,
                                 lineItem && !lineItem->ImpressionId.empty() ? lineItem->ImpressionId : _requestId,
                                 adapter ? TextOr(adapter->GetNetworkType()) : "",
                                 adapter ? TextOr(adapter->GetCreativeId()) : "");
    }
    // With this flag Show never waits: only a Ready ad passes the switch. Idle and Failed end
    // through HandleAdFailure, which also resets the slot.
    if (precachedOnly) {
        switch (_loadState) {
        case LoadStates::Idle:
            HandleAdFailure(FailedAdCauses::No_Ad,
                            "game called i12.show with precachedOnly flag without ever trying to precache", false);
            return;
        case LoadStates::Failed:
            HandleAdFailure(_failedLoadAdCause == FailedLoadAdCauses::Unfulfilled ? FailedAdCauses::Unfulfilled
                                                                                  : FailedAdCauses::Load_Failed,
                            "game called i12.show with precachedOnly flag but precache failed", false);
            return;
        case LoadStates::Loading:
            // Only the showing is given up. HandleAdFailure would lead to Reset and stop the load,
            // so the report and the event are made here and the ad can still serve a later Show.
            _displayState = DisplayStates::Idle;
            if (reports)
                reports->ReportFailedAd(AdSlotControllerBase::SlotName(), _adSlot.get(), Parameters()->SlotType,
                                        _surfaceName, MillisecondsSince(_attemptStartTime), 0,
                                        FailedAdCauses::Ad_Abandoned,
                                        "game called i12.show with precachedOnly and we were still loading.", 0);
            NotifyFailedToDisplayAdEvent();
            return;
        case LoadStates::Ready: break;
        }
    }
    // Starts a load only from Idle; for an ad that is loading or ready it changes nothing.
    LoadAd();
    // Covers the wait for the load as well as the opening of a ready ad. OnLoadedAd and
    // AdDidAppear cancel it.
    _displayTimeoutTask.Arm(TimeSpan::FromSeconds(GetDefaultInterstitialTimeoutSeconds()),
                            Later(this, &InterstitialController::OnDisplayTimeout));
    // The state is read again because LoadAd has just changed it from Idle to Loading, and an
    // answer inside the call may have moved it on. A failed load shows neither the dialog nor the
    // ad.
    if (_loadState == LoadStates::Loading) {
        if (!_progressDialog)
            _progressDialog = std::make_shared<PlatformProgressDialog>();
        _progressDialog->SetMessage(ProgressText);
        _progressDialog->Show();
    } else if (_loadState == LoadStates::Ready) {
        PresentContainer();
    }
}

void InterstitialController::PresentContainer()
{
    // A second call while the ad opens would ask for a second container.
    if (_displayState == DisplayStates::Opening)
        return;
    _displayState = DisplayStates::Opening;
    _openContainerTime = Now();
    const LineItem* lineItem = CurrentLineItem();
    if (IReportService* reports = Reports()) {
        if (lineItem && lineItem->IsIncentivized())
            reports->ReportActivityStarted(lineItem);
        reports->ReportShowLineItem(lineItem, MillisecondsSince(_attemptStartTime));
    }
    // A direct ad is shown by the adapter itself without a container, so its appearance is learned
    // from OnDisplayedAd. The local copy keeps the adapter alive if that callback comes inside the
    // call.
    if (IsDirect()) {
        const auto adapter = _creativeAdapter;
        adapter->ShowDirectAd(_surfaceName);
        return;
    }
    // Nothing else holds the container until the companion reports it created.
    const std::shared_ptr<IInterstitialAdContainerDelegate> self = Runtime::Self(this);
    // OnAdContainerCreated clears this when the container arrives, and OnDisplayTimeout uses it to
    // close one that is late.
    _pendingContainer = InterstitialAdContainer::Create(self);
}

void InterstitialController::OnDisplayTimeout()
{
    const auto keep = Runtime::Self(this);
    AdLogger::Error("InterstitialControllerBase OnDisplayTimeout: Failed to display ad on time");
    // The line item is reported as abandoned only if it was still loading; a loaded ad that did
    // not open in time is covered by the showing's own failure report.
    if (_loadState == LoadStates::Loading && _creativeAdapter && _adSlot)
        if (IReportService* reports = Reports())
            reports->ReportFailedLoadLineItem(AdSlotControllerBase::SlotName(), _requestId, CurrentLineItem(),
                                              MillisecondsSince(_loadStartTime), FailedLoadLineItemCauses::Ad_Abandoned,
                                              "displayTimeout");
    // A container asked for and still not there will not be waited for: it is closed when it comes.
    if (_displayState == DisplayStates::Opening && !_adContainer && _pendingContainer) {
        std::exchange(_pendingContainer, nullptr)->CloseAd();
        // Tells AdCompleted, reached through the call below, to reset now instead of waiting for
        // the container. It must not outlast that call, or a later showing would skip its wait.
        _containerAbandoned = true;
    }
    HandleAdLoadFailure(FailedLoadAdCauses::Timeout, "OnDisplayTimeout", true);
    _containerAbandoned = false;
}

void InterstitialController::AdDidAppear()
{
    _displayState = DisplayStates::Displayed;
    _displayTimeoutTask.Cancel();
    _creativeLoadTimeoutTask.Cancel();
    _expiryTimeoutTask.Cancel();
    // If closing was allowed before the ad appeared, the adapter is told again now that the
    // container is known, and no delay is started.
    if (_closeAllowed) {
        if (_creativeAdapter)
            _creativeAdapter->OnCloseAllowedChanged(_adContainer);
    } else {
        StartCloseDelay();
    }
    _displayStartTime = Now();
    SetAdImpressionDetails();
    // This method is reached both from the container's creation and from the adapter's display
    // callback. The flag keeps the impression from being counted twice and stays set until the
    // parameters are reset.
    if (!_didReportImpression) {
        _didReportImpression = true;
        const LineItem* lineItem = CurrentLineItem();
        if (IReportService* reports = Reports())
            reports->ReportDisplayedAd(lineItem, MillisecondsSince(_attemptStartTime),
                                       MillisecondsSince(_openContainerTime), 0);
        ReportImpression(_isPrecache, _surfaceName);
        // Impression-level data is sent from here for items that are not third-party, and also
        // when there is no line item.
        if (!lineItem || lineItem->CreativeType != AdCreativeType::ThirdParty) {
            SendIlrdToClient();
            ReportImpressionIlrd();
        }
    }
    NotifyDisplayedAdEvent();
}

void InterstitialController::SetAdImpressionDetails()
{
    if (const auto details = BuildImpressionDetails())
        ClientStorage::SetLastFullScreenAdImpressionDetails(*details);
}

void InterstitialController::StartCloseDelay()
{
    // A delay below one second, including 0, allows closing at once without a timer.
    if (_closeDelay < TimeSpan::FromSeconds(1)) {
        SetCloseAllowed();
        return;
    }
    _closeDelayTask.Arm(_closeDelay, Later(this, &InterstitialController::SetCloseAllowed));
    _closeDelayStartTime = Now();
}

void InterstitialController::CancelCloseDelay()
{
    _closeDelayTask.Cancel();
}

void InterstitialController::SetCloseAllowed()
{
    _closeAllowed = true;
    if (const auto adapter = _creativeAdapter) {
        adapter->IsCloseAllowedUpdate(true);
        adapter->OnCloseAllowedChanged(_adContainer);
    }
}

// Starts the whole delay again, not the part that was left. It does not take back a permission
// already given in `_closeAllowed`.
void InterstitialController::RestartCloseDelay()
{
    CancelCloseDelay();
    StartCloseDelay();
}

void InterstitialController::PauseCloseDelayTimer()
{
    // Without a running timer there is nothing to measure, and a remainder stored by an earlier
    // pause must stay. Otherwise a delay of 5 seconds paused after 2.7 keeps 5 - 2 = 3 seconds.
    if (!_closeDelayTask.Armed())
        return;
    // The delay runs out in whole seconds.
    _remainingCloseDelay =
        _closeDelay - TimeSpan::FromSeconds(std::trunc((Now() - _closeDelayStartTime).TotalSeconds()));
    CancelCloseDelay();
    // With no time left the delay has run out: without this the resume would arm nothing and the ad stay unclosable.
    if (_remainingCloseDelay <= TimeSpan::Zero()) {
        _remainingCloseDelay = TimeSpan::Zero();
        SetCloseAllowed();
    }
}

void InterstitialController::ResumeCloseDelayTimer()
{
    // Nothing is armed without a remainder, for example after a pause that used up the delay.
    // Clearing it afterwards keeps a second resume from arming the timer again.
    if (_remainingCloseDelay > TimeSpan::Zero())
        _closeDelayTask.Arm(_remainingCloseDelay, Later(this, &InterstitialController::SetCloseAllowed));
    _remainingCloseDelay = TimeSpan::Zero();
}

void InterstitialController::OnDisplayedAd(const std::shared_ptr<ICreativeAdapter>& adapter)
{
    if (adapter && adapter == _creativeAdapter) {
        const auto keep = Runtime::Self(this);
        AdDidAppear();
    }
}

void InterstitialController::OnFailedToDisplayAd(const std::shared_ptr<ICreativeAdapter>& adapter)
{
    if (adapter && adapter == _creativeAdapter) {
        const auto keep = Runtime::Self(this);
        HandleAdFailure(FailedAdCauses::Display_Failed, "OnFailedToDisplayAd", false);
    }
}

void InterstitialController::OnClickedAd(const std::shared_ptr<ICreativeAdapter>&)
{
    const auto keep = Runtime::Self(this);
    // This only asks the container to close; the showing ends when OnAdContainerDestroyed comes
    // back. Without a container, as for a direct ad, it does nothing.
    if (const LineItem* lineItem = CurrentLineItem(); lineItem && lineItem->CloseAdOnClickthrough)
        CloseContainer();
    NotifyClickedAdEvent();
}

void InterstitialController::OnClosedAd(const std::shared_ptr<ICreativeAdapter>& adapter)
{
    if (adapter && adapter == _creativeAdapter) {
        const auto keep = Runtime::Self(this);
        AdCompleted(false);
    }
}

void InterstitialController::OnCreativeAdapterRequestClose(const std::shared_ptr<ICreativeAdapter>&)
{
    const auto keep = Runtime::Self(this);
    const LineItem* lineItem = CurrentLineItem();
    // Closing a rewarded ad before its credit would lose the reward, so the user is asked first.
    // After the credit, or without a reward, it closes directly.
    if (!_rewardCreditGranted && lineItem && lineItem->IsIncentivized())
        HandleIncentivizedCloseBeforeCredit();
    else
        CloseContainer();
}

void InterstitialController::OnIncentivizedAdCredit()
{
    if (_rewardCreditGranted)
        return;
    LineItem* lineItem = CurrentLineItem();
    // A reward without worth grants nothing and leaves the flag unset, so closing still asks for
    // confirmation.
    if (!lineItem || !lineItem->IncentivizedReward || !lineItem->IncentivizedReward->HasWorth())
        return;
    // Set before the report and the queue, so that further credit callbacks in this showing do
    // nothing and one showing gives at most one credit.
    _rewardCreditGranted = true;
    if (IReportService* reports = Reports())
        reports->ReportActivityClientComplete(lineItem);
    if (!_incentivizedCreditQueue) {
        AdLogger::Error("InterstitialControllerBase OnIncentivizedAdCredit: incentivizedCreditQueue is null");
        return;
    }
    if (const auto& credit = lineItem->IncentivizedCredit) {
        // The credit is completed with the data of this showing before it is queued, because Reset
        // clears the surface name.
        credit->SurfaceName = _surfaceName;
        credit->LineItemId = lineItem->LineItemId;
        credit->CreativeId = lineItem->CreativeId;
        _incentivizedCreditQueue->AddCredit(credit);
    }
}

void InterstitialController::HandleIncentivizedCloseBeforeCredit()
{
    // The dialog is for ads in a container; without one nothing happens and the showing goes on.
    if (!_adContainer)
        return;
    // Taken before the dialog opens, so the time the user spends deciding is not part of the
    // reported time, whichever button is pressed.
    const std::int64_t timeInAd = MillisecondsSince(_displayStartTime);
    DismissConfirmationDialog();
    const LineItem* lineItem = CurrentLineItem();
    // Takes the line item's own text for the key if it has one, otherwise the built-in text.
    const auto text = [lineItem](const char* key, const char* fallback) {
        if (!lineItem)
            return std::string(fallback);
        const auto found = lineItem->IncentivizedLocalizations.find(key);
        return found != lineItem->IncentivizedLocalizations.end() ? found->second : std::string(fallback);
    };
    // The dialog belongs to the controller, so its buttons hold only a weak reference. A strong
    // one would make a cycle that keeps both alive. A button pressed after the controller is gone
    // does nothing.
    const std::weak_ptr<InterstitialController> weak = Runtime::Self(this);
    _confirmationDialog = PlatformConfirmationDialog::Create(
        text(ConfirmDismissMessageKey, ConfirmDismissMessageDefault),
        text(ConfirmDismissStopButtonKey, ConfirmDismissStopButtonDefault),
        [weak, timeInAd] {
            if (const auto self = weak.lock()) {
                if (IReportService* reports = self->Reports())
                    reports->ReportActivityCancelDialog(self->CurrentLineItem(), timeInAd, true);
                self->DismissConfirmationDialog();
                self->AdCompleted(false);
            }
        },
        text(ConfirmDismissResumeButtonKey, ConfirmDismissResumeButtonDefault),
        [weak, timeInAd] {
            if (const auto self = weak.lock()) {
                if (IReportService* reports = self->Reports())
                    reports->ReportActivityCancelDialog(self->CurrentLineItem(), timeInAd, false);
                self->DismissConfirmationDialog();
                if (self->_creativeAdapter)
                    self->_creativeAdapter->OnAdVisible();
                self->ReportResumedAd();
            }
        });
    _confirmationDialog->Show();
    // The ad counts as hidden while the dialog covers it; the resume button undoes this with
    // OnAdVisible and ReportResumedAd.
    if (_creativeAdapter)
        _creativeAdapter->OnAdHidden();
    ReportBackgroundAd();
}

void InterstitialController::ReportBackgroundAd()
{
    _lastContainerHiddenTime = Now();
    // The visible time is set by ReportResumedAd and cleared between showings, so a hide before
    // the first resume records its time but sends no report.
    if (!IsSet(_lastContainerVisibleTime))
        return;
    const std::int64_t displayMs = Milliseconds(_displayStartTime, _lastContainerHiddenTime);
    const std::int64_t backgroundMs = _displayState == DisplayStates::Displayed ? displayMs : 0;
    // State and times are copied because the report goes out after a delay, when the fields may
    // already belong to another moment. The line item is read only then, and without a slot
    // nothing is sent.
    const DisplayStates state = _displayState;
    _reportBackgroundedAdTask.Arm(
        BackgroundedReportDelay,
        [weak = std::weak_ptr<InterstitialController>(Runtime::Self(this)), state, displayMs, backgroundMs] {
            const auto self = weak.lock();
            if (self && self->_adSlot && self->Reports())
                self->Reports()->ReportBackgroundedAd(self->CurrentLineItem(), state, 0, displayMs, backgroundMs);
        });
}

void InterstitialController::ReportResumedAd()
{
    // The display time starts anew, so the durations reported later count from this resume and not
    // from the first appearance.
    if (_displayState == DisplayStates::Displayed)
        _displayStartTime = Now();
    _lastContainerVisibleTime = Now();
    if (IsSet(_lastContainerHiddenTime))
        if (IReportService* reports = Reports())
            reports->ReportResumedAd(CurrentLineItem(), _displayState,
                                     Milliseconds(_lastContainerHiddenTime, _lastContainerVisibleTime), false);
}

// The container ------------------------------------------------------------------------------------------------------

void InterstitialController::OnAdContainerCreated(const std::shared_ptr<IAdContainer>& container)
{
    const auto keep = Runtime::Self(this);
    // The container is now held by `_adContainer` or closed below, so the pending reference has
    // done its work.
    if (container == _pendingContainer)
        _pendingContainer.reset();
    // The ad was lost while the container opened. The container is closed without being stored, so
    // OnAdContainerDestroyed will not match it and cannot end another showing.
    if (_loadState != LoadStates::Ready) {
        if (container)
            container->CloseAd();
        return;
    }
    _adContainer = container;
    // The showing ended while this container was still on its way, and AdCompleted left the reset
    // to this point.
    if (_adCompleted) {
        CloseContainer();
        Reset(false);
        return;
    }
    if (const auto adapter = _creativeAdapter)
        adapter->ShowAd(container);
    // For an ad in a container the controller records the appearance itself and does not wait for
    // the adapter's OnDisplayedAd.
    AdDidAppear();
}

void InterstitialController::OnAdContainerDestroyed(const std::shared_ptr<IAdContainer>& container)
{
    // Closing a stale container must not end the current showing, so only the container stored for
    // it counts.
    if (container && container == _adContainer) {
        const auto keep = Runtime::Self(this);
        AdCompleted(false);
    }
}

void InterstitialController::OnAdContainerVisible(const std::shared_ptr<IAdContainer>& container)
{
    if (container && container == _adContainer && _creativeAdapter)
        _creativeAdapter->OnAdVisible();
}

void InterstitialController::OnAdContainerHidden(const std::shared_ptr<IAdContainer>& container)
{
    if (container && container == _adContainer && _creativeAdapter)
        _creativeAdapter->OnAdHidden();
}

void InterstitialController::OnUserRequestedClose(const std::shared_ptr<IAdContainer>& container)
{
    // Until the close delay is over the user's request is dropped, not kept for later.
    if (!container || container != _adContainer || !_closeAllowed)
        return;
    const auto keep = Runtime::Self(this);
    if (const auto adapter = _creativeAdapter)
        adapter->RequestClose();
    else
        AdCompleted(false);
}

void InterstitialController::CloseContainer()
{
    // The copy keeps the container alive through CloseAd, which may report its destruction at once
    // and so lead to a reset of `_adContainer`.
    if (const auto container = _adContainer)
        container->CloseAd();
}

// Ending a showing ---------------------------------------------------------------------------------------------------

void InterstitialController::HandleAdFailure(FailedAdCauses cause, const std::string& message, bool continueLoading)
{
    IReportService* reports = Reports();
    if (continueLoading && reports)
        reports->ReportContinueLoadAd(AdSlotControllerBase::SlotName(), _adSlot.get(), Parameters()->SlotType,
                                      _isPrecache, MillisecondsSince(_attemptStartTime), FailedLoadAdCauses::Timeout,
                                      message, _creativesAttempted, _displayState, _restartState,
                                      !_didReportImpression);
    // Once the impression was counted, the showing is not reported as failed as well; the caller
    // only gets the event.
    if (_didReportImpression) {
        NotifyFailedToDisplayAdEvent();
    } else {
        const LineItem* lineItem = CurrentLineItem();
        const auto* adapter = _creativeAdapter.get();
        const std::string impressionId = lineItem ? lineItem->ImpressionId : std::string();
        if (reports) {
            reports->ReportFailedAd(AdSlotControllerBase::SlotName(), _adSlot.get(), Parameters()->SlotType,
                                    _surfaceName, MillisecondsSince(_attemptStartTime), 0, cause, message,
                                    MillisecondsSince(_openContainerTime));
            reports->ReportFailedAdDetails(
                impressionId, adapter ? TextOr(adapter->NetworkLineItemId()) : "",
                adapter ? TextOr(adapter->NetworkLineItemName()) : "",
                adapter ? adapter->GetPublisherRevenue().value_or(0) : 0.0,
                adapter ? TextOr(adapter->NetworkRequestId()) : "", adapter ? TextOr(adapter->GetNetworkType()) : "",
                MillisecondsSince(_loadCompleteTime), adapter ? TextOr(adapter->GetCreativeId()) : "");
            if (cause == FailedAdCauses::Unfulfilled)
                reports->ReportUnfulfilled(AdSlotControllerBase::SlotName(), impressionId,
                                           GetUnfulfilledMask(_adSlot.get()), _lastProviderError);
        }
        // The caller learns that the showing ended, unless the load failure behind it was just raised.
        if (!_suppressFailedToDisplay)
            NotifyFailedToDisplayAdEvent();
    }
    // Has to come last: the reports above read the slot, the surface name and the start times, and
    // a reset clears them.
    AdCompleted(continueLoading);
}

void InterstitialController::AdCompleted(bool continueLoading)
{
    // With a showing under way the container decides how it ends. Without one there is only a load
    // to drop, and none at all when that state is Idle too.
    if (_displayState != DisplayStates::Idle) {
        _adCompleted = true;
        if (_adContainer) {
            CloseContainer();
        } else if (_displayState == DisplayStates::Opening && !IsDirect() && !_containerAbandoned) {
            // The container was asked for and has not arrived. `_adCompleted` is set, so
            // OnAdContainerCreated closes it and does the reset then. A direct ad gets no
            // container and an abandoned one is not waited for, so both go on to Reset.
            return;
        }
    } else {
        if (_loadState == LoadStates::Idle)
            return;
        _adCompleted = true;
        CloseContainer();
    }
    const auto* options = Parameters()->ClientConfigOptions.get();
    if (options && options->ContinueLoadingI12Enabled() && continueLoading) {
        if (_displayState == DisplayStates::Waiting) {
            // Returning without Reset keeps the slot, the adapter and the request id, so the load
            // can finish. Only a waiting showing allows this; in another state the load is dropped
            // by the reset below.
            _displayState = DisplayStates::Idle;
            StopAllPendingDialogAndEvents();
            // The load goes on for the next showing, which must not find this one's completion.
            _adCompleted = false;
            return;
        }
        AdLogger::Error("InterstitialControllerBase AdCompleted: Unexpected DisplayState " +
                        std::string(MemberName(_displayState)) + " while continuing loading.");
    }
    Reset(false);
}

void InterstitialController::Reset(bool forced)
{
    const auto keep = Runtime::Self(this);
    _loadRetryTask.Cancel();
    _loadTimeoutTask.Cancel();
    _expiryTimeoutTask.Cancel();
    // Reported before anything is cleared, because the report needs the line item and the start
    // time. Listeners run while the state is still Displayed, so a Show made from this event is
    // turned away as not idle.
    if (_displayState == DisplayStates::Displayed) {
        if (IReportService* reports = Reports())
            reports->ReportDismissedAd(CurrentLineItem(), MillisecondsSince(_displayStartTime));
        NotifyDismissedAdEvent();
    }
    if (_creativeAdapter)
        _creativeAdapter->DestroyAd();
    // Without force and without a showing this block is skipped: the adapter is destroyed and the
    // timers stop, but the load state stays. A failed precache therefore remains Failed until
    // Precache or Show clears it.
    if (forced || _displayState != DisplayStates::Idle) {
        _loadState = LoadStates::Idle;
        _displayState = DisplayStates::Idle;
        _restartState = RestartStates::Never;
        _isPrecache = false;
        // Dispose was called during the showing. Both states are already Idle here, which
        // DisposeController needs, or it would defer itself again. It calls Reset once more, so
        // this call returns straight after.
        if (_destroyDeferred) {
            _destroyDeferred = false;
            // The dialog of a waiting showing and its timers go first, or they would outlive the controller.
            StopAllPendingDialogAndEvents();
            DisposeController();
            return;
        }
        SetInternalAdParametersToInitial();
        StopAllPendingDialogAndEvents();
    }
    DismissConfirmationDialog();
    _closeAllowed = false;
    if (_creativeAdapter)
        _creativeAdapter->IsCloseAllowedUpdate(false);
    DrawFrequencyRule();
}

void InterstitialController::SetInternalAdParametersToInitial()
{
    AdSlotControllerBase::SetInternalAdParametersToInitial();
    _requestId.clear();
    _adContainer.reset();
    _adSlot.reset();
    _surfaceName.clear();
    // The minimum value stands for "not set"; ReportBackgroundAd and ReportResumedAd depend on it
    // to tell a first hide or resume from later ones.
    for (Runtime::DateTime* time :
         {&_loadCreativeStartTime, &_displayStartTime, &_attemptStartTime, &_openContainerTime,
          &_lastContainerVisibleTime, &_lastContainerHiddenTime, &_closeDelayStartTime})
        *time = Runtime::DateTime::MinValue();
    _didReportImpression = false;
    _rewardCreditGranted = false;
    _adCompleted = false;
    _closeAllowed = false;
    _retryCount = 0;
    _closeDelay = TimeSpan::Zero();
    _remainingCloseDelay = TimeSpan::Zero();
}

// Leaves the retry timer and the slot time-out alone, because AdCompleted also calls this for a
// load that goes on. Reset cancels those two itself.
void InterstitialController::StopAllPendingDialogAndEvents()
{
    DismissProgressDialog();
    _displayTimeoutTask.Cancel();
    _creativeLoadTimeoutTask.Cancel();
    CancelCloseDelay();
    _reportBackgroundedAdTask.Cancel();
    _expiryTimeoutTask.Cancel();
}

void InterstitialController::DismissProgressDialog()
{
    // The dialog object is kept after it is dismissed, and the next Show uses it again.
    if (_progressDialog)
        _progressDialog->Dismiss();
}

void InterstitialController::DismissConfirmationDialog()
{
    // The member is cleared before Dismiss, so a nested call finds no dialog and does not dismiss
    // it twice.
    if (const auto dialog = std::exchange(_confirmationDialog, nullptr))
        dialog->Dismiss();
}

void InterstitialController::Dispose(bool)
{
    // Disposing again has no effect, even while the first call is still deferred by a showing.
    if (_disposed)
        return;
    _disposed = true;
    DisposeController();
}

void InterstitialController::DisposeController()
{
    // An ad in progress is not cut off. Reset sees the flag when the showing ends and calls back
    // here with the display Idle.
    if (_displayState != DisplayStates::Idle) {
        _destroyDeferred = true;
        return;
    }
    const auto keep = Runtime::Self(this);
    // Set before Reset, so that LoadAd starts nothing more and a selectAds answer still on its way
    // is dropped.
    _controllerDisposed = true;
    // An ad that was loaded but not shown is reported as discarded, while the line item and its
    // load time are still there.
    if (_loadState == LoadStates::Ready)
        if (IReportService* reports = Reports())
            reports->ReportDiscardedAd(CurrentLineItem(), MillisecondsSince(_loadCompleteTime),
                                       DiscardCauses::Destroyed);
    // A running load ends here: its creative time-out would otherwise walk on through the waterfall.
    _creativeLoadTimeoutTask.Cancel();
    // The display is Idle at this point, so this destroys the adapter and stops the remaining
    // timers and the confirmation dialog, but does not clear the parameters.
    Reset(false);
}

// Events -------------------------------------------------------------------------------------------------------------

void InterstitialController::NotifyLoadedAdEvent()
{
    // Held here as well as in the callers, since the event is given `*this`, which has to stay
    // valid until the last listener has returned. The other notify methods do the same.
    const auto keep = Runtime::Self(this);
    if (AdLoaded.HasListeners())
        AdLoaded.Raise(*this, EventArgs());
}

void InterstitialController::NotifyFailedToLoadAdEvent()
{
    const auto keep = Runtime::Self(this);
    if (AdFailedToLoad.HasListeners())
        AdFailedToLoad.Raise(*this);
}

void InterstitialController::NotifyDisplayedAdEvent()
{
    const auto keep = Runtime::Self(this);
    if (AdDisplayed.HasListeners())
        AdDisplayed.Raise(*this, EventArgs());
}

void InterstitialController::NotifyFailedToDisplayAdEvent()
{
    const auto keep = Runtime::Self(this);
    if (AdFailedToDisplay.HasListeners())
        AdFailedToDisplay.Raise(*this, EventArgs());
}

void InterstitialController::NotifyDismissedAdEvent()
{
    const auto keep = Runtime::Self(this);
    if (AdDismissed.HasListeners())
        AdDismissed.Raise(*this, EventArgs());
}

void InterstitialController::NotifySkippedAdEvent()
{
    const auto keep = Runtime::Self(this);
    if (AdSkipped.HasListeners())
        AdSkipped.Raise(*this);
}

void InterstitialController::NotifyClickedAdEvent()
{
    const auto keep = Runtime::Self(this);
    if (AdClicked.HasListeners())
        AdClicked.Raise(*this, EventArgs());
}

} // namespace Corvane::Ads::Managed
