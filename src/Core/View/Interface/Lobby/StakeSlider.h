#pragma once

#include <cstdint>

namespace Quadrel::Core {

/// The stake slider of the table creation popup: positions 0 to `BetSliderMaxValue`, mapped linearly onto the stake
/// range. A range of zero width (the player's chips equal the room's lowest stake, or the room has a single stake)
/// holds one stake: its position is 0 and it reports the minimum.
struct StakeSlider
{
    static constexpr float BetSliderMaxValue = 1'000'000.0f;

    /// The position of `stake`; outside the range it lies beyond the ends.
    static float PositionOf(std::int64_t stake, std::int64_t minimum, std::int64_t maximum);
    /// The stake at `position`, truncated toward zero and never above the maximum.
    static std::int64_t StakeAt(float position, std::int64_t minimum, std::int64_t maximum);
    /// Whether a field entry at `position` must move the slider with notification, so that the slider reports the
    /// stake: at or past either end.
    static bool AtOrPastAnEnd(float position);
    /// A quarter of the chips, raised to the minimum and then lowered to the maximum.
    static std::int64_t InitialStake(std::int64_t chips, std::int64_t minimum, std::int64_t maximum);
};

} // namespace Quadrel::Core
