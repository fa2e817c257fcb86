/*
 * Copies the id out of a catalogue product after testing the pointer, so the returned string stays
 * valid once the product itself is gone.
 */
#include "Packages/CorvanePayments/Purchaser/InAppPurchaserUtil.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Payments::IAP {

std::optional<std::string> InAppPurchaserUtil::ProductToId(const CatalogProduct* product)
{
    if (!Core::Preconditions::NotNull(
            product, "InAppPurchaserUtil.ProductToId - Invalid CatalogProduct provided. Value is null"))
        return std::nullopt;
    return product->ProductId;
}

} // namespace Corvane::Payments::IAP
