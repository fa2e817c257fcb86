/*
 * Converts ad replies into the client's own models and evaluates placement rules. `AdStatus::From`
 * keeps at most one lobby interstitial and sorts rewarded offers by ad type into a single
 * watch-and-earn slot and a list of popup rules. Interstitial rules are copied unevaluated;
 * `CanPassRule` judges one rule at a time, so its caller has to combine the results.
 */
#include "Core/Model/Ads/AdPlacementModels.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/Ads/AdmobModelList.h"
#include "Platform/Json/Json.h"
#include "Runtime/Enum.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

AdClaimResult AdClaimResult::From(const AdClaimResponse& response)
{
    if (response.RewardType == RewardedAdCurrency::Chip || response.RewardType == RewardedAdCurrency::Ticket)
        return AdClaimResult(response.Amount, response.RewardType);
    // The error constructor leaves `IsSuccess` false, the amount 0 and the currency `None`, so the
    // amount of a refused currency is dropped.
    return AdClaimResult(std::make_shared<Core::Error>(
        ErrorType::Default, Format("Currency convert err: {0} => {1}", EnumName(response.RewardType), "None")));
}

std::string RewardedPlaceAdRules::ToString() const
{
    return Format("{0}, {1}, {2}, {3}, {4}, {5}", EnumName(Place), EnumName(Currency), RewardedAmount, AdTypeStr,
                  UntilSeconds, IsActive);
}

void Config::MapJson(Platform::JsonFields& json)
{
    json("max_view_count", DisplayLimit);
    json("view_frequency_by_game", FrequencyByGame);
}

// The first switch picks the player's number as the left operand, the second compares it with the
// rule's value. For `Level`, `GreaterThanEqual` and 10, level 10 passes and level 9 fails.
bool CanPassRule(const RuleSet& rule, std::int64_t chips, std::int64_t level, std::int64_t ticket)
{
    std::int64_t value = 0;
    switch (rule.CompareTarget) {
    case CompareTargetEnum::Chip: value = chips; break;
    case CompareTargetEnum::Level: value = level; break;
    case CompareTargetEnum::Ticket: value = ticket; break;
    // Returning here matters: going on with the initial 0 would let an unknown target pass a rule
    // such as "less than 5".
    default: return false;
    }
    const std::int64_t bound = rule.CompareValue;
    switch (rule.CompareRelation) {
    case CompareRelationEnum::LessThan: return value < bound;
    case CompareRelationEnum::LessThanEqual: return value <= bound;
    case CompareRelationEnum::Equal:
    case CompareRelationEnum::EqualEqual: return value == bound;
    case CompareRelationEnum::Greater: return value > bound;
    case CompareRelationEnum::GreaterThanEqual: return value >= bound;
    default: return false;
    }
}

AdStatus AdStatus::From(const AdStatusResponse& response)
{
    AdStatus status;
    for (const AdInfo& ad : response.Ads) {
        if (ad.Name != AdTypeName::Lobby)
            continue;
        InterstitialPlacement placement{.Type = InterstitialPlacement::PlacementType::Lobby, .Rules = ad.Rules};
        // With empty or unreadable parameters the placement is still added with its rules, but its
        // configuration keeps the defaults, where a frequency of 0 means it never shows.
        try {
            if (!ad.Params.empty())
                placement.Config = Platform::FromJson<Core::Config>(ad.Params);
        } catch (const Platform::JsonException& error) {
            Logger::Warn("[AdStatus] the placement's configuration cannot be read: {0}", error.what());
        }
        status.Placements.push_back(std::move(placement));
        // Only the first lobby entry of the reply counts.
        break;
    }
    for (const RewardedAdInfo& offer : response.RewardedAds) {
        const bool available = offer.Status == RewardedAdStatus::Available;
        switch (offer.GetAdType()) {
        case RewardedAdTypeName::Rewarded:
            // Each such offer overwrites the one before it. `Remaining` is fixed at 1, so
            // `IsAvailable` depends on the status, the amount and the cooldown: an available offer
            // of 500 with 30 seconds left is not yet available.
            status.WatchAndEarn = AdmobModel{.Status = available ? 1 : 0,
                                             .Remaining = 1,
                                             .Reward = offer.Amount,
                                             .CooldownTime = offer.UntilSeconds,
                                             .AdType = offer.AdTypeStr};
            break;
        case RewardedAdTypeName::WatchAdPopup:
            // Popup offers accumulate, one entry each, including unavailable ones. A currency
            // other than tickets is recorded as chips.
            status.PlaceRules.push_back(RewardedPlaceAdRules{
                .Place = RewardedVideoType::WatchAdPopup,
                .Currency = offer.RewardCurrency == RewardedAdCurrency::Ticket ? RewardedAdCurrency::Ticket
                                                                               : RewardedAdCurrency::Chip,
                .RewardedAmount = offer.Amount,
                .AdTypeStr = offer.AdTypeStr,
                .UntilSeconds = offer.UntilSeconds,
                .IsActive = available});
            break;
        default: break;
        }
    }
    return status;
}

} // namespace Quadrel::Core
