/*
 * Chooses the store button's text key by trying three cases in order of priority, from its
 * arguments alone and without keeping state.
 */
#include "Core/Controller/Concrete/Hud/ShopRibbon.h"

#include "Core/Remote/Web/Store/StoreResponses.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

/// A product's campaign as text: a name, or the record written out; empty for none.
std::string CampaignText(const ProductItem& product)
{
    if (product.Campaign.IsNull())
        return {};
    return product.Campaign.IsString() ? product.Campaign.AsString() : product.Campaign.ToString();
}

} // namespace

ShopRibbon ShopRibbon::For(std::int32_t offerWallMultiplier, bool offerWallPromotionActive,
                           const std::vector<ProductItem>& chipProducts)
{
    // Both conditions must hold: a multiplier of 1 falls through even during a promotion.
    if (offerWallMultiplier >= 2 && offerWallPromotionActive)
        return {.Key = "shop_button_tapjoy_ribbon_text", .Multiplier = offerWallMultiplier};
    // "DEFAULT" counts as no campaign. Two packages on "SALE" and one on "DEFAULT" give 2, below
    // the 3 needed, so the plain text stays.
    const auto onCampaign = std::ranges::count_if(chipProducts, [](const ProductItem& product) {
        const std::string campaign = CampaignText(product);
        return !campaign.empty() && campaign != "DEFAULT";
    });
    return {.Key = onCampaign >= CampaignPackagesForNote ? "shop_button_sub_campaign" : "shop_button_buy_text"};
}

} // namespace Quadrel::Core
