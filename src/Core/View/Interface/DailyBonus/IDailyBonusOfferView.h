#pragma once

#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusOfferListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

#include <cstdint>

namespace Quadrel::Core {

enum class BonusOfferMultiplier : std::int32_t { DoubleMultiplier = 2, TripleMultiplier = 3 };

enum class BonusOfferPrizeAmount : std::int32_t { Prize15000 = 15000, Prize20000 = 20000 };

/// The extra-chip offer as its popup sells it.
struct DailyBonusOfferViewData
{
    BonusOfferMultiplier MultiplierEnum = BonusOfferMultiplier::DoubleMultiplier;
    BonusOfferPrizeAmount PrizeAmountEnum = BonusOfferPrizeAmount::Prize20000;
    std::int32_t Multiplier = 0;
    std::int32_t DurationInDays = 0;
    std::int32_t IntervalInHours = 0;
    std::int32_t ChipAmount = 0;

    /// The enum fields take the same numbers as the multiplier and the chip amount.
    static DailyBonusOfferViewData Make(std::int32_t multiplier, std::int32_t durationInDays,
                                        std::int32_t intervalInHours, std::int32_t chipAmount)
    {
        return {.MultiplierEnum = static_cast<BonusOfferMultiplier>(multiplier),
                .PrizeAmountEnum = static_cast<BonusOfferPrizeAmount>(chipAmount),
                .Multiplier = multiplier,
                .DurationInDays = durationInDays,
                .IntervalInHours = intervalInHours,
                .ChipAmount = chipAmount};
    }
};

/// The extra-chip offer: for a price the daily bonus is multiplied for some days, with free chips every few hours.
class IDailyBonusOfferView : public virtual IView
{
public:
    virtual void SetListener(Handle<IDailyBonusOfferListener> listener) = 0;
    virtual void SetData(const DailyBonusOfferViewData& offerViewData, const ProductItem& productItem) = 0;
    virtual void SetBuyButtonInteractable(bool isInteractable) = 0;
};

/// Whether a multiplier gives the popup its offer look: only the double and the triple do.
inline bool IsDailyBonusOfferLook(std::int32_t multiplier)
{
    return multiplier == 2 || multiplier == 3;
}

} // namespace Quadrel::Core
