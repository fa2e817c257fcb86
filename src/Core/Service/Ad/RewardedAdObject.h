#pragma once

#include "Core/Service/Ad/AdTrackers.h"
#include "Core/Service/Ad/IAdsSdk.h"
#include "Core/Service/Ad/IRewardedVideoStatusListener.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Runtime/Event.h"
#include "Runtime/Exception.h"
#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// Handed to the crash reporter when a loaded rewarded ad could not be shown.
class RewardedFailedToDisplayException final : public Runtime::Exception
{
public:
    RewardedFailedToDisplayException() : Exception("") {}
};

/// Handed to the crash reporter when a rewarded ad closed without its credit.
class RewardedReceivedNoCredit final : public Runtime::Exception
{
public:
    RewardedReceivedNoCredit() : Exception("") {}
};

/// Keeps one rewarded slot of the ads SDK loaded, shows it for a place, and turns each answer of the SDK into a
/// result for that place: to analytics and to its listener. It retries failed loads, reloads after every show and
/// recovers when the app returns from the background.
class RewardedAdObject final : public Object
{
public:
    static constexpr TimeSpan AdFailedToLoadAdRequestDelay = TimeSpan::FromSeconds(5);
    static constexpr TimeSpan AdFailedToDisplayAdRequestDelay = TimeSpan::FromSeconds(2);
    static constexpr TimeSpan FailedToLoadDelayCap = TimeSpan::FromSeconds(60);
    static constexpr TimeSpan FailedToDisplayDelayCap = TimeSpan::FromSeconds(30);
    static constexpr int LoadRetryLimit = 5;

    RewardedAdObject(std::string adSlot, std::shared_ptr<IAdsSdk> sdk, AdTrackers trackers,
                     std::weak_ptr<IRewardedVideoStatusListener> listener, int mediationIndicatorValue);

    /// Starts a load unless one runs, a show runs or an ad is loaded.
    void Load();
    /// Nothing unless an ad is loaded and the SDK has it.
    void Show(RewardedVideoType place);
    bool IsRewardedAdAvailable() const;
    bool IsRewardedAdLoaded() const { return _rewardedAdLoaded && IsRewardedAdAvailable(); }
    void ClearRewardedAd();
    void OnApplicationResumed();

    void OnRewardedAdLoaded(const AdCallback& ad);
    void OnRewardedAdFailedToLoad(const AdCallback& ad);
    void OnRewardedAdDisplayed(const AdCallback& ad);
    void OnRewardedAdFailedToDisplay(const AdCallback& ad);
    void OnRewardedAdDismissedWithResult(const AdCallback& ad);
    void OnRewardedAdClicked(const AdCallback& ad);
    void HandleDidTrackImpressionData(const Corvane::Ads::AdImpressionData& data);

    const std::string& RewardedLoadRequestId() const { return _rewardedLoadRequestId; }
    RewardedVideoType CurrentPlace() const { return _rewardedVideoType; }
    const std::string& Slot() const { return _adSlot; }
    std::string MediationNameForTracking() const { return _currentRewardedMediationName + ":" + _adSlot; }

    Event<RewardedVideoType> OnVideoLoaded;

private:
    void OnRewardedVideoStatusChanged(RewardedVideoCategory category, RewardedVideoResult result,
                                      const std::string& family, const std::string& requestId);
    void LoadAfter(TimeSpan delay);
    void LogI(std::string_view method, const std::string& message) const;
    void LogW(std::string_view method, const std::string& message) const;

    std::string _adSlot;
    std::shared_ptr<IAdsSdk> _sdk;
    AdTrackers _trackers;
    std::weak_ptr<IRewardedVideoStatusListener> _listener;
    std::string _rewardedLoadRequestId;
    bool _rewardedAdLoaded = false;
    bool _isVideoLoadingInProgress = false;
    bool _isVideoPlayingInProgress = false;
    int _rewardedAdLoadRetryCount = 0;
    RewardedVideoType _rewardedVideoType = RewardedVideoType::RewardCenter;
    std::string _currentRewardedMediationName;
    int _mediationIndicatorValue = 99;
};

} // namespace Quadrel::Core
