#pragma once

#include "Core/Remote/Web/ResponseErrorHolder.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

/// The daily bonus's state; "status" is one of the daily-bonus states, "error" empty when none.
struct DailyBonusResponse
{
    std::int32_t Status = 0;
    std::int32_t TotalDailyBonus = 0;
    std::int32_t TotalDailyBonusByNovum = 0;
    std::int32_t TotalDailyBonusByNovumPercentage = 0;
    std::int32_t AdditionalBonusToMainBonusByVip = 0;
    std::int32_t NovumVipAdditionalAmount = 0;
    std::int32_t FriendsDailyBonus = 0;
    std::int32_t DayByDayBonus = 0;
    std::int32_t DayByDayBonusNextDay = 0;
    std::int32_t LevelDailyBonus = 0;
    std::int32_t CurrentSequence = 0;
    std::string NextBonusDate;
    std::int64_t CountDown = 0;
    std::string DailyBonusExtraChipCampaign;
    std::string Error;

    void MapJson(Platform::JsonFields& json);
};

struct FeatureInfo
{
    std::int32_t Multiplier = 0;
    std::int32_t DurationInDays = 0;
    std::int32_t IntervalInHours = 0;
    void MapJson(Platform::JsonFields& json);
};

struct DailyBonusExtraChipFeature
{
    bool IsActive = false;
    std::int64_t Countdown = 0;
    std::string PackageType;
    std::optional<FeatureInfo> Data;
    void MapJson(Platform::JsonFields& json);
};

struct ExpBoostPackageInfo
{
    std::int64_t Duration = 0;
    std::int32_t Multiplier = 0;
    void MapJson(Platform::JsonFields& json);
};

/// The experience booster; without "data" it is no booster.
struct ExpBoostPackageData
{
    bool IsActive = false;
    std::int64_t Countdown = 0;
    std::optional<ExpBoostPackageInfo> ExpBoostInfo;

    bool IsValid() const { return ExpBoostInfo.has_value(); }
    std::int64_t Duration() const { return ExpBoostInfo ? ExpBoostInfo->Duration : 0; }
    std::int32_t ExpBoostMultiplier() const { return ExpBoostInfo ? ExpBoostInfo->Multiplier : 0; }
    void MapJson(Platform::JsonFields& json);
};

class UserFeatureResponse final : public ResponseErrorHolder
{
public:
    std::optional<DailyBonusExtraChipFeature> DailyBonusExtraChipPackage;
    std::optional<ExpBoostPackageData> XpBooster;
    void MapJson(Platform::JsonFields& json);
};

struct BaseGameFeatureResponse
{
    bool Success = false;
    std::int32_t ErrorCode = 0;
    std::string ErrorMessage;
    void MapJson(Platform::JsonFields& json);
};

struct ApplyTrialResponse : BaseGameFeatureResponse
{};
struct ConvertCurrencyToFeatureResponse : BaseGameFeatureResponse
{};

} // namespace Quadrel::Core
