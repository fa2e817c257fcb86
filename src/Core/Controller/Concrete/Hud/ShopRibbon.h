#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quadrel::Core {

class ProductItem;

/// Which ribbon the store button wears, as a text key with its number: the offer wall's multiplier while it runs a
/// promotion, else a campaign note when enough chip packages are on a campaign, else the plain buy text.
struct ShopRibbon
{
    /// From this many chip packages on a campaign, the ribbon says so.
    static constexpr int CampaignPackagesForNote = 3;

    std::string Key;
    /// The multiplier for the offer wall's ribbon; 0 otherwise.
    std::int32_t Multiplier = 0;

    static ShopRibbon For(std::int32_t offerWallMultiplier, bool offerWallPromotionActive,
                          const std::vector<ProductItem>& chipProducts);
    bool operator==(const ShopRibbon&) const = default;
};

} // namespace Quadrel::Core
