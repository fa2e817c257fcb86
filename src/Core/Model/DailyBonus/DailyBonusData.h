#pragma once

#include "Runtime/Enum.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Quadrel::Core {

struct DailyBonusResponse;

/// The daily bonus's state as the server reports it; the negative values are the client's own. A value the client
/// does not know is kept as it came.
enum class DailyBonusStatus : std::int32_t {
    None = std::numeric_limits<std::int32_t>::min(),
    Error = std::numeric_limits<std::int32_t>::min() + 1,
    ErrorOnClaim = std::numeric_limits<std::int32_t>::min() + 2,
    AbuseError = -2,
    CountDown = 0,
    ReadyToClaim = 1,
    GamePlayRequired = 2,
    AlreadyClaimed = 3,
};
QUADREL_ENUM(DailyBonusStatus, None, Error, ErrorOnClaim, AbuseError, CountDown, ReadyToClaim, GamePlayRequired,
             AlreadyClaimed)

enum class DailyBonusRequestType : std::int32_t { Info = 0, Claim = 1, ClaimWithAd = 2 };
QUADREL_ENUM(DailyBonusRequestType, Info, Claim, ClaimWithAd)

/// The last daily-bonus answer. All amounts are chips; a zero-filled value reads as a running countdown.
struct DailyBonusData
{
    DailyBonusStatus Status = DailyBonusStatus::CountDown;
    std::int64_t Countdown = 0;
    std::int32_t CurrentSequence = 0;
    std::int64_t TotalDailyBonusRaw = 0;
    std::int32_t BonusOfCurrentDay = 0;
    std::int32_t BonusOfNextDay = 0;
    /// The plain total with the VIP addition.
    std::int64_t TotalDailyBonus = 0;
    /// The total after a watched ad with its VIP addition.
    std::int64_t TotalDailyBonusWithAd = 0;
    std::int32_t PercentageForAd = 0;
    std::int32_t AdditionalBonusFromFriends = 0;
    std::int32_t AdditionalBonusFromLevel = 0;
    std::int32_t AdditionalBonusFromVipForAds = 0;
    /// The total already holds the extra-chip offer.
    bool HasBonusDailyBonusOfferClaim = false;
    std::string NextBonusDate;
    std::string Error;

    static DailyBonusData FromResponse(const DailyBonusResponse& response);
    static DailyBonusData FromError(DailyBonusStatus status, std::string message);
    std::string ToString() const;
    bool operator==(const DailyBonusData&) const = default;
};

} // namespace Quadrel::Core
