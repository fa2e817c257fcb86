/*
 * Holds the data of the ad replies as plain structs with default values, together with the enums
 * that give their JSON texts a type. AdStatusResponse is the root for ad placements with their
 * rules and for rewarded ads, while TapJoyStatusResponse groups four optional parts and reads the
 * promotion out of two of them. The remaining replies are flat.
 */
#pragma once

#include "Platform/Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

enum class RewardCurrencyType { None = 0, Chip = 1, Ticket = 2 };
QUADREL_ENUM(RewardCurrencyType, None, Chip, Ticket)
QUADREL_JSON_ENUM(RewardCurrencyType, None, {Chip, "chip"}, {Ticket, "ticket"})

enum class RewardedAdStatus { NotAvailable = 0, Available = 1 };
QUADREL_ENUM(RewardedAdStatus, NotAvailable, Available)
QUADREL_JSON_ENUM(RewardedAdStatus, NotAvailable, {NotAvailable, "not_available"}, {Available, "available"})

enum class AdTypeName { None = 0, Lobby = 1 };
QUADREL_ENUM(AdTypeName, None, Lobby)
QUADREL_JSON_ENUM(AdTypeName, None, {Lobby, "interstitial_lobby"})

enum class RewardedAdTypeName { None = -1, Rewarded = 0, WatchAdPopup = 1 };
// None is -1 and 0 is Rewarded, so a value set to zero is not neutral here, unlike in the other
// enums of this header.
QUADREL_ENUM(RewardedAdTypeName, None, Rewarded, WatchAdPopup)
QUADREL_JSON_ENUM(RewardedAdTypeName, None, {Rewarded, "watch_and_earn_offer"}, {WatchAdPopup, "watch_and_earn_offer2"})

enum class CompareTargetEnum { Unknown = 0, Chip = 1, Level = 2, Ticket = 3 };
QUADREL_ENUM(CompareTargetEnum, Unknown, Chip, Level, Ticket)
QUADREL_JSON_ENUM(CompareTargetEnum, Unknown, {Chip, "chip"}, {Level, "level"}, {Ticket, "ticket"})

enum class CompareRelationEnum {
    Unknown = 0,
    LessThan = 1,
    LessThanEqual = 2,
    Equal = 3,
    Greater = 4,
    GreaterThanEqual = 5,
    // Distinct from Equal: "=" and "==" give different values, so code that evaluates a rule needs
    // a case for both.
    EqualEqual = 6
};
QUADREL_ENUM(CompareRelationEnum, Unknown, LessThan, LessThanEqual, Equal, Greater, GreaterThanEqual, EqualEqual)
QUADREL_JSON_ENUM(CompareRelationEnum, Unknown, {LessThan, "<"}, {LessThanEqual, "<="}, {Equal, "="}, {Greater, ">"},
                  {GreaterThanEqual, ">="}, {EqualEqual, "=="})

/// One condition on the player that an ad placement requires.
struct RuleSet
{
    // A rule with value 1000, field "chip" and relation ">=" becomes 1000, Chip and
    // GreaterThanEqual.
    std::int32_t CompareValue = 0;
    CompareTargetEnum CompareTarget = CompareTargetEnum::Unknown;
    CompareRelationEnum CompareRelation = CompareRelationEnum::Unknown;

    void MapJson(Platform::JsonFields& json);
};

struct AdInfo
{
    AdTypeName Name = AdTypeName::None;
    std::string Params;
    std::vector<RuleSet> Rules;
    std::int64_t UntilSeconds = 0;
    std::int64_t NextRewardTimestamp = 0;

    void MapJson(Platform::JsonFields& json);
};

struct RewardedAdInfo
{
    // Kept as raw text, so a type without an enumerator is still readable here while GetAdType
    // gives None for it.
    std::string AdTypeStr;
    RewardCurrencyType RewardCurrency = RewardCurrencyType::None;
    // Together with the other defaults, an entry left unfilled describes an ad that is not
    // available.
    RewardedAdStatus Status = RewardedAdStatus::NotAvailable;
    std::int32_t Amount = 0;
    std::int64_t UntilSeconds = 0;

    /// By exact comparison; any other text is `None`.
    RewardedAdTypeName GetAdType() const;
    void MapJson(Platform::JsonFields& json);
};

struct AdStatusResponse
{
    std::vector<AdInfo> Ads;
    std::vector<RewardedAdInfo> RewardedAds;
    void MapJson(Platform::JsonFields& json);
};

struct AdClaimResponse
{
    RewardCurrencyType RewardType = RewardCurrencyType::None;
    std::int64_t Amount = 0;
    void MapJson(Platform::JsonFields& json);
};

struct TapJoyOpenData
{
    bool Diamond = false;
    bool Chip = false;
    void MapJson(Platform::JsonFields& json);
};

struct TapJoyRewardData
{
    std::int64_t Chip = 0;
    std::int64_t Ticket = 0;
    void MapJson(Platform::JsonFields& json);
};

struct TapjoyMultiplierData
{
    // Defaults to 0, not 1, so an unfilled multiplier would wipe out an amount multiplied by it.
    std::int32_t Chip = 0;
    std::int32_t Ticket = 0;
    void MapJson(Platform::JsonFields& json);
};

struct TapjoyCampaignData
{
    bool Ticket = false;
    bool Chip = false;
    void MapJson(Platform::JsonFields& json);
};

struct TapJoyStatusResponse
{
    // Optional, so a part that was not filled can be told from one whose values are all zero or
    // false.
    std::optional<TapJoyOpenData> Status;
    std::optional<TapJoyRewardData> Reward;
    std::optional<TapjoyMultiplierData> Multiplier;
    std::optional<TapjoyCampaignData> CampaignStatus;

    /// The running promotion: chips first, then tickets; none without both the campaign state and the multipliers.
    std::optional<std::pair<RewardCurrencyType, std::int32_t>> Promotion() const;
    void MapJson(Platform::JsonFields& json);
};

struct AdmobDataResponse
{
    std::string Error;
    // Unlike the status of RewardedAdInfo, this is a bare number with no enum to name its values.
    std::int32_t Status = 0;
    std::int32_t RemainingViews = 0;
    std::int32_t Chips = 0;
    std::int64_t UntilSeconds = 0;
    void MapJson(Platform::JsonFields& json);
};

struct ZuvaCrossPromoStatusResponse
{
    std::int32_t Status = 0;
    void MapJson(Platform::JsonFields& json) { json("status", Status); }
};

} // namespace Quadrel::Core
