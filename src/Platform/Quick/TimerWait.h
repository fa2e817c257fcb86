#pragma once

#include "Runtime/TimeSpan.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Platform {

/// The wait in whole milliseconds, rounded up, for a Qt timer started `now` to go off at `due`: never before it, and at
/// once for a moment gone by. The frames' timer and the beat both wait so, and aimed at the same moment they go off in
/// the same pass of the loop.
inline int TimerWait(Runtime::TimeSpan due, Runtime::TimeSpan now)
{
    const std::int64_t ticks = std::max<std::int64_t>(0, (due - now).Ticks());
    const std::int64_t wait =
        (ticks + Runtime::TimeSpan::TicksPerMillisecond - 1) / Runtime::TimeSpan::TicksPerMillisecond;
    return static_cast<int>(std::min<std::int64_t>(wait, std::numeric_limits<int>::max()));
}

} // namespace Platform
