#pragma once

#include "Runtime/Enum.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// The places that offer a rewarded video.
enum class RewardedVideoType : std::int32_t {
    RewardCenter = 0,
    DailyBonus = 1,
    FortuneWheel = 2,
    WatchAdPopup = 3,
    WatchAndPlay = 4,
    Any = 5,
};
QUADREL_ENUM(RewardedVideoType, RewardCenter, DailyBonus, FortuneWheel, WatchAdPopup, WatchAndPlay, Any)

enum class RewardedVideoResult : std::int32_t {
    NotLoaded = 0,
    Loaded = 1,
    Failed = 2,
    Cancelled = 3,
    Rewarded = 4,
    Playing = 5,
    OnClose = 6,
    CcpaNotAllowed = 7,
};
QUADREL_ENUM(RewardedVideoResult, NotLoaded, Loaded, Failed, Cancelled, Rewarded, Playing, OnClose, CcpaNotAllowed)

/// Rewarded videos by place, as the features that pay with a watched ad use them.
class IRewardedAdService : public virtual Object
{
public:
    /// Every status change of a rewarded video, with its place.
    virtual Event<RewardedVideoType, RewardedVideoResult>& OnVideoStatusChanged() = 0;
    /// Whether an ad can be shown now; `funnelId` gets the load request of the ad that would be.
    virtual bool IsRewardedAdAvailable(std::optional<std::string>& funnelId) = 0;
    /// The outcome comes only through `OnVideoStatusChanged`.
    virtual void ShowRewardedAd(RewardedVideoType place) = 0;
    /// Tracks the player's press on a rewarded offer.
    virtual void SendRewardedAdClicked(const std::string& className, const std::string& family,
                                       const std::string& attribute) = 0;
};

} // namespace Quadrel::Core
