#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Core/Remote/Web/Store/StoreResponses.h"
#include "Core/View/Interface/IView.h"

#include <cstdint>

namespace Quadrel::Core {

/// Today's daily bonus as the popup shows it; all amounts are chips.
struct DailyBonusViewConfig
{
    std::int32_t NextDayBonus = 0;
    std::int32_t CurrentBonus = 0;
    std::int32_t FriendsBonus = 0;
    std::int32_t LevelsBonus = 0;
    std::int64_t TotalBonus = 0;
    /// The total without the extra-chip offer's multiplication.
    std::int64_t TotalBonusRaw = 0;
    std::int64_t TotalBonusWithAd = 0;
    std::int32_t PercentageOfAdBonus = 0;
    /// 0 without an active offer.
    std::int32_t ExtraChipOfferMultiplier = 0;
};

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

class IDailyBonusListener : public virtual Object
{
public:
    virtual void OnClaim() = 0;
    virtual void OnClaimWithAd() = 0;
};

/// The daily bonus popup: today's bonus and how it is made up, tomorrow's, the player's VIP grade with its gift
/// percentage, and the two collect buttons (plain, and more after an ad). An active extra-chip offer changes its
/// look.
class IDailyBonusView : public virtual IView
{
public:
    virtual void SetListener(Handle<IDailyBonusListener> listener) = 0;
    virtual void SetView(const DailyBonusViewConfig& data) = 0;
    virtual void SetVip(VipGradeType gradeType, const VipLevel& currentVipLevel) = 0;
};

class IDailyBonusOfferListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnPurchaseButtonPressed() = 0;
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
