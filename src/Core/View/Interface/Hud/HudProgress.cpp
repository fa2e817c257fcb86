/*
 * Turns VIP progress, gained experience and booster time into the fills, animation steps and label
 * texts of the top bar. The functions keep no state. Steps take their partial fills from VipFill,
 * so these stay within 0 and 1, while the counts pass through unclamped.
 */
#include "Core/View/Interface/Hud/HudProgress.h"

#include "Core/Utils/Util.h"

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

constexpr TimeSpan StartDelay = TimeSpan::FromSeconds(0.35);
constexpr TimeSpan WholeStep = TimeSpan::FromSeconds(1.0);
constexpr TimeSpan HalfStep = TimeSpan::FromSeconds(0.5);

} // namespace

float VipFill(const VipProgress& progress)
{
    if (progress.RequiredValue <= 0)
        return 0;
    const double fill = static_cast<double>(progress.CurrentValue) / static_cast<double>(progress.RequiredValue);
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
}

std::string VipProgressLabel(std::int64_t current, std::int64_t required)
{
    return Util::ChipFormat(current) + "/" + Util::ChipFormat(required);
}

std::vector<VipProgressStep> VipProgressSteps(const VipProgress& old, const VipProgress& next)
{
    const std::int64_t o = old.CurrentValue;
    const std::int64_t r = old.RequiredValue;
    const std::int64_t n = next.CurrentValue;
    const std::int64_t r2 = next.RequiredValue;
    if (r == r2)
        return {{StartDelay, WholeStep, VipFill(old), VipFill({n, r}), o, n, r}};
    // From 80/100 to 30/200 the bar fills 0.8 to 1 counting 80 to 100, then 0 to 0.15 counting 0
    // to 30. The second step has no delay, so the two join.
    if (r < r2)
        return {{StartDelay, HalfStep, VipFill(old), 1, o, r, r}, {{}, HalfStep, 0, VipFill(next), 0, n, r2}};
    // From 20/200 to 90/100 the count drains 20 to 0, then falls from 100 to 90.
    return {{StartDelay, HalfStep, VipFill(old), 0, o, 0, r}, {{}, HalfStep, 1, VipFill(next), r2, n, r2}};
}

std::string LevelCountText(std::int64_t previousExperience, std::int64_t previousRequired, std::int64_t currentRequired,
                           double counted)
{
    const std::int64_t reached = previousExperience + static_cast<std::int64_t>(std::floor(counted));
    // Reaching the requirement exactly still shows a full level, such as 100/100; 115 of 100 shows
    // 15 over the new requirement. The zero check avoids a modulo by zero.
    if (reached > previousRequired) {
        const std::int64_t intoLevel = previousRequired == 0 ? reached : reached % previousRequired;
        return std::to_string(intoLevel) + "/" + std::to_string(currentRequired);
    }
    return std::to_string(reached) + "/" + std::to_string(previousRequired);
}

} // namespace Quadrel::Core

namespace Quadrel::Core {

std::string ExpBoostCountdownText(TimeSpan left)
{
    const auto hours = static_cast<std::int64_t>(std::floor(left.TotalHours()));
    if (hours >= 1)
        return Format("{0:00}:{1:00}:{2:00}", hours, left.Minutes(), left.Seconds());
    return Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
}

} // namespace Quadrel::Core
