#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <string_view>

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

/// The name a place is tracked under; Watch and Play and no place have none.
constexpr std::string_view GetTrackingClassName(RewardedVideoType place)
{
    switch (place) {
    case RewardedVideoType::RewardCenter: return "reward_center";
    case RewardedVideoType::DailyBonus: return "daily_bonus";
    case RewardedVideoType::FortuneWheel: return "fortune_wheel";
    case RewardedVideoType::WatchAdPopup: return "watch_ad_popup";
    default: return "";
    }
}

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

enum class RewardedVideoCategory : std::int32_t { None = 0, MainAd = 1, Fallback = 2 };
QUADREL_ENUM(RewardedVideoCategory, None, MainAd, Fallback)

/// The player's consent as the offer wall takes it.
enum class GdprStatus : std::int32_t { NotSubjectToGdpr = 0, Consent = 1, Deny = 2 };
QUADREL_ENUM(GdprStatus, NotSubjectToGdpr, Consent, Deny)

} // namespace Quadrel::Core
