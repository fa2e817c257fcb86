/*
 * Maps stakes to slider positions and back by the same linear share of the range; float rounding
 * and truncation can make a round trip differ from the stake it began with.
 */
#include "Core/View/Interface/Lobby/StakeSlider.h"

#include <algorithm>

namespace Quadrel::Core {

float StakeSlider::PositionOf(std::int64_t stake, std::int64_t minimum, std::int64_t maximum)
{
    // Also keeps the division below from a zero divisor.
    if (maximum <= minimum)
        return 0;
    const float share = static_cast<float>(stake - minimum) / static_cast<float>(maximum - minimum);
    return share * BetSliderMaxValue;
}

std::int64_t StakeSlider::StakeAt(float position, std::int64_t minimum, std::int64_t maximum)
{
    if (maximum <= minimum)
        return minimum;
    const float share = position / BetSliderMaxValue;
    // Returned directly, because a float cannot hold every large whole number exactly.
    if (share >= 1)
        return maximum;
    // From 100 to 500, position 250,000 is a share of 0.25 and gives 200.
    const auto stake = minimum + static_cast<std::int64_t>(share * static_cast<float>(maximum - minimum));
    // The width may round up as a float, so the sum can pass the maximum.
    return std::min(stake, maximum);
}

bool StakeSlider::AtOrPastAnEnd(float position)
{
    const float share = position / BetSliderMaxValue;
    return share >= 1 || share <= 0;
}

std::int64_t StakeSlider::InitialStake(std::int64_t chips, std::int64_t minimum, std::int64_t maximum)
{
    // With 1,000 chips and a range of 300 to 5,000, the quarter of 250 is raised to 300.
    return std::min(std::max(chips / 4, minimum), maximum);
}

} // namespace Quadrel::Core
