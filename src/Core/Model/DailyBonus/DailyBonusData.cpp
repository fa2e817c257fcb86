/*
 * Converts a server answer, or a failure on the client, into the one DailyBonusData value that the
 * rest of the code reads.
 */
#include "Core/Model/DailyBonus/DailyBonusData.h"

#include "Core/Remote/Web/Bonus/BonusResponses.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

namespace {

/// The server's two parts add up in 32 bits, as it counts them.
std::int64_t Sum32(std::int32_t left, std::int32_t right)
{
    // Adding as unsigned makes overflow wrap instead of being undefined: 2147483647 plus 1 gives
    // -2147483648. The sum widens to 64 bits only afterwards.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(left) + static_cast<std::uint32_t>(right));
}

} // namespace

DailyBonusData DailyBonusData::FromResponse(const DailyBonusResponse& response)
{
    // The raw total is kept beside the one that includes the VIP addition. The cast does not check
    // the status, so a number without an enum name passes through unchanged.
    return DailyBonusData{
        .Status = static_cast<DailyBonusStatus>(response.Status),
        .Countdown = response.CountDown,
        .CurrentSequence = response.CurrentSequence,
        .TotalDailyBonusRaw = response.TotalDailyBonus,
        .BonusOfCurrentDay = response.DayByDayBonus,
        .BonusOfNextDay = response.DayByDayBonusNextDay,
        .TotalDailyBonus = Sum32(response.TotalDailyBonus, response.AdditionalBonusToMainBonusByVip),
        .TotalDailyBonusWithAd = Sum32(response.TotalDailyBonusByNovum, response.NovumVipAdditionalAmount),
        .PercentageForAd = response.TotalDailyBonusByNovumPercentage,
        .AdditionalBonusFromFriends = response.FriendsDailyBonus,
        .AdditionalBonusFromLevel = response.LevelDailyBonus,
        .AdditionalBonusFromVipForAds = response.NovumVipAdditionalAmount,
        .HasBonusDailyBonusOfferClaim = !response.DailyBonusExtraChipCampaign.empty(),
        .NextBonusDate = response.NextBonusDate,
        .Error = response.Error,
    };
}

DailyBonusData DailyBonusData::FromError(DailyBonusStatus status, std::string message)
{
    // The status must be given, because the default is CountDown and would hide the failure. All
    // amounts stay zero.
    return DailyBonusData{.Status = status, .Error = std::move(message)};
}

std::string DailyBonusData::ToString() const
{
    // Printed as a number so that a status without a name still shows.
    return Format("Status: {0}, Error: {1}", static_cast<std::int32_t>(Status), Error);
}

} // namespace Quadrel::Core
