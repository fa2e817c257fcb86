/*
 * Decides which product each store button shows, how that button looks and which offer wall a
 * section opens, using only the arguments passed in.
 */
#include "Core/View/Interface/Store/IStoreView.h"

namespace Quadrel::Core {

TapJoy::PlacementType OfferWallPlacementOf(EStoreSection section)
{
    switch (section) {
    case EStoreSection::Chips: return TapJoy::PlacementType::ChipsOfferWall;
    case EStoreSection::Tickets: return TapJoy::PlacementType::TicketsOfferWall;
    default: return TapJoy::PlacementType::None;
    }
}

std::vector<std::optional<ProductItem>> AssignStoreButtons(const std::vector<ProductItem>& products,
                                                           const std::vector<bool>& isOfferWallButton)
{
    // These pointers refer into `products`, so no product is copied until a button takes it.
    std::vector<const ProductItem*> offerWall, real;
    for (const ProductItem& product : products)
        (product.IsTapjoyOffer ? offerWall : real).push_back(&product);
    std::vector<std::optional<ProductItem>> assigned;
    assigned.reserve(isOfferWallButton.size());
    std::size_t nextReal = 0, nextOfferWall = 0;
    // Each kind of button advances its own position. Flags {false, true, false} with products {A,
    // wall, B, C} give A, wall, B, and C is left out; without B and C the last button gets
    // nullopt.
    for (const bool wall : isOfferWallButton) {
        std::vector<const ProductItem*>& source = wall ? offerWall : real;
        std::size_t& next = wall ? nextOfferWall : nextReal;
        assigned.push_back(next < source.size() ? std::optional<ProductItem>(*source[next++]) : std::nullopt);
    }
    return assigned;
}

StoreButtonLook StoreButtonLookOf(const ProductItem& product, bool isOfferWallButton)
{
    // The order sets the priority: a product with both an old amount and a VIP advantage is drawn
    // as a campaign.
    if (isOfferWallButton)
        return StoreButtonLook::OfferWall;
    if (product.OldAmountAsLong() != 0)
        return StoreButtonLook::Campaign;
    if (product.HasVipAdvantage())
        return StoreButtonLook::VipAdvantage;
    return StoreButtonLook::Plain;
}

} // namespace Quadrel::Core
