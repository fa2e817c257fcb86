/*
 * Derives the pointer's bend and the ring's lamps from angles alone, keeping no state between
 * calls.
 */
#include "Core/View/Interface/Wheel/WheelSpin.h"

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace WheelSpin {

double PointerAngle(double c)
{
    // Neighbouring pieces meet at their limits, so the pointer never jumps: both give 5 at c = 2
    // and -30 at c = 14. The bend at 24 equals that at 0, -10, which joins one slot to the next.
    if (c < 2)
        return 7.5 * c - 10;
    if (c < 4)
        return 5 - 2.5 * (c - 2);
    if (c < 10)
        return 0;
    if (c < 12)
        return -5 * (c - 10);
    if (c < 14)
        return -10 - 10 * (c - 12);
    if (c < 16)
        return -30 - 10 * (c - 14);
    if (c < 18)
        return -50 - 4 * (c - 16);
    if (c < 20)
        return -58 - (c - 18);
    if (c < 22)
        return -60 + 15 * (c - 20);
    if (c <= 24)
        return -30 + 10 * (c - 22);
    return 0;
}

std::pair<int, bool> LampAt(double angle, int lampCount)
{
    const double a = std::fmod(angle, 360.0);
    // Lamps run from the last index down: with 24 lamps, 30 degrees gives 23 - 2 = 21. The lower
    // bound holds the index at 0 when the ring has fewer lamps than steps.
    const int lamp = std::max(0, lampCount - 1 - static_cast<int>(std::floor(a / DegreesPerLamp)));
    const bool lit = static_cast<long long>(std::floor(angle / 360.0)) % 2 == 0;
    return {lamp, lit};
}

} // namespace WheelSpin

} // namespace Quadrel::Core
