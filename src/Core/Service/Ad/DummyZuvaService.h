#pragma once

#include "Core/Service/Ad/IAdService.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Runtime/TimeSpan.h"

#include <map>
#include <memory>

namespace Quadrel::Core {

class IWebService;
enum class ContextType;

/// The ad service of a build without ads: it shows nothing, keeps the server's place rules, and claims and fetches
/// the ad configuration like the real one. The interstitial rules of such a build have no placements to show; they
/// are a companion object (`Interstitials`), as their `ShowInterstitial` differs from the ad service's only in its
/// result.
class DummyZuvaService final : public IAdService, public IRewardedAdService
{
public:
    /// After this long in the menu an ad is marked available.
    static constexpr TimeSpan MenuAvailabilityDelay = TimeSpan::FromSeconds(5);

    DummyZuvaService(std::shared_ptr<IWebService> web, std::shared_ptr<AdmobModelList> admobModels);

    // IAdService
    void OnUserAuthenticated(const std::string&, const std::string&) override {}
    bool ShowInterstitial(std::function<void()>) override { return false; }
    bool CanShowInterstitial() override { return false; }
    Task<ErrorPtr> RequestAdStatusAsync() override;
    QueueableEventPtr GetAdStatusEvent() override;

    // IRewardedAdService
    Event<RewardedVideoType>& OnRewardedVideoLoaded() override { return _loaded; }
    Event<RewardedVideoType, RewardedVideoResult>& OnVideoStatusChanged() override { return _status; }
    Event<GdprStatus>& OnTapjoyConsentAvailable() override { return _consent; }
    bool IsRewardedAdAvailable(RewardedVideoType) override { return false; }
    bool IsRewardedAdAvailable(std::optional<std::string>& funnelId) override;
    void ShowRewardedAd(RewardedVideoType) override {}
    void DisableService() override { _adAvailable = false; }
    void EnableService() override { _adAvailable = true; }
    void SendRewardedAdClicked(const std::string&, const std::string&, const std::string&) override {}
    void AddRewardedRulesForPlace(const RewardedPlaceAdRules& rules) override;
    bool TryGetRewardedRulesByPlace(RewardedVideoType place, RewardedPlaceAdRules& rules) override;
    Task<AdClaimResult> RequestClaimAd(const std::string& adType) override;
    int MediationIndicatorValue() const override { return 999; }
    bool SkipRewardedAdsForTest() const override { return _skip; }
    void SetSkipRewardedAdsForTest(bool skip) override { _skip = skip; }

    /// The interstitial rules of a build without ads: nothing can show and nothing closes.
    class InterstitialRules final : public IInterstitialAdService
    {
    public:
        Event<>& OnAdClosed() override { return _closed; }
        bool HasInterstitialRulesExists() const override { return false; }
        bool CanShowInterstitial(InterstitialPlacement::PlacementType) override { return false; }
        bool TryDisplayInterstitial(InterstitialPlacement::PlacementType) override { return false; }
        void LoadInterstitials(const std::vector<InterstitialPlacement>&) override {}
        void SetPlayerSeenGameStart() override {}
        void TestShowInterstitial() override {}
        /// None can show, so the caller goes on at once rather than wait for a close that never comes.
        void ShowInterstitial(std::function<void()> onCompleted) override;

    private:
        Event<> _closed;
    };

    /// Registered for the interstitial-rules contract in place of the real rules.
    const std::shared_ptr<InterstitialRules>& Interstitials() const { return _interstitials; }

    bool IsRewardedVideoReady() const { return true; }
    void TrackAdClick() {}
    /// Nothing is shown, so there is no performance to report: an empty event.
    AnalyticsEvent TrackAdPlacementPerformanceEvent() const { return {}; }
    /// On entering the menu with no ad marked available, marks one after a wait and reports it loaded.
    void OnContextChanged(ContextType previous, ContextType next);

private:
    std::shared_ptr<IWebService> _web;
    std::shared_ptr<AdmobModelList> _admobModels;
    std::shared_ptr<InterstitialRules> _interstitials;
    std::map<RewardedVideoType, RewardedPlaceAdRules> _rules;
    bool _adAvailable = false;
    bool _waiting = false;
    bool _skip = false;
    Event<RewardedVideoType> _loaded;
    Event<RewardedVideoType, RewardedVideoResult> _status;
    Event<GdprStatus> _consent;
};

} // namespace Quadrel::Core
