#pragma once

#include "Core/Model/Vip/VipGrade.h"
#include "Core/View/Interface/DailyBonus/IDailyBonusListener.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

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

} // namespace Quadrel::Core
