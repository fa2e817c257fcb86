/*
 * Runs the cycle of one rewarded slot: request, wait for the answer, show, report, clear and
 * request again. Three flags (loading, playing, loaded) decide whether Load may start, and the
 * SDK's answers, passed in by the owner, move them on. Status reports go through
 * OnRewardedVideoStatusChanged, which feeds analytics and then the listener. ClearRewardedAd
 * forgets the place and the network, so handlers report first and clear afterwards. Apart from the
 * impression handler, the handlers do not compare slots, so the caller must pass only this slot's
 * callbacks.
 */
#include "Core/Service/Ad/RewardedAdObject.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Ad/IRewardedVideoStatusListener.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Async.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"
#include "Runtime/Strings.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for most negative values,
// which a plain char can hold.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

} // namespace

// Nothing is requested here; the cycle begins with the first Load.
RewardedAdObject::RewardedAdObject(std::string adSlot, std::shared_ptr<IAdsSdk> sdk, AdTrackers trackers,
                                   std::weak_ptr<IRewardedVideoStatusListener> listener, int mediationIndicatorValue) :
    _adSlot(std::move(adSlot)), _sdk(std::move(sdk)), _trackers(std::move(trackers)), _listener(std::move(listener)),
    _mediationIndicatorValue(mediationIndicatorValue)
{}

void RewardedAdObject::LogI(std::string_view method, const std::string& message) const
{
    Logger::Info("[AdService]::{0}: {1}", method, message);
}

void RewardedAdObject::LogW(std::string_view method, const std::string& message) const
{
    Logger::Warn("[AdService]::{0}: {1}", method, message);
}

bool RewardedAdObject::IsRewardedAdAvailable() const
{
    return _sdk && _sdk->IsRewardedAdAvailable(_adSlot);
}

void RewardedAdObject::Load()
{
    // A delayed retry, a resume and a dismissal can all end up here, and these flags keep them
    // from requesting the slot twice.
    if (_isVideoLoadingInProgress || _isVideoPlayingInProgress || _rewardedAdLoaded)
        return;
    Logger::Debug("[RewardedAdObject] Load AdSlot: {0}", _adSlot);
    _isVideoLoadingInProgress = true;
    ++_rewardedAdLoadRetryCount;
    // A fresh id per request ties together the tracking of load, show and reward. ClearRewardedAd
    // leaves it in place until the next load replaces it.
    _rewardedLoadRequestId = Platform::NewGuid();
    _trackers.RemoteInfo("Rewarded Ad Load Start", {{"adSlot", _adSlot},
                                                    {"retryCount", ToText(_rewardedAdLoadRetryCount)},
                                                    {"requestId", _rewardedLoadRequestId}});
    _sdk->PrecacheRewardedAd(_adSlot);
    Logger::Debug("RequestRewarded...");
    OnRewardedVideoStatusChanged(RewardedVideoCategory::MainAd, RewardedVideoResult::NotLoaded, "",
                                 _rewardedLoadRequestId);
}

void RewardedAdObject::LoadAfter(TimeSpan delay)
{
    // Several reloads may wait at once: one that finds the slot busy or loaded does nothing.
    Runtime::Delay(delay).Callback([weak = Handle<RewardedAdObject>(Runtime::Self(this))](const Task<>& waited) {
        // The handle is weak, so the wait does not keep this object alive; if the object is gone
        // by then, or the wait did not succeed, no load starts.
        if (const auto self = weak.Lock(); self && waited.IsSucceeded())
            self->Load();
    });
}

void RewardedAdObject::OnRewardedAdLoaded(const AdCallback& ad)
{
    Logger::Info("[RewardedAdObject]::OnRewardedAdLoaded {0} at surface: {1}", _adSlot, ad.Surface);
    _trackers.RemoteInfo("Rewarded Ad Load Success", {{"adSlot", _adSlot},
                                                      {"retryCount", ToText(_rewardedAdLoadRetryCount)},
                                                      {"requestId", _rewardedLoadRequestId},
                                                      {"surface", ad.Surface}});
    _sdk->DidPromptRewardedAd(_adSlot, ad.Surface);
    _sdk->DidSurfaceRewardedAd(_adSlot, ad.Surface);
    // State is settled before the event and the listener run, so code reacting to them already
    // sees a loaded ad and a retry count of 0.
    _rewardedAdLoaded = true;
    _isVideoLoadingInProgress = false;
    _rewardedAdLoadRetryCount = 0;
    OnVideoLoaded.Raise(_rewardedVideoType);
    OnRewardedVideoStatusChanged(RewardedVideoCategory::MainAd, RewardedVideoResult::Loaded, MediationNameForTracking(),
                                 _rewardedLoadRequestId);
}

void RewardedAdObject::OnRewardedAdFailedToLoad(const AdCallback&)
{
    LogW("HandleRewardedAdFailedToLoad", Format("Ad {0} failed to load", _adSlot));
    _isVideoLoadingInProgress = false;
    _trackers.RemoteWarning("Rewarded Ad Load Failed", {{"adSlot", _adSlot},
                                                        {"retryCount", ToText(_rewardedAdLoadRetryCount)},
                                                        {"requestId", _rewardedLoadRequestId}});
    // Reported before ClearRewardedAd, which empties the network name used in the family text.
    OnRewardedVideoStatusChanged(RewardedVideoCategory::MainAd, RewardedVideoResult::NotLoaded,
                                 MediationNameForTracking(), _rewardedLoadRequestId);
    ClearRewardedAd();
    // The count rises here and again in Load. Starting from 0, the first load makes it 1 and its
    // failure 2, with a wait of 5 s * 2 = 10 s; the next load makes it 3 and its failure 4, with
    // 20 s; the third load makes it 5, and its failure schedules no further load.
    if (_rewardedAdLoadRetryCount < LoadRetryLimit) {
        ++_rewardedAdLoadRetryCount;
        LoadAfter(std::min(AdFailedToLoadAdRequestDelay * static_cast<double>(_rewardedAdLoadRetryCount),
                           FailedToLoadDelayCap));
    } else {
        Logger::Warn("[RewardedAdObject]::OnRewardedAdFailedToLoad Reload retry limit exceeded");
    }
}

void RewardedAdObject::OnRewardedAdFailedToDisplay(const AdCallback& ad)
{
    _isVideoPlayingInProgress = false;
    Logger::Error("[RewardedAdObject]::OnRewardedAdFailedToDisplay {0} SurfaceName: {1}, MediationName: {2} "
                  "RequestId: {3}",
                  _adSlot, ad.Surface, _currentRewardedMediationName, _rewardedLoadRequestId);
    _trackers.ReportNonFatal(std::make_exception_ptr(RewardedFailedToDisplayException()));
    // The copy keeps both reports on the same request, whatever the listener does in between.
    const std::string requestId = _rewardedLoadRequestId;
    OnRewardedVideoStatusChanged(RewardedVideoCategory::MainAd, RewardedVideoResult::Failed, MediationNameForTracking(),
                                 requestId);
    ClearRewardedAd();
    _trackers.RemoteError("Rewarded Ad Failed to Display",
                          {{"adSlot", _adSlot}, {"requestId", requestId}, {"surface", ad.Surface}});
    // A successful load left the count at 0, so it becomes 1 here, and the integer division 1 / 2
    // gives 0: the wait is 1 s. A count of 4 would give 2 s * 2 + 1 s = 5 s, and the cap ends the
    // growth at 30 s.
    ++_rewardedAdLoadRetryCount;
    LoadAfter(std::min(AdFailedToDisplayAdRequestDelay * static_cast<double>(_rewardedAdLoadRetryCount / 2) +
                           TimeSpan::FromSeconds(1),
                       FailedToDisplayDelayCap));
}

void RewardedAdObject::OnRewardedAdDismissedWithResult(const AdCallback& ad)
{
    LogI("HandleRewardedAdDismissedWithResult", Format("event received. ID: {0}, MediationName:{1} RequestId: {2}",
                                                       _adSlot, _currentRewardedMediationName, _rewardedLoadRequestId));
    _trackers.RemoteInfo("Rewarded Ad Dismissed", {{"adSlot", _adSlot},
                                                   {"requestId", _rewardedLoadRequestId},
                                                   {"surface", ad.Surface},
                                                   {"didReceiveCredit", ToText(ad.DidReceiveCredit)}});
    // Taken once, so that the close and the outcome carry the same family. The close goes to
    // analytics only; the listener then hears one outcome, Rewarded or Cancelled.
    const std::string family = MediationNameForTracking();
    OnRewardedVideoStatusChanged(RewardedVideoCategory::MainAd, RewardedVideoResult::OnClose, family,
                                 _rewardedLoadRequestId);
    _isVideoPlayingInProgress = false;
    if (ad.DidReceiveCredit) {
        OnRewardedVideoStatusChanged(RewardedVideoCategory::MainAd, RewardedVideoResult::Rewarded, family,
                                     _rewardedLoadRequestId);
    } else {
        _trackers.ReportNonFatal(std::make_exception_ptr(RewardedReceivedNoCredit()));
        OnRewardedVideoStatusChanged(RewardedVideoCategory::MainAd, RewardedVideoResult::Cancelled, family,
                                     _rewardedLoadRequestId);
    }
    LogI("HandleRewardedAdDismissedWithResult",
         Format("Slot: {0}, MediationName: {1}, RequestID: {2}\nRewarded Ad {0} dismissed {3} credit at surface {4}",
                _adSlot, _currentRewardedMediationName, _rewardedLoadRequestId,
                ad.DidReceiveCredit ? "with" : "without", ad.Surface));
    // Clearing must precede the load, because Load returns at once while the loaded flag is still
    // set.
    ClearRewardedAd();
    Load();
}

void RewardedAdObject::OnRewardedAdDisplayed(const AdCallback& ad)
{
    Logger::Info("[RewardedAdObject]::OnRewardedAdDisplayed {0} SurfaceName: {1}, MediationName: {2} RequestId: {3}",
                 _adSlot, ad.Surface, _currentRewardedMediationName, _rewardedLoadRequestId);
    _trackers.RemoteInfo("Rewarded Ad Displayed",
                         {{"adSlot", _adSlot}, {"requestId", _rewardedLoadRequestId}, {"surface", ad.Surface}});
    OnRewardedVideoStatusChanged(RewardedVideoCategory::MainAd, RewardedVideoResult::Playing,
                                 MediationNameForTracking(), _rewardedLoadRequestId);
}

void RewardedAdObject::OnRewardedAdClicked(const AdCallback& ad)
{
    LogI("HandleRewardedAdClicked", Format("Rewarded Ad {0} clicked at surface {1}", _adSlot, ad.Surface));
}

void RewardedAdObject::Show(RewardedVideoType place)
{
    // Both checks count: the flag says that this object saw the load, the SDK says that the ad is
    // still there.
    if (!_rewardedAdLoaded || !IsRewardedAdAvailable())
        return;
    _trackers.RemoteInfo("Rewarded Ad Show", {{"adSlot", _adSlot}, {"requestId", _rewardedLoadRequestId}});
    // Set before the SDK call, so that events of this show are reported for the right place. The
    // SDK gets the place's enum name as the surface, for example "DailyBonus".
    _rewardedVideoType = place;
    _sdk->ShowRewardedAd(_adSlot, std::string(EnumName(place)));
    _isVideoPlayingInProgress = true;
}

void RewardedAdObject::ClearRewardedAd()
{
    _rewardedAdLoaded = false;
    _isVideoLoadingInProgress = false;
    _isVideoPlayingInProgress = false;
    _currentRewardedMediationName.clear();
    // Between shows the place is Any, so the next load is reported for Any and not for the place
    // of the last show.
    _rewardedVideoType = RewardedVideoType::Any;
    _sdk->DestroyRewardedAd(_adSlot);
}

void RewardedAdObject::OnApplicationResumed()
{
    if (_isVideoPlayingInProgress || _isVideoLoadingInProgress || IsRewardedAdAvailable())
        return;
    Logger::Info("[RewardedAdObject]::OnApplicationResumed {0} not available. Force reload rewarded ad.", _adSlot);
    // Resetting the count gives a slot that had used up its retries a new round. The loaded flag
    // is dropped because the SDK no longer has the ad, and Load would otherwise return.
    _rewardedAdLoadRetryCount = 0;
    _rewardedAdLoaded = false;
    Load();
}

void RewardedAdObject::HandleDidTrackImpressionData(const Corvane::Ads::AdImpressionData& data)
{
    const auto& impression = data.GetAdImpressionDetails();
    const auto& revenue = data.GetAdRevenueDetails();
    const std::string impressionText = impression ? impression->ToString() : "null";
    const std::string revenueText = revenue ? revenue->ToString() : "null";
    if (!impression || !revenue) {
        Logger::Error("[RewardedAdObject]::HandleDidTrackImpressionData No Revenue data. Impression Details: {0} and "
                      "Revenue Details: {1}",
                      impressionText, revenueText);
        return;
    }
    LogI("HandleDidTrackImpressionData",
         Format("Impression Details: {0} and Revenue Details: {1}", impressionText, revenueText));
    // Impressions of other slots may arrive here as well; this check keeps their revenue and
    // network from being booked to this slot.
    if (impression->slotName.value_or("") != _adSlot)
        return;
    const std::string network = impression->network.value_or("");
    const std::string currency = revenue->currencyType.value_or("");
    const std::string amount = RevenueText(revenue->revenue);
    _trackers.TrackRevenue("rewarded", network, _adSlot, revenue->revenue, currency);
    // Stored before the event is built, since MediationNameForTracking reads it. With provider p,
    // network n, slot s and place DailyBonus the genus is "p:n:s:daily_bonus"; for WatchAndPlay or
    // Any it ends in the colon.
    _currentRewardedMediationName = network;
    AnalyticsEvent event;
    event.Kingdom = "rewarded";
    event.Phylum = "ad_watch_details";
    event.Class = std::string(EnumName(_rewardedVideoType));
    event.Family = currency + ":-1:" + amount;
    event.Genus = impression->providerId.value_or("") + ":" + MediationNameForTracking() + ":" +
                  std::string(GetTrackingClassName(_rewardedVideoType));
    event.Value = _mediationIndicatorValue;
    event.Attribute = _rewardedLoadRequestId;
    _trackers.TrackAdEvent(std::move(event));
}

void RewardedAdObject::OnRewardedVideoStatusChanged(RewardedVideoCategory category, RewardedVideoResult result,
                                                    const std::string& family, const std::string& requestId)
{
    std::string phylum;
    std::string className;
    // Load results are classed by category, as "mainad", and show results by place, such as
    // "DailyBonus". Failed, Cancelled and CcpaNotAllowed leave the phylum empty: they send no ad
    // event but still reach the listener.
    switch (result) {
    case RewardedVideoResult::NotLoaded:
        phylum = "ad_request";
        className = Lower(EnumName(category));
        break;
    case RewardedVideoResult::Loaded:
        phylum = "ad_request_success";
        className = Lower(EnumName(category));
        break;
    case RewardedVideoResult::Rewarded:
        phylum = "ad_watch_complete";
        className = std::string(EnumName(_rewardedVideoType));
        break;
    case RewardedVideoResult::Playing:
        phylum = "ad_start";
        className = std::string(EnumName(_rewardedVideoType));
        break;
    case RewardedVideoResult::OnClose:
        phylum = "ad_close_button";
        className = std::string(EnumName(_rewardedVideoType));
        break;
    default: break;
    }
    if (!phylum.empty()) {
        AnalyticsEvent event;
        event.Kingdom = "rewarded";
        event.Phylum = phylum;
        event.Class = className;
        event.Family = family;
        event.Value = _mediationIndicatorValue;
        event.Attribute = requestId;
        _trackers.TrackAdEvent(std::move(event));
    }
    if (result == RewardedVideoResult::OnClose)
        return;
    if (result == RewardedVideoResult::Rewarded)
        _trackers.TrackImpressionEvent("rewarded_impression");
    // The listener is held weakly, so reports made after its destruction end with the analytics.
    if (const auto listener = _listener.lock())
        listener->OnRewardedStatusChanged(_rewardedVideoType, result);
}

} // namespace Quadrel::Core
