#pragma once

#include "Runtime/TimeSpan.h"

#include <algorithm>
#include <cstdint>

namespace Platform {

/// The beat of a grid of `beatsPerSecond` beats a second at or before `at` on the clock (`Clock::Current`): beat `n`
/// is at `n / beatsPerSecond` seconds, so that every whole second has a beat. What steps on such a grid shares its
/// frames with the pulses' beat (`BeatTimer`, `PulseClock`) and the countdowns' seconds.
inline std::int64_t BeatAt(Runtime::TimeSpan at, int beatsPerSecond)
{
    const std::int64_t scaled = at.Ticks() * std::max(beatsPerSecond, 1);
    // Rounded down before the clock's start as after it.
    return scaled / Runtime::TimeSpan::TicksPerSecond - (scaled % Runtime::TimeSpan::TicksPerSecond < 0 ? 1 : 0);
}

/// When `beat` of that grid comes on the clock, rounded up to a whole tick.
inline Runtime::TimeSpan TimeOfBeat(std::int64_t beat, int beatsPerSecond)
{
    const std::int64_t per = std::max(beatsPerSecond, 1);
    const std::int64_t scaled = beat * Runtime::TimeSpan::TicksPerSecond;
    return Runtime::TimeSpan::FromTicks(scaled / per + (scaled % per > 0 ? 1 : 0));
}

} // namespace Platform
