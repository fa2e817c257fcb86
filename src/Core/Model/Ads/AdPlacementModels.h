#pragma once

#include "Core/Model/Ads/AdmobModelList.h"
#include "Core/Remote/Web/Ads/AdResponses.h"
#include "Core/Service/Ad/RewardedVideoTypes.h"
#include "Core/Utils/Events/Error.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

using RewardedAdCurrency = RewardCurrencyType;

/// The outcome of claiming a watched ad's reward.
struct AdClaimResult
{
    AdClaimResult(std::int64_t rewardAmount, RewardedAdCurrency currency) :
        IsSuccess(true), RewardAmount(rewardAmount), Currency(currency)
    {}
    explicit AdClaimResult(ErrorPtr error) : Error(std::move(error)) {}

    /// A claim reply in chips or tickets; any other currency is a failure.
    static AdClaimResult From(const AdClaimResponse& response);

    bool IsSuccess = false;
    std::int64_t RewardAmount = 0;
    RewardedAdCurrency Currency = RewardedAdCurrency::None;
    ErrorPtr Error;
};

/// What the server allows for one place of rewarded ads.
struct RewardedPlaceAdRules
{
    RewardedVideoType Place = RewardedVideoType::Any;
    RewardedAdCurrency Currency = RewardedAdCurrency::None;
    std::int64_t RewardedAmount = 0;
    std::string AdTypeStr;
    /// Seconds until it may be watched again; 0 when now.
    std::int64_t UntilSeconds = 0;
    bool IsActive = false;

    std::string ToString() const;
};

/// How often an interstitial placement may show.
struct Config
{
    /// Displays allowed within the daily window.
    std::int32_t DisplayLimit = 0;
    /// -1 at every eligible game end, 0 never, f at every f-th.
    std::int32_t FrequencyByGame = 0;
    void MapJson(Platform::JsonFields& json);
};

/// A place where an interstitial may appear, with the conditions the player must meet, all of them.
struct InterstitialPlacement
{
    enum class PlacementType : std::int32_t { Unknown = 0, Lobby = 1 };

    PlacementType Type = PlacementType::Unknown;
    Core::Config Config;
    std::vector<RuleSet> Rules;
};

/// Whether the player's chips, level or tickets meet the rule; an unknown field or relation fails.
bool CanPassRule(const RuleSet& rule, std::int64_t chips, std::int64_t level, std::int64_t ticket);

/// What an ad-status reply says: the interstitial placements, the last watch-and-earn offer, and the rules of the
/// watch-ad popup's place.
struct AdStatus
{
    std::vector<InterstitialPlacement> Placements;
    std::optional<AdmobModel> WatchAndEarn;
    std::vector<RewardedPlaceAdRules> PlaceRules;

    static AdStatus From(const AdStatusResponse& response);
};

} // namespace Quadrel::Core
