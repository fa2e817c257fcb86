/*
 * Holds a duration as one signed 64-bit tick count and converts it to and from other units.
 * Factories that take a double all end in FromMilliseconds, which clamps and rounds, and then in
 * FromTicks, which keeps the range symmetric around zero. Subtraction is built on negation and
 * addition, so the saturation in operator+ covers it too. Components such as Hours() wrap at the
 * next larger unit, while the totals express the whole span in one unit.
 */
#pragma once

#include "Runtime/Namespace.h"

#include <compare>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace Runtime {

/// A signed length of time in ticks of 100 ns. Arithmetic saturates, so that a wild number from a server stays wild
/// but defined.
class TimeSpan
{
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return FromTicks(MaxTicks); }
    static constexpr TimeSpan MinValue() { return FromTicks(-MaxTicks); }

    static constexpr TimeSpan FromTicks(std::int64_t ticks)
    {
        TimeSpan span;
        // The lowest 64-bit value has no positive counterpart. Raising it by one tick lets
        // operator-() negate any span without overflow.
        span._ticks = ticks < -MaxTicks ? -MaxTicks : ticks;
        return span;
    }

    /// These round to whole milliseconds.
    static constexpr TimeSpan FromMilliseconds(double value)
    {
        // The range is checked before the cast, since converting a double that doesn't fit an
        // integer is undefined. The strict bounds also leave room for rounding up to the limit
        // itself before the multiplication.
        constexpr auto limit = static_cast<double>(MaxTicks / TicksPerMillisecond);
        if (value > -limit && value < limit)
            return FromTicks(static_cast<std::int64_t>(value + (value < 0 ? -0.5 : 0.5)) * TicksPerMillisecond);
        // NaN fails every comparison and so becomes Zero, while infinities saturate.
        return value > 0 ? MaxValue() : value < 0 ? MinValue() : Zero();
    }
    // The larger units pass through here, so FromMinutes(1.5) is 90 s and then 90,000 ms. Anything
    // under half a millisecond becomes zero.
    static constexpr TimeSpan FromSeconds(double value) { return FromMilliseconds(value * 1000); }
    static constexpr TimeSpan FromMinutes(double value) { return FromSeconds(value * 60); }
    static constexpr TimeSpan FromHours(double value) { return FromMinutes(value * 60); }
    static constexpr TimeSpan FromDays(double value) { return FromHours(value * 24); }

    constexpr std::int64_t Ticks() const { return _ticks; }

    // Division truncates towards zero and components keep the sign: -90 minutes has Hours() -1 and
    // Minutes() -30.
    constexpr int Days() const { return static_cast<int>(_ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(_ticks / TicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(_ticks) / TicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(_ticks) / TicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(_ticks) / TicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(_ticks) / TicksPerSecond; }
    constexpr double TotalMilliseconds() const { return static_cast<double>(_ticks) / TicksPerMillisecond; }

    /// The totals, truncated.
    constexpr std::int64_t WholeSeconds() const { return _ticks / TicksPerSecond; }
    constexpr std::int64_t WholeMilliseconds() const { return _ticks / TicksPerMillisecond; }
    /// The whole seconds, rounded down or up on either side of zero: -1.5 s is -2 down and -1 up.
    constexpr std::int64_t FloorSeconds() const
    {
        const std::int64_t seconds = WholeSeconds();
        // The division has already rounded towards zero, so only a negative span with a remainder
        // needs the extra step; exactly -2 s stays -2.
        return _ticks < 0 && _ticks % TicksPerSecond != 0 ? seconds - 1 : seconds;
    }
    constexpr std::int64_t CeilSeconds() const
    {
        const std::int64_t seconds = WholeSeconds();
        return _ticks > 0 && _ticks % TicksPerSecond != 0 ? seconds + 1 : seconds;
    }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;
    /// By a pattern of d, h, m, s and f, such as `hh\:mm\:ss`. It shows components, not totals, and no sign.
    std::string ToString(std::string_view pattern) const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return FromTicks(-_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    // Scaling goes through milliseconds and loses finer ticks: 3,000 ticks times 2 is 0.6 ms,
    // which rounds to 10,000 ticks.
    constexpr TimeSpan operator*(double factor) const { return FromMilliseconds(TotalMilliseconds() * factor); }
    constexpr TimeSpan operator/(double divisor) const { return FromMilliseconds(TotalMilliseconds() / divisor); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

    constexpr TimeSpan operator+(TimeSpan other) const
    {
        std::int64_t sum = 0;
        // A sum can overflow only if both operands have the same sign, so the sign of `other`
        // tells which end was passed.
        if (__builtin_add_overflow(_ticks, other._ticks, &sum))
            return other._ticks > 0 ? MaxValue() : MinValue();
        return FromTicks(sum);
    }

private:
    static constexpr std::int64_t MaxTicks = std::numeric_limits<std::int64_t>::max();

    std::int64_t _ticks = 0;
};

} // namespace Runtime
