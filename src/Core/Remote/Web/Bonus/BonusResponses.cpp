#include "Core/Remote/Web/Bonus/BonusResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void DailyBonusResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Status);
    json("total_daily_bonus", TotalDailyBonus);
    json("total_daily_bonus_by_novum", TotalDailyBonusByNovum);
    json("total_daily_bonus_by_novum_percentage", TotalDailyBonusByNovumPercentage);
    json("additional_bonus_to_main_bonus_by_vip", AdditionalBonusToMainBonusByVip);
    json("novum_vip_additional_amount", NovumVipAdditionalAmount);
    json("friends_daily_bonus", FriendsDailyBonus);
    json("day_by_day_bonus", DayByDayBonus);
    json("day_by_day_bonus_next_day", DayByDayBonusNextDay);
    json("level_daily_bonus", LevelDailyBonus);
    json("current_sequence", CurrentSequence);
    json("next_bonus_date", NextBonusDate);
    json("count_down", CountDown);
    json("daily_bonus_extra_chip_campaign", DailyBonusExtraChipCampaign);
    json("error", Error);
}

void FeatureInfo::MapJson(Platform::JsonFields& json)
{
    json("multiplier", Multiplier);
    json("duration_in_days", DurationInDays);
    json("interval_in_hours", IntervalInHours);
}

void DailyBonusExtraChipFeature::MapJson(Platform::JsonFields& json)
{
    json("is_active", IsActive);
    json("countdown", Countdown);
    json("package_type", PackageType);
    json("data", Data);
}

void ExpBoostPackageInfo::MapJson(Platform::JsonFields& json)
{
    json("duration", Duration);
    json("multiplier", Multiplier);
}

void ExpBoostPackageData::MapJson(Platform::JsonFields& json)
{
    json("is_active", IsActive);
    json("countdown", Countdown);
    json("data", ExpBoostInfo);
}

void UserFeatureResponse::MapJson(Platform::JsonFields& json)
{
    json("daily_bonus_extra_chip_package", DailyBonusExtraChipPackage);
    json("xp_booster", XpBooster);
    MapError(json);
}

void BaseGameFeatureResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Success);
    json("error_code", ErrorCode);
    json("message", ErrorMessage);
}

} // namespace Quadrel::Core
