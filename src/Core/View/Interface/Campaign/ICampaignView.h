#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/TimeSpan.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

/// A sales popup: the products it offers and the seconds until the offer ends.
class ICampaignView : public virtual IView
{
public:
    virtual void SetProducts(const std::vector<ProductItem>& products) = 0;
    virtual void SetRemainingTime(std::int64_t remainingTime) = 0;
};

/// The hours (counted in full, so that a day and more never reads as a few hours), minutes and seconds of an
/// offer's countdown, two digits each at least.
std::array<std::string, 3> CampaignCountdownParts(TimeSpan left);

/// The chip offer's products as its holders show them, smallest package first, one per holder; a holder left
/// without a product gets none and is hidden.
std::vector<std::optional<ProductItem>> ChipOfferHolderProducts(std::vector<ProductItem> products,
                                                                std::size_t holderCount);

/// The discount rounded down to a whole percentage.
std::string CampaignDiscountText(float discount);

} // namespace Quadrel::Core
