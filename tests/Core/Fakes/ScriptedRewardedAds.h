#pragma once

#include "Core/Service/Ad/IRewardedAdService.h"

#include <string>
#include <vector>

namespace Quadrel::Core::Testing {

/// Rewarded ads that the test makes ready or not and whose results it reports; shows and clicks are written down.
class ScriptedRewardedAds : public IRewardedAdService
{
public:
    Event<RewardedVideoType>& OnRewardedVideoLoaded() override { return _loaded; }
    Event<RewardedVideoType, RewardedVideoResult>& OnVideoStatusChanged() override { return _status; }
    Event<GdprStatus>& OnTapjoyConsentAvailable() override { return _consent; }
    bool IsRewardedAdAvailable(RewardedVideoType) override { return Available; }
    bool IsRewardedAdAvailable(std::optional<std::string>& funnelId) override
    {
        funnelId = FunnelId;
        return Available;
    }
    void ShowRewardedAd(RewardedVideoType place) override { Shown.emplace_back(EnumName(place)); }
    /// The class and the attribute of each press, "class attribute".
    void SendRewardedAdClicked(const std::string& className, const std::string&, const std::string& attribute) override
    {
        Clicks.push_back(className + " " + attribute);
    }
    void Report(RewardedVideoResult result, RewardedVideoType place) { _status.Raise(place, result); }

    bool Available = false;
    std::string FunnelId = "funnel-1";
    std::vector<std::string> Shown;
    std::vector<std::string> Clicks;

private:
    Event<RewardedVideoType> _loaded;
    Event<RewardedVideoType, RewardedVideoResult> _status;
    Event<GdprStatus> _consent;
};

} // namespace Quadrel::Core::Testing
