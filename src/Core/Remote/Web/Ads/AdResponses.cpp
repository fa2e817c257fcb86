/*
 * Binds the JSON keys of the ad replies to the members of their structs, and derives two values
 * from them: the type of a rewarded ad and the running promotion. Each struct names its own keys
 * in MapJson, including those nested in another. Several keys differ from the member they fill, so
 * a member can be renamed freely while its key text must stay.
 */
#include "Core/Remote/Web/Ads/AdResponses.h"

namespace Quadrel::Core {

void RuleSet::MapJson(Platform::JsonFields& json)
{
    json("value", CompareValue);
    json("field", CompareTarget);
    json("relation", CompareRelation);
}

void AdInfo::MapJson(Platform::JsonFields& json)
{
    json("name", Name);
    json("params", Params);
    json("rules", Rules);
    json("until_seconds", UntilSeconds);
    json("next_reward_timestamp", NextRewardTimestamp);
}

RewardedAdTypeName RewardedAdInfo::GetAdType() const
{
    // These texts repeat those paired with RewardedAdTypeName in the header, so a change belongs
    // in both places.
    if (AdTypeStr == "watch_and_earn_offer")
        return RewardedAdTypeName::Rewarded;
    if (AdTypeStr == "watch_and_earn_offer2")
        return RewardedAdTypeName::WatchAdPopup;
    return RewardedAdTypeName::None;
}

void RewardedAdInfo::MapJson(Platform::JsonFields& json)
{
    json("ad_type", AdTypeStr);
    json("reward_type", RewardCurrency);
    json("status", Status);
    json("amount", Amount);
    json("until_seconds", UntilSeconds);
}

void AdStatusResponse::MapJson(Platform::JsonFields& json)
{
    json("ads", Ads);
    json("rewarded_ads", RewardedAds);
}

void AdClaimResponse::MapJson(Platform::JsonFields& json)
{
    json("reward_type", RewardType);
    json("amount", Amount);
}

void TapJoyOpenData::MapJson(Platform::JsonFields& json)
{
    // The ticket key fills the member named Diamond.
    json("ticket", Diamond);
    json("chip", Chip);
}

void TapJoyRewardData::MapJson(Platform::JsonFields& json)
{
    json("chip", Chip);
    json("ticket", Ticket);
}

void TapjoyMultiplierData::MapJson(Platform::JsonFields& json)
{
    json("chip", Chip);
    json("ticket", Ticket);
}

void TapjoyCampaignData::MapJson(Platform::JsonFields& json)
{
    json("ticket", Ticket);
    json("chip", Chip);
}

std::optional<std::pair<RewardCurrencyType, std::int32_t>> TapJoyStatusResponse::Promotion() const
{
    if (!CampaignStatus || !Multiplier)
        return std::nullopt;
    // With both campaigns on, multipliers of 2 for chips and 3 for tickets give {Chip, 2}. The
    // number itself is not checked, so one left at its default gives 0.
    if (CampaignStatus->Chip)
        return std::pair{RewardCurrencyType::Chip, Multiplier->Chip};
    if (CampaignStatus->Ticket)
        return std::pair{RewardCurrencyType::Ticket, Multiplier->Ticket};
    return std::nullopt;
}

void TapJoyStatusResponse::MapJson(Platform::JsonFields& json)
{
    json("status", Status);
    json("reward", Reward);
    json("multiplier", Multiplier);
    json("campaign_status", CampaignStatus);
}

void AdmobDataResponse::MapJson(Platform::JsonFields& json)
{
    // The keys of this reply are in capitals, unlike the others here.
    json("ERROR", Error);
    json("STATUS", Status);
    json("REMAINING_VIEWS", RemainingViews);
    json("CHIPS", Chips);
    json("UNTIL_SECONDS", UntilSeconds);
}

} // namespace Quadrel::Core
