/*
 * Lets a test run an ad web event to its end in one call and look at what the event handed on. Run
 * executes the event, gives the scripted web service one reply or one failure if a request is
 * waiting, and returns the error the event raised. What the event passes to the ad services lands
 * in the public lists of RecordingAdRules, which a test can also fill beforehand.
 */
#pragma once

#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Model/Ads/AdmobModelList.h"
#include "Core/Remote/Web/WebError.h"
#include "Core/Service/Ad/IRewardedAdService.h"
#include "Core/Service/Interstitial/IInterstitialAdService.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Support/PlatformTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace AdWebEventsFixture {

/// Keeps what the ad configuration hands the rewarded ads and the interstitial rules.
class RecordingAdRules final : public IRewardedAdService, public IInterstitialAdService
{
public:
    Event<RewardedVideoType>& OnRewardedVideoLoaded() override { return _loaded; }
    Event<RewardedVideoType, RewardedVideoResult>& OnVideoStatusChanged() override { return _status; }
    Event<GdprStatus>& OnTapjoyConsentAvailable() override { return _consent; }
    bool IsRewardedAdAvailable(RewardedVideoType) override { return false; }
    bool IsRewardedAdAvailable(std::optional<std::string>&) override { return false; }
    void ShowRewardedAd(RewardedVideoType) override {}
    void SendRewardedAdClicked(const std::string&, const std::string&, const std::string&) override {}
    // Adds to the list while LoadInterstitials replaces its own, so rules from an earlier
    // configuration stay until ClearRewardedRules is called.
    void AddRewardedRulesForPlace(const RewardedPlaceAdRules& rules) override { Rules.push_back(rules); }
    void ClearRewardedRules() override { Rules.clear(); }

    Event<>& OnAdClosed() override { return _closed; }
    bool HasInterstitialRulesExists() const override { return !Placements.empty(); }
    bool CanShowInterstitial(InterstitialPlacement::PlacementType) override { return false; }
    bool TryDisplayInterstitial(InterstitialPlacement::PlacementType) override { return false; }
    void LoadInterstitials(const std::vector<InterstitialPlacement>& placements) override { Placements = placements; }
    void SetPlayerSeenGameStart() override {}
    void TestShowInterstitial() override {}
    void ShowInterstitial(std::function<void()>) override {}

    std::vector<RewardedPlaceAdRules> Rules;
    std::vector<InterstitialPlacement> Placements;

private:
    Event<RewardedVideoType> _loaded;
    Event<RewardedVideoType, RewardedVideoResult> _status;
    Event<GdprStatus> _consent;
    Event<> _closed;
};

/// With the packaged build record, which the requests name their version from.
class AdWebEventsTest : public PlatformTest
{
protected:
    // The body runs before the members are destroyed, so the recorded calls are dropped while the
    // fixture's other objects still exist.
    ~AdWebEventsTest() override { _web->Calls.clear(); }

    /// Runs the event against one answer (or a failure) and gives its failure, or null.
    ErrorPtr Run(const QueueableEventPtr& event, const std::optional<std::string>& answer)
    {
        ErrorPtr failure;
        bool ended = false;
        // Both handlers write to locals of this call, so the event has to end before Run returns
        // and must not be raised again afterwards.
        event->OnFailed.AddForEventLifetime([&](const ErrorPtr& error) { failure = error; });
        event->OnCompleted.AddForEventLifetime([&] { ended = true; });
        event->Execute();
        // An event may end without sending anything; then no call is waiting and the answer goes
        // unused.
        if (_web->Answered < _web->Calls.size()) {
            if (answer)
                _web->Answer(*answer);
            else
                _web->Fail(WebError(ErrorType::RestError, "Send Request Error", "down"));
        }
        // OnCompleted is expected after a failure too, so an event that raised OnFailed alone
        // would be reported here.
        EXPECT_TRUE(ended);
        return failure;
    }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<RecordingAdRules> _rules = New<RecordingAdRules>();
    std::shared_ptr<AdmobModelList> _admob = New<AdmobModelList>();
};

} // namespace AdWebEventsFixture

using namespace AdWebEventsFixture;
