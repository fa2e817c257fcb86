/*
 * Keeps a banner on screen while the next one loads behind it. `_adSlot` and `_creativeAdapter`
 * belong to the ad on display, `_nextAdSlot` and `_nextCreativeAdapter` to the one being loaded,
 * and PresentAd moves the second pair into the first. A load runs from LoadAd through the
 * selectAds answer, FindNextCreative and LoadCreative to OnLoadedAd, and a failed creative goes
 * back to FindNextCreative until the line items run out. `_loadState` and `_displayState` change
 * independently, and an ad is presented only in ReadyToRotate, which StartShowing and Rotate set.
 * Separate timers drive the creative's time limit, the rotation and the delayed reload.
 */
#include "Packages/CorvaneAds/Managed/Slots/BannerController.h"

#include "Packages/CorvaneAds/Formats/BannerUtils.h"
#include "Packages/CorvaneAds/Managed/IReportService.h"
#include "Packages/CorvaneAds/Managed/Slots/UnfulfilledBitmask.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Requests/ClientStorage.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Format.h"

#include <cmath>

namespace Corvane::Ads::Managed {

namespace {

constexpr const char* LogTag = "BannerControllerBase";

std::string TextOr(const std::optional<std::string>& text)
{
    return text.value_or(std::string());
}

// An exception from the adapter must not cost the report that asks for the type, so it is answered
// with the same placeholder as a missing type. A type that is present but empty is passed on
// unchanged.
std::string NetworkTypeOf(const ICreativeAdapter& adapter)
{
    try {
        const auto type = adapter.GetNetworkType();
        return type ? *type : "networkType_missing";
    } catch (const std::exception&) {
        return "networkType_missing";
    }
}

} // namespace

// The position's numeric value is the index, so the names must stay in the order of the enum's
// values. With eight names, 7 gives "Unset" and 8 or more gives an empty view instead of reading
// past the table.
std::string_view BannerPositionName(Ads::BannerPosition position)
{
    static constexpr std::string_view names[] = {"Bottom",   "Top",        "Middle",      "TopLeft",
                                                 "TopRight", "BottomLeft", "BottomRight", "Unset"};
    const auto index = static_cast<std::size_t>(position);
    return index < std::size(names) ? names[index] : std::string_view();
}

// Works without parameters too: the size then falls back to the default, and coordinates and
// position keep their initial values.
BannerController::BannerController(std::shared_ptr<const BannerAdControllerParameters> parameters) :
    AdSlotControllerBase(parameters)
{
    const Ads::AdSize size = parameters && parameters->AdSize ? *parameters->AdSize : BannerUtils::GetDefaultAdSize();
    AdLogger::Info(std::string(LogTag) + ": requestedAdSize=" + size.ToString());
    if (parameters) {
        _slotName = parameters->SlotName;
        _x = parameters->X;
        _y = parameters->Y;
        _bannerPosition = parameters->BannerPosition;
    }
    _width = size.Width;
    _height = size.Height;
    _creativeAdapterType = CreativeAdapterType::CreativeBannerAdapter;
    _loadState = LoadStates::Idle;
    // Hidden keeps PresentAd from acting, so the first ad is loaded ahead and waits in the Ready
    // state until StartShowing.
    _displayState = DisplayStates::Hidden;
    AdLogger::Info(std::string(LogTag) + ": Created Banner with x=" + (_x ? std::to_string(*_x) : "") +
                   " y=" + (_y ? std::to_string(*_y) : "") + " width=" + std::to_string(_width) +
                   " height=" + std::to_string(_height) +
                   " bannerPosition=" + std::string(_bannerPosition ? BannerPositionName(*_bannerPosition) : ""));
    BannerUtils::GetScreenInfo(parameters && parameters->UseSafeAreaOnly);
    // Comes last because the load reads the fields set above, such as the size it reports and the
    // display state.
    LoadAd();
}

BannerController::~BannerController() = default;

// Adds the banner's own fields to the base reset. The pending slot and its adapter are not touched
// here.
void BannerController::SetInternalAdParametersToInitial()
{
    AdSlotControllerBase::SetInternalAdParametersToInitial();
    _requestId.clear();
    _adSlot.reset();
    _surfaceName.clear();
    for (Runtime::DateTime* time :
         {&_loadCreativeStartTime, &_attemptStartTime, &_lastHiddenTime, &_lastVisibleTime, &_rotationStartTime,
          &_nextScheduledRotationTime, &_creativeNewAndReusableLoadStartTime})
        *time = Runtime::DateTime::MinValue();
}

// The banner's keys are present even when a coordinate or the position is unset. As the values are
// kept in std::any, a reader has to ask for the exact type of the member, not for a plain number.
std::map<std::string, std::any> BannerController::CreateUserInfoMap(const std::shared_ptr<LineItem>& lineItem)
{
    auto map = AdSlotControllerBase::CreateUserInfoMap(lineItem);
    map["CreativeAdapterFactoryXCoordinate"] = _x;
    map["CreativeAdapterFactoryYCoordinate"] = _y;
    map["CreativeAdapterFactoryMaxAdWidth"] = _width;
    map["CreativeAdapterFactoryMaxAdHeight"] = _height;
    map["CreativeAdapterFactoryBannerPosition"] = _bannerPosition;
    return map;
}

// 0 means that there is no line item to rotate. With a line item, an interval below 1 is replaced
// by the default: 30 stays 30, while 0 or -5 gives the default interval.
std::int32_t BannerController::GetRotationInterval() const
{
    const LineItem* lineItem = CurrentLineItem();
    if (!lineItem)
        return 0;
    return lineItem->RotationInterval >= 1 ? lineItem->RotationInterval : GetDefaultRotationInterval();
}

// Loading ------------------------------------------------------------------------------------------------------------

void BannerController::LoadAd()
{
    // A failed load may start again too: the delayed reload and the rotation both come here after a failure.
    if (_loadState != LoadStates::Idle && _loadState != LoadStates::Failed)
        return;
    _loadStartTime = Now();
    _loadState = LoadStates::Loading;
    // A load counts as precache unless the banner is already waiting to put its result on screen.
    _isPrecache = _displayState != DisplayStates::ReadyToRotate;
    // The id survives failed loads and rotations, so retries share it. StopShowing, Dispose and
    // the reset clear it, and the next load then gets a new one.
    if (_requestId.empty())
        _requestId = Platform::NewGuid();
    // This count is the power in LoadAdWithDelay, so each load started since the last reset makes
    // the next delay longer when the exponent is above 1.
    ++_loadCountWhileRotating;
    AdLogger::Trace(std::string(LogTag) + " LoadAd requestId=" + _requestId);
    if (IReportService* reports = Reports())
        reports->ReportLoadAd(AdSlotControllerBase::SlotName(), AdSlotType::Banner, _requestId, _isPrecache,
                              BannerUtils::ConvertAdSizeToLong(_width, _height));
    // Capturing `this` is enough, because RequestSlot holds the controller while it runs a
    // callback.
    RequestSlot(
        GetMaxBannerLineItems(), [this](const SelectAdsResponse& response) { OnSelectAdsSuccess(response); },
        [this](const std::string& message) { OnSelectAdsFailure(message); });
}

void BannerController::OnSelectAdsFailure(const std::string& message)
{
    AdLogger::Error("BannerControllerBase OnSelectAdsFailure: Failed to request selectAds " + message);
    HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, message);
}

void BannerController::OnSelectAdsSuccess(const SelectAdsResponse& response)
{
    // An answer belongs to the current load only if it carries the current id. After StopShowing
    // or Dispose the id is empty, so a late answer stops here, and with the load state back at
    // Idle it starts no retry.
    if (_requestId.empty() || _requestId != response.RequestId) {
        AdLogger::Error("BannerControllerBase OnSelectAdsSuccess: Invalid requestId " + _requestId);
        HandleAdLoadFailure(FailedLoadAdCauses::Invalid_Select_Ads_Result, "request id doesn't match the response");
        return;
    }
    // What the previous answer left behind is dropped first. Otherwise an old provider error or
    // cause flag would end up in the failure reports and the unfulfilled mask of this load.
    _nextAdSlot.reset();
    _lastProviderError.clear();
    _creativesAttempted = 0;
    _providerFailed = false;
    _clientTargetingFailed = false;
    _nextAdSlot = SlotFromResponse(response);
    if (!_nextAdSlot) {
        AdLogger::Error("BannerControllerBase OnSelectAdsSuccess: adSlots size is 0");
        HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, "no adSlot was returned");
        return;
    }
    // A mask from the server means that it has no ad for the slot. `_nextAdSlot` stays set because
    // the failure reports read the slot and its mask.
    if (!_nextAdSlot->ServerUnfulfilledBitmask.empty()) {
        AdLogger::Error("BannerControllerBase OnSelectAdsSuccess: unfulfilled " + _nextAdSlot->AdSlotName);
        HandleAdLoadFailure(FailedLoadAdCauses::Unfulfilled, _nextAdSlot->ErrorMessage);
        return;
    }
    _failedLoadAdCause = FailedLoadAdCauses::Unfulfilled;
    FindNextCreative();
}

// Serves both the first creative of an answer and the fallback after a failure or timeout. Since
// tried line items are passed over, calling it again moves on to the next one, and the load fails
// as a whole when none is left.
void BannerController::FindNextCreative()
{
    if (!_nextAdSlot) {
        HandleAdLoadFailure(FailedLoadAdCauses::No_Select_Ads_Result, "AdSlot was null");
        return;
    }
    if (_nextAdSlot->Ads.empty()) {
        HandleAdLoadFailure(FailedLoadAdCauses::Invalid_Select_Ads_Result, _nextAdSlot->ErrorMessage);
        return;
    }
    // A reference of its own keeps the slot alive while adapters are created and checked, whatever
    // happens to `_nextAdSlot` meanwhile.
    const auto slot = _nextAdSlot;
    if (auto next = NextCreative(*slot, ImagePlacementType::Banner, RichPlacementType::Banner,
                                 FailedLoadLineItemCauses::Load_Content_Failed, "Could not create adapter")) {
        // The adapter still held here is the one that failed or timed out before. Once it is
        // replaced, OnLoadedAd and OnFailedToLoadAd no longer recognise it and ignore its late
        // callbacks.
        if (_nextCreativeAdapter)
            _nextCreativeAdapter->DestroyAd();
        _nextCreativeAdapter = std::move(next->Adapter);
        // Set before LoadCreative, which takes the time limit from this line item.
        slot->Ad = std::move(next->Item);
        LoadCreative();
        return;
    }
    HandleAdLoadFailure(FailedLoadAdCauses::Load_Line_Item_Failed, "No more creatives to fallback to");
}

// Starts the time limit and then the load of the creative that FindNextCreative put in place.
// `_nextCreativeAdapter` must not be null.
void BannerController::LoadCreative()
{
    const LineItem* lineItem = _nextAdSlot ? _nextAdSlot->Ad.get() : nullptr;
    // The line item's limit counts from 0 upwards and a negative one means the default: 10 arms
    // ten seconds, 0 arms nothing, -1 uses GetProviderTimeout.
    const std::int32_t timeout =
        lineItem && lineItem->ProviderTimeout >= 0 ? lineItem->ProviderTimeout : GetProviderTimeout();
    if (timeout > 0 && _nextAdSlot && _nextAdSlot->Ad != _nextAdSlot->LastAd) {
        AdLogger::Trace(std::string(LogTag) +
                        ": Kicking off creativeLoadTimeoutTask with delay=" + std::to_string(timeout));
        // Armed before the load starts, so that an adapter that answers at once finds the timer
        // already there to cancel.
        _creativeLoadTimeoutTask.Arm(TimeSpan::FromSeconds(timeout),
                                     Later(this, &BannerController::OnCreativeLoadTimeout));
    } else {
        AdLogger::Warning("BannerControllerBase StartCreativeLoadTimeout: Not starting creative load timeout");
    }
    // The local reference keeps the adapter alive during LoadAd: if it fails at once, the callback
    // leads to FindNextCreative, which replaces the member.
    const auto adapter = _nextCreativeAdapter;
    adapter->LoadAd();
    _loadCreativeStartTime = Now();
    _creativeNewAndReusableLoadStartTime = _loadCreativeStartTime;
}

// Treats a creative that takes too long like a failed one. The load as a whole stays in Loading
// while another line item is tried.
void BannerController::OnCreativeLoadTimeout()
{
    AdLogger::Info("BannerControllerBase: Creative load time out");
    ReportLineItemFailed(_nextAdSlot ? _nextAdSlot->Ad.get() : nullptr, FailedLoadLineItemCauses::Load_Content_Timeout,
                         "onCreativeLoadTimeout");
    FindNextCreative();
}

void BannerController::CancelCreativeLoadTimeout()
{
    AdLogger::Info("BannerControllerBase: Cancelling Creative load time out");
    _creativeLoadTimeoutTask.Cancel();
}

// Two different adapters can call this. A third-party adapter on display has refreshed its own
// content, which counts as a new impression but not as a load of this controller. The pending
// adapter has finished the current load, and its ad is presented if the banner waits for one.
void BannerController::OnLoadedAd(const std::shared_ptr<ICreativeAdapter>& adapter)
{
    const auto keep = Runtime::Self(this);
    const LineItem* current = CurrentLineItem();
    const bool onDisplay =
        adapter && adapter == _creativeAdapter && current && current->CreativeType == AdCreativeType::ThirdParty;
    if (onDisplay && _displayState != DisplayStates::Hidden) {
        if (IReportService* reports = Reports())
            reports->ReportImpression(current, NetworkTypeOf(*adapter), 0);
        NotifyDisplayedAdEvent();
        const std::int32_t interval = GetRotationInterval();
        AdLogger::Trace(std::string(LogTag) + ": OnLoadedAd existing rotationInterval=" +
                        std::to_string(_rotationInterval) + " newRotationInterval=" + std::to_string(interval));
        // The refreshed ad may come with another interval. The time already spent counts towards
        // it: 20 seconds into the rotation, a new interval of 30 arms 10 more seconds, and one of
        // 15 rotates at once.
        if (IsRotating() && interval != _rotationInterval) {
            _rotationInterval = interval;
            const double elapsed = (Now() - _rotationStartTime).TotalSeconds();
            AdLogger::Trace(std::string(LogTag) + ": OnLoadedAd elapsedTime=" + Runtime::Format("{0}", elapsed) +
                            " rotationInterval=" + std::to_string(interval));
            _rotationDelayRunnable.Arm(TimeSpan::FromSeconds(elapsed >= interval ? 0 : interval - elapsed),
                                       Later(this, &BannerController::Rotate));
        }
        return;
    }
    // The refresh happened while the banner was hidden, so it is reported as a hidden impression
    // and no display event is raised.
    if (onDisplay) {
        if (IReportService* reports = Reports())
            reports->ReportHiddenImpression(current, MillisecondsSince(_creativeNewAndReusableLoadStartTime),
                                            _loadState);
    }
    // Ends the refresh case and also drops callbacks from adapters that have since been replaced.
    if (!adapter || adapter != _nextCreativeAdapter)
        return;
    CancelCreativeLoadTimeout();
    _loadCompleteTime = Now();
    // The load was given up in the meantime, for instance after its last creative timed out, so
    // the late success changes nothing.
    if (_loadState != LoadStates::Loading)
        return;
    _loadState = LoadStates::Ready;
    _requestDuration = MillisecondsSince(_loadStartTime);
    // The creative that was loaded is the next slot's, not the one on display.
    const LineItem* loaded = _nextAdSlot ? _nextAdSlot->Ad.get() : nullptr;
    if (IReportService* reports = Reports()) {
        reports->ReportLoadedAd(loaded, _isPrecache, false, _requestDuration,
                                Milliseconds(_loadCreativeStartTime, _loadCompleteTime), _creativesAttempted,
                                GetEventState(_displayState), RestartStates::Never);
        reports->ReportLoadedAdDetails(loaded, _requestId, TextOr(adapter->NetworkRequestId()), NetworkTypeOf(*adapter),
                                       TextOr(adapter->NetworkLineItemId()), adapter->GetPublisherRevenue().value_or(0),
                                       BannerUtils::ConvertAdSizeToLong(_width, _height));
    }
    // Listeners hear of the load before the ad is shown. PresentAd does nothing unless the display
    // state is ReadyToRotate, so an ad loaded ahead stays Ready, and a listener that hides the
    // banner here also prevents its display.
    NotifyLoadedAdEvent();
    PresentAd();
}

// Like OnLoadedAd, tells the adapter on display from the pending one. A failure of the first is a
// failed refresh, which is reported without touching the load that runs behind it.
void BannerController::OnFailedToLoadAd(const std::shared_ptr<ICreativeAdapter>& adapter, const std::string& message)
{
    const auto keep = Runtime::Self(this);
    const LineItem* current = CurrentLineItem();
    if (adapter && adapter == _creativeAdapter && current && current->CreativeType == AdCreativeType::ThirdParty &&
        _displayState != DisplayStates::Hidden) {
        // A mask with just the provider's cause, since the flags behind GetUnfulfilledMask
        // describe the pending load and not this refresh.
        UnfulfilledBitmask mask;
        mask.AddCauseCode(UnfulfilledBitmask::PROVIDER_FAILED_C29);
        if (IReportService* reports = Reports())
            reports->ReportUnfulfilled(AdSlotControllerBase::SlotName(), GetImpressionId(_adSlot.get(), _requestId),
                                       mask.GetBitmask(), message);
        NotifyFailedToLoadAdEvent();
        return;
    }
    if (!adapter || adapter != _nextCreativeAdapter)
        return;
    CancelCreativeLoadTimeout();
    const LineItem* failed = _nextAdSlot ? _nextAdSlot->Ad.get() : nullptr;
    if (failed && failed->CreativeType == AdCreativeType::ThirdParty) {
        // Kept for later: the flag adds the provider cause to the unfulfilled mask, and the
        // message goes out with the failure report if no other line item loads.
        _providerFailed = true;
        ReportLineItemFailed(failed, FailedLoadLineItemCauses::Provider_Failed, message);
        _lastProviderError = message;
    } else {
        ReportLineItemFailed(failed, FailedLoadLineItemCauses::Load_Content_Failed, message);
    }
    FindNextCreative();
}

void BannerController::OnClickedAd(const std::shared_ptr<ICreativeAdapter>&)
{
    NotifyClickedAdEvent();
}

// Presenting and rotating --------------------------------------------------------------------------------------------

void BannerController::ReportDisplayedImpression(bool direct)
{
    // The empty surface name leaves out the surfaced impression report.
    ReportImpression(_isPrecache, std::string());
    // Third-party creatives skip this step; their revenue goes out through OnReceivedIlrd when the
    // adapter calls it.
    if (direct) {
        SendIlrdToClient();
        ReportImpressionIlrd();
    }
    NotifyDisplayedAdEvent();
}

void BannerController::PresentAd()
{
    // The gate for all callers. A hidden banner, or one already on display, is left as it is, so a
    // finished load can call this without checking.
    if (_displayState != DisplayStates::ReadyToRotate)
        return;
    // Ready without a slot does not count, because there would be nothing to move into `_adSlot`.
    const bool nextReady = _loadState == LoadStates::Ready && _nextAdSlot;
    if (!nextReady && !_creativeAdapter) {
        // Nothing to put on screen yet: the banner waits for its load, which presents when it finishes.
        if (_loadState != LoadStates::Loading)
            LoadAd();
        return;
    }
    _displayState = DisplayStates::DisplayedAd;
    bool swapped = false;
    if (nextReady) {
        // Back to Idle, since LoadAd refuses to start from Ready and the following ad could never
        // be loaded.
        _loadState = LoadStates::Idle;
        _adSlot = std::exchange(_nextAdSlot, nullptr);
        if (_nextCreativeAdapter) {
            // The old creative is destroyed before its pointer is overwritten, as nothing here
            // could reach it afterwards.
            if (_creativeAdapter)
                _creativeAdapter->DestroyAd();
            _creativeAdapter = std::exchange(_nextCreativeAdapter, nullptr);
            swapped = true;
        }
    }
    if (IReportService* reports = Reports())
        reports->ReportDisplayedAd(CurrentLineItem(), MillisecondsSince(_attemptStartTime),
                                   MillisecondsSince(_loadCompleteTime), _attemptCount - 1);
    ++_renderCount;
    ++_renderCountSinceRotationEnabled;
    if (!swapped) {
        // The creative on display stays, with its own slot; a load that runs goes on.
        _creativeNewAndReusableLoadStartTime = Now();
        if (_creativeAdapter)
            _creativeAdapter->OnReusedAd();
    }
    // Reached for a new and a reused creative alike, after the reuse has been announced.
    if (_creativeAdapter)
        _creativeAdapter->OnAdVisible();
    const LineItem* lineItem = CurrentLineItem();
    // A missing line item counts as direct.
    const bool direct = !lineItem || lineItem->CreativeType != AdCreativeType::ThirdParty;
    // A direct creative counts as a new impression each time it is presented, even when reused. A
    // reused third-party creative does not: its impressions are reported by OnLoadedAd when it
    // refreshes itself.
    if (direct || swapped)
        ReportDisplayedImpression(direct);
    AdLogger::Info("BannerControllerBase: displaying " + AdSlotControllerBase::SlotName());
    // Must run before LoadAdWithDelay, because it sets the load count to 0. The next ad is then
    // requested after one second, as any exponent to the power of 0 is 1.
    StartRotation();
    LoadAdWithDelay();
}

// Plans the next load with a growing delay, both after a presented ad and after a failed load.
void BannerController::LoadAdWithDelay()
{
    // The exponent of the slot on display wins when it is above 0; otherwise, or before any ad was
    // shown, the configured one is used.
    const float exponent = _adSlot && _adSlot->LoadRetryBackoffExponent > 0 ? _adSlot->LoadRetryBackoffExponent
                                                                            : GetLoadRetryBackoffExponent();
    // Whole seconds, with the fraction dropped. An exponent of 2 with a count of 3 gives 8
    // seconds, and 1.5 with a count of 2 gives 2.25, cut to 2.
    const double delay = std::trunc(std::pow(static_cast<double>(exponent), _loadCountWhileRotating));
    AdLogger::Info(std::string(LogTag) + ": Load Delay=" + Runtime::Format("{0}", delay));
    _loadAdDelayRunnable.Arm(TimeSpan::FromSeconds(delay),
                             [weak = std::weak_ptr<BannerController>(Runtime::Self(this))] {
                                 // The rotation may have started a load while this timer ran, and
                                 // that load must not be started twice. The weak pointer keeps the
                                 // timer from holding the banner alive.
                                 if (const auto self = weak.lock(); self && self->_loadState != LoadStates::Loading)
                                     self->LoadAd();
                             });
}

// Decides what happens after the current ad: a timed rotation, a retry after a failed load, or no
// rotation. It also starts the reload delay afresh by clearing the load count.
void BannerController::StartRotation()
{
    _loadCountWhileRotating = 0;
    if (!_isRotating) {
        _isRotating = true;
        _renderCount = 1;
    }
    _rotationInterval = GetRotationInterval();
    if (_rotationInterval > 0 && CurrentLineItem()) {
        StopRotation();
        _rotationStartTime = Now();
        _nextScheduledRotationTime = _rotationStartTime + Runtime::TimeSpan::FromSeconds(_rotationInterval);
        AdLogger::Info(std::string(LogTag) + ": Triggering next rotation in " + std::to_string(_rotationInterval) +
                       " seconds");
        // How long the banner was hidden before it was last shown, in milliseconds. Hidden at
        // second 10 and shown again at second 14 gives 4000; a banner that was never hidden gives
        // 0.
        const double pause =
            IsSet(_lastHiddenTime) ? static_cast<double>(Milliseconds(_lastHiddenTime, _lastVisibleTime)) : 0;
        if (IReportService* reports = Reports())
            reports->ReportEnableRotation(_surfaceName, _visibleCount, pause);
        ++_visibleCount;
        _rotationDelayRunnable.Arm(TimeSpan::FromSeconds(_rotationInterval), Later(this, &BannerController::Rotate));
    } else if (_loadState == LoadStates::Failed) {
        StopRotation();
        _rotationDelayRunnable.Arm(TimeSpan::FromSeconds(GetDefaultRotationInterval()),
                                   Later(this, &BannerController::Rotate));
    } else if (IReportService* reports = Reports()) {
        reports->ReportStoppedRotation(
            AdSlotControllerBase::SlotName(), _requestId, _adSlot.get(), RotationStoppedCause::RotationIntervalZero,
            _renderCountSinceRotationEnabled,
            static_cast<double>(IsSet(_lastVisibleTime) ? MillisecondsSince(_lastVisibleTime) : 0));
    }
}

// Measured from the last StartShowing, not from the start of the current interval, and 0 if the
// banner was never shown.
std::int64_t BannerController::RotationMilliseconds() const
{
    return IsSet(_lastVisibleTime) ? MillisecondsSince(_lastVisibleTime) : 0;
}

// The rotation timer's target. It puts the banner in line for display and then presents a ready
// ad, starts a load, or waits for the load that is running.
void BannerController::Rotate()
{
    const auto keep = Runtime::Self(this);
    const LineItem* lineItem = CurrentLineItem();
    // A cap of 0 means no cap; with a cap of 5 the rotation stops once `_renderCount` is 5. A slot
    // without a line item stops as well, while a banner that has no slot yet goes on to load one.
    if (_adSlot && (!lineItem || (lineItem->RotationCap != 0 && _renderCount >= lineItem->RotationCap))) {
        AdLogger::Info(std::string(LogTag) + ": Not rotating anymore, reached rotation cap of " +
                       std::to_string(lineItem ? lineItem->RotationCap : 0));
        if (IReportService* reports = Reports())
            reports->ReportStoppedRotation(AdSlotControllerBase::SlotName(), _requestId, _adSlot.get(),
                                           RotationStoppedCause::RotationCap, _renderCountSinceRotationEnabled,
                                           static_cast<double>(RotationMilliseconds()));
        StopRotation();
        return;
    }
    // A hidden banner makes no attempt to display, although the switch below can still start a
    // load for it.
    if (_displayState != DisplayStates::Hidden) {
        _displayState = DisplayStates::ReadyToRotate;
        std::int64_t precacheMs = 0;
        if (_loadState != LoadStates::Idle) {
            precacheMs = MillisecondsSince(_loadStartTime);
            // No attempt is counted yet. The state stays ReadyToRotate, so OnLoadedAd presents the
            // ad as soon as this load finishes.
            if (_loadState == LoadStates::Loading)
                return;
        }
        ++_attemptCount;
        _attemptStartTime = Now();
        if (IReportService* reports = Reports()) {
            const auto* adapter = _creativeAdapter.get();
            reports->ReportAttemptAd(
                AdSlotControllerBase::SlotName(), AdSlotType::Banner,
                adapter ? TextOr(adapter->NetworkLineItemId()) : "",
                adapter ? TextOr(adapter->NetworkLineItemName()) : "", _loadState, precacheMs, _attemptCount - 1,
                lineItem && !lineItem->ImpressionId.empty() ? lineItem->ImpressionId : _requestId,
                adapter ? TextOr(adapter->GetNetworkType()) : "", adapter ? TextOr(adapter->GetCreativeId()) : "");
        }
    }
    // A load started from here does not count as precache while the state is ReadyToRotate, and
    // its ad is presented right after loading.
    switch (_loadState) {
    case LoadStates::Loading: return;
    case LoadStates::Ready: PresentAd(); return;
    case LoadStates::Idle:
    case LoadStates::Failed: LoadAd(); return;
    }
}

// Brings the banner on screen, or in line for it. When no ad can be shown yet, the state stays
// ReadyToRotate and the running load presents its ad on arrival.
void BannerController::StartShowing()
{
    const auto keep = Runtime::Self(this);
    _surfaceName = AdSlotControllerBase::SlotName();
    _lastVisibleTime = Now();
    StopRotation();
    // Has to be set before PresentAd, which returns at once in any other state.
    _displayState = DisplayStates::ReadyToRotate;
    PresentAd();
}

// Hides the banner and drops the pending load, but keeps the slot and creative on display, so the
// next StartShowing can present them again without waiting for a load.
void BannerController::StopShowing()
{
    const auto keep = Runtime::Self(this);
    if (_creativeAdapter)
        _creativeAdapter->OnAdHidden();
    _lastHiddenTime = Now();
    // The banner was still waiting for an ad, so that attempt ends as abandoned. This must come
    // before the state becomes Hidden, since HandleAdFailure reports only from ReadyToRotate.
    if (_displayState == DisplayStates::ReadyToRotate)
        HandleAdFailure(FailedAdCauses::Ad_Abandoned, "adContainer hidden while loading the next ad", true);
    // Comes after the failure handling, because that may start the rotation again.
    const bool wasRotating = StopRotation();
    const double rotationMs =
        IsSet(_lastVisibleTime) ? static_cast<double>(Milliseconds(_lastVisibleTime, _lastHiddenTime)) : 0;
    if (IReportService* reports = Reports()) {
        if (wasRotating)
            reports->ReportStoppedRotation(AdSlotControllerBase::SlotName(), _requestId, _adSlot.get(),
                                           RotationStoppedCause::Disabled, _renderCountSinceRotationEnabled,
                                           rotationMs);
        // The state still tells whether the banner was on screen, so a second call in a row does
        // not report the rotation as disabled again.
        if (_displayState != DisplayStates::Hidden)
            reports->ReportDisableRotation(AdSlotControllerBase::SlotName(), _requestId, _adSlot.get(),
                                           _renderCountSinceRotationEnabled, rotationMs);
    }
    _renderCountSinceRotationEnabled = 0;
    _displayState = DisplayStates::Hidden;
    // The member is emptied before DestroyAd runs, so a callback made during the destruction no
    // longer matches the pending adapter.
    if (_nextCreativeAdapter)
        std::exchange(_nextCreativeAdapter, nullptr)->DestroyAd();
    CancelCreativeLoadTimeout();
    _nextAdSlot.reset();
    _loadState = LoadStates::Idle;
    // Makes a selectAds answer that is still on its way fail the id check.
    _requestId.clear();
    _loadCountWhileRotating = 0;
    CancelLoadAdWithDelay();
}

// Failures -----------------------------------------------------------------------------------------------------------

void BannerController::HandleAdLoadFailure(FailedLoadAdCauses cause, const std::string& message)
{
    // The steps below raise events, and a listener may release the banner.
    const auto keep = Runtime::Self(this);
    const auto report = [&] {
        if (IReportService* reports = Reports())
            reports->ReportFailedLoadAd(AdSlotControllerBase::SlotName(), _nextAdSlot.get(), AdSlotType::Banner,
                                        _isPrecache, MillisecondsSince(_loadStartTime), cause, message,
                                        _creativesAttempted, GetEventState(_displayState), RestartStates::Never,
                                        _lastProviderError);
    };
    if (cause == FailedLoadAdCauses::Low_Memory) {
        report();
        HandleAdFailure(FailedAdCauses::Low_Memory, message, true);
    }
    // Only a running load can fail, so a late failure after StopShowing or Dispose neither changes
    // the state nor starts a retry.
    if (_loadState == LoadStates::Loading) {
        _loadState = LoadStates::Failed;
        report();
    }
    // A failed load becomes a failed display only when the banner was waiting for that ad. While
    // an ad is on screen or the banner is hidden, the viewer has missed nothing.
    if (_displayState == DisplayStates::ReadyToRotate)
        HandleAdFailure(ToFailedAdCause(cause), message, true);
    // Counting from a reset, three failed loads in a row with an exponent of 2 wait 2, 4 and 8
    // seconds, as long as no StartRotation clears the count in between.
    if (_loadState == LoadStates::Failed)
        LoadAdWithDelay();
}

void BannerController::HandleAdFailure(FailedAdCauses cause, const std::string& message, bool stopRotation)
{
    AdLogger::Trace(std::string(LogTag) + " HandleAdFailure stopRotation=" + (stopRotation ? "true" : "false"));
    // Low memory is announced in any display state, so this stands before the check that ends the
    // method for banners not waiting to be shown.
    if (cause == FailedAdCauses::Low_Memory)
        NotifyFailedToLoadAdEvent();
    if (_displayState != DisplayStates::ReadyToRotate)
        return;
    // Leaving ReadyToRotate makes sure that one waiting attempt is reported as failed once.
    _displayState = DisplayStates::RotationFailed;
    if (IReportService* reports = Reports()) {
        const auto* adapter = _creativeAdapter.get();
        // The slot reported is the pending one that failed, while the adapter details further down
        // come from the creative still on display, if there is one.
        reports->ReportFailedAd(AdSlotControllerBase::SlotName(), _nextAdSlot.get(), AdSlotType::Banner, "",
                                MillisecondsSince(_attemptStartTime), _attemptCount - 1, cause, message, 0);
        const LineItem* lineItem = CurrentLineItem();
        reports->ReportFailedAdDetails(
            lineItem ? lineItem->ImpressionId : "", adapter ? TextOr(adapter->NetworkLineItemId()) : "",
            adapter ? TextOr(adapter->NetworkLineItemName()) : "",
            adapter ? adapter->GetPublisherRevenue() : std::nullopt, adapter ? TextOr(adapter->NetworkRequestId()) : "",
            adapter ? TextOr(adapter->GetNetworkType()) : "", 0, adapter ? TextOr(adapter->GetCreativeId()) : "");
    }
    // A timer that is already running is left alone, so the failure does not lengthen the wait.
    // Without one, StartRotation arranges the next try.
    if (!_rotationDelayRunnable.Armed())
        StartRotation();
    // An unfulfilled slot is reported a second time with its mask and announced to the listeners.
    // Other display failures, apart from low memory above, raise no event here.
    if (cause == FailedAdCauses::Unfulfilled) {
        if (IReportService* reports = Reports())
            reports->ReportUnfulfilled(AdSlotControllerBase::SlotName(), GetImpressionId(_nextAdSlot.get(), _requestId),
                                       GetUnfulfilledMask(_nextAdSlot.get()), _lastProviderError);
        NotifyFailedToLoadAdEvent();
    }
}

// Disposal and events ------------------------------------------------------------------------------------------------

void BannerController::Dispose(bool)
{
    // Later calls do nothing, so the discarded ad is reported once at most.
    if (_disposed)
        return;
    _disposed = true;
    // An ad that was loaded but never shown is reported as discarded. This has to come first, as
    // the load state, the slot and the load time it reads are cleared below.
    if (_loadState == LoadStates::Ready && _nextAdSlot)
        if (IReportService* reports = Reports())
            reports->ReportDiscardedAd(_nextAdSlot->Ad.get(), MillisecondsSince(_loadCompleteTime),
                                       DiscardCauses::Destroyed);
    _loadState = LoadStates::Idle;
    _displayState = DisplayStates::Hidden;
    CancelCreativeLoadTimeout();
    // A disposed banner must not come back with a delayed reload.
    CancelLoadAdWithDelay();
    _loadCountWhileRotating = 0;
    StopRotation();
    // Emptied before DestroyAd for the same reason as in StopShowing: callbacks during the
    // destruction must not find the adapter still in place.
    if (_creativeAdapter)
        std::exchange(_creativeAdapter, nullptr)->DestroyAd();
    if (_nextCreativeAdapter)
        std::exchange(_nextCreativeAdapter, nullptr)->DestroyAd();
    _adSlot.reset();
    _nextAdSlot.reset();
    _requestId.clear();
    _loadCompleteTime = Runtime::DateTime::MinValue();
}

// Leaves the stored details of an earlier banner in place when there is no line item or adapter to
// describe.
void BannerController::SetAdImpressionDetails()
{
    if (const auto details = BuildImpressionDetails())
        ClientStorage::SetLastBannerAdImpressionDetails(*details);
}

// The surface name is set by StartShowing, so an ad that was loaded ahead of the first one is
// announced with an empty name.
void BannerController::NotifyLoadedAdEvent()
{
    const auto keep = Runtime::Self(this);
    if (AdLoaded.HasListeners())
        AdLoaded.Raise(*this, AdEventArgs(_surfaceName, std::nullopt));
}

void BannerController::NotifyFailedToLoadAdEvent()
{
    const auto keep = Runtime::Self(this);
    // Unlike the other events, this one does not pass the controller to its listeners.
    if (AdFailedToLoad.HasListeners())
        AdFailedToLoad.Raise(AdEventArgs(_surfaceName, std::nullopt));
}

void BannerController::NotifyDisplayedAdEvent()
{
    const auto keep = Runtime::Self(this);
    if (AdDisplayed.HasListeners())
        AdDisplayed.Raise(*this, AdEventArgs(_surfaceName, std::nullopt));
}

void BannerController::NotifyClickedAdEvent()
{
    const auto keep = Runtime::Self(this);
    if (AdClicked.HasListeners())
        AdClicked.Raise(*this, AdEventArgs(_surfaceName, std::nullopt));
}

} // namespace Corvane::Ads::Managed
