/*
 * Turns raw campaign values into what the popups draw: countdown parts, products per holder and a
 * discount text.
 */
#include "Core/View/Interface/Campaign/ICampaignView.h"

#include "Core/Utils/StableSort.h"
#include "Core/Utils/Util.h"
#include "Runtime/Strings.h"

#include <cmath>

namespace Quadrel::Core {

std::array<std::string, 3> CampaignCountdownParts(TimeSpan left)
{
    const auto parts = Runtime::Split(Util::FormatFullHours(left), ':');
    // A part the split does not yield falls back to "00", so the three entries are filled in any
    // case.
    return {parts.size() > 0 ? std::string(parts[0]) : "00", parts.size() > 1 ? std::string(parts[1]) : "00",
            parts.size() > 2 ? std::string(parts[2]) : "00"};
}

std::vector<std::optional<ProductItem>> ChipOfferHolderProducts(std::vector<ProductItem> products,
                                                                std::size_t holderCount)
{
    // Sorting comes before the cut below, so the largest packages are the ones dropped: five
    // products for three holders keep the three smallest.
    StableSort(products.begin(), products.end(), {}, &ProductItem::AmountAsLong);
    std::vector<std::optional<ProductItem>> holders(holderCount);
    for (std::size_t i = 0; i < holderCount && i < products.size(); ++i)
        holders[i] = std::move(products[i]);
    return holders;
}

std::string CampaignDiscountText(float discount)
{
    // Floor goes down for negatives too: 24.9 becomes 24, -0.5 becomes -1.
    return Util::Percent(static_cast<std::int64_t>(std::floor(discount)));
}

} // namespace Quadrel::Core
