/*
 * Turns slot prizes into text and icon markup, and list positions into scales.
 */
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"

#include "Core/Remote/Web/Wheel/WheelResponses.h"
#include "Core/Utils/Util.h"

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

std::string WheelSlotText(const WheelSlotData& slot)
{
    return Util::ChipFormat(slot.PrizeAmount, false, false);
}

std::string WheelSlotIcon(PrizeType type)
{
    // Any type other than chips gets icon 3.
    return Runtime::Format(" <sprite=\"icons\" index={0}>", type == PrizeType::Chip ? 1 : 3);
}

double WheelItemDepthScale(double x, double height)
{
    // With height 1000, x = 750 or -750 gives d = 0 and scale 1; x = 0 gives d = 750, past 670, so
    // t clamps to 0 and the scale is 0.6.
    const double d = std::abs(0.75 * height - std::abs(x));
    const double t = std::clamp(1 - d / (0.67 * height), 0.0, 1.0);
    return 0.6 + 0.4 * std::pow(t, 4);
}

} // namespace Quadrel::Core
