/*
 * Works out what the VIP center shows from grades, points and card distances, keeping no state.
 * The bar's value and the separator test share one scale, on which each grade takes an equal
 * section.
 */
#include "Core/View/Interface/Vip/IVipCenterView.h"

#include "Core/Utils/Util.h"

#include <algorithm>

namespace Quadrel::Core {

std::array<std::string, 6> VipAdvantageLines(const VipLevel& level)
{
    const auto percent = [](std::int32_t value) { return Util::Percent(value, true); };
    return {percent(level.PurchaseChipGiftPercentage),
            percent(level.PurchaseTicketGiftPercentage),
            percent(level.DailyBonusGiftPercentage),
            percent(level.FriendChipCollectGiftPercentage),
            percent(level.LevelBonusGiftPercentage),
            Util::Localized(level.SpecialSupport ? "vip_center_advantages_yes" : "vip_center_advantages_no")};
}

double VipBarTarget(int grade, std::size_t gradeCount, std::int64_t points, std::int32_t currentMin,
                    std::optional<std::int32_t> nextMin)
{
    if (gradeCount == 0 || grade < 0 || static_cast<std::size_t>(grade) + 1 >= gradeCount || !nextMin)
        return 1.0;
    // Widening before the subtraction keeps the span from overflowing 32 bits.
    const std::int64_t span = std::int64_t{*nextMin} - currentMin;
    const double within = span > 0 ? static_cast<double>(points - currentMin) / static_cast<double>(span) : 0.0;
    // Grade 1 of 4 with 150 points between 100 and 200 gives (1.50001 + 0.5) / 4, about 0.5. At
    // exactly 100 points the bar is 0.3750025, just past separator 1 at 3/8, so rounding cannot
    // leave that separator unreached.
    return std::clamp((grade + 0.50001 + within) / static_cast<double>(gradeCount), 0.0, 1.0);
}

bool IsVipSeparatorReached(std::size_t separator, std::size_t gradeCount, double barValue)
{
    return gradeCount > 0 && barValue >= (2.0 * separator + 1) / (2.0 * gradeCount);
}

bool IsVipGradeActive(const VipLevel& level, std::int64_t points)
{
    // Both bounds are inclusive.
    return points >= level.MinPoint && (level.MaxPoint < level.MinPoint || points <= level.MaxPoint);
}

std::size_t VipSnapTarget(std::size_t nearest, const std::vector<double>& distances, bool towardsEarlier)
{
    if (nearest >= distances.size())
        return nearest;
    std::optional<std::size_t> neighbour;
    if (towardsEarlier && nearest > 0)
        neighbour = nearest - 1;
    else if (!towardsEarlier && nearest + 1 < distances.size())
        neighbour = nearest + 1;
    // With distances {300, 100, 240} and nearest 1, a later drag picks 2 because 240 < 250, while
    // an earlier one stays on 1. A nearest distance of 0 keeps its card.
    return neighbour && distances[*neighbour] < 2.5 * distances[nearest] ? *neighbour : nearest;
}

} // namespace Quadrel::Core
