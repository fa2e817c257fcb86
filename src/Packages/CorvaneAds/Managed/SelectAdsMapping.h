#pragma once

#include "Packages/CorvaneAds/Managed/AdEngineRequests.h"
#include "Packages/CorvaneAds/Managed/AdEntities.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Ads::Managed {

/// A selectAds answer's slots by name, in the answer's order.
using AdSlotList = std::vector<std::pair<std::string, std::shared_ptr<AdSlot>>>;

/// The slots of a selectAds answer with their waterfalls; none when the answer had no dictionary.
std::optional<AdSlotList> MapSelectAdsResponse(const SelectAdsResponse& response);

} // namespace Corvane::Ads::Managed
