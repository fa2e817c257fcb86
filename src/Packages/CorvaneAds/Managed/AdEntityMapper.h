#pragma once

#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Packages/CorvaneAds/Managed/CompleteActivityRequest.h"
#include "Packages/CorvaneAds/Managed/SelectAdsRequest.h"
#include "Packages/CorvaneAds/Requests/AdEntityMapper.h"
#include "Runtime/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Ads::Managed {

/// The slots of one selectAds answer by name, in the answer's order.
using AdSlotMap = Runtime::OrderedMap<std::string, std::shared_ptr<AdSlot>>;

/// Turns the ad decision engine's answers into the engine's entities: a selectAds answer into its slots with their
/// waterfalls, a completeActivity answer into its reward. Never fails on outside input: whatever is missing or of
/// another kind takes its default.
struct AdEntityMapper : Ads::AdEntityMapper
{
    using Ads::AdEntityMapper::From;

    /// None when the answer had no JSON object.
    static std::optional<AdSlotMap> From(const SelectAdsResponse& response);
    /// None when the answer held no reward.
    static std::optional<Reward> From(const CompleteActivityResponse& response);

    /// The prefix given to an address payload that starts with "//".
    static constexpr std::string_view HTTP_MODIFIER = "http:";
};

} // namespace Corvane::Ads::Managed
