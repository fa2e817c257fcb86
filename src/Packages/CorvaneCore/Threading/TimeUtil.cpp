/*
 * Supplies the current UTC time, which an override can replace, and converts between dates and
 * counts of time since `Epoch`. The current-time calls all read the clock through
 * `CurrentDateTime`, so one override moves them together. Integer timestamps are computed as
 * doubles and pass through `Truncate`. Conversions back to a date meet in
 * `MillisecondsTimestampToDateTime`, which clamps what a date cannot hold.
 */
#include "Packages/CorvaneCore/Threading/TimeUtil.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

#include <cmath>
#include <limits>
#include <mutex>

namespace Corvane::Core {
namespace {

struct TimeState
{
    std::mutex OverrideMutex;
    std::optional<DateTime> Override;
    std::mutex StartMutex;
    std::optional<DateTime> StartTime;
};

TimeState& State()
{
    // Built on first use, so code that runs during static initialization can already ask for the
    // time.
    static TimeState state;
    return state;
}

std::int64_t Truncate(double value)
{
    // 2^63 itself is outside the range of int64, so only the strict inside converts.
    constexpr double limit = 9223372036854775808.0;
    // NaN fails the range check and comes out as the maximum. Within range the fraction is dropped
    // toward zero: 1.9 becomes 1 and -1.9 becomes -1.
    if (!Preconditions::True(value >= -limit && value <= limit, "double timestamp range"))
        return value < 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    if (value >= limit)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(value);
}

} // namespace

std::optional<DateTime> TimeUtil::OverrideDateTimeUtc()
{
    const std::scoped_lock lock(State().OverrideMutex);
    return State().Override;
}

void TimeUtil::OverrideDateTimeUtc(std::optional<DateTime> value)
{
    const std::scoped_lock lock(State().OverrideMutex);
    State().Override = value;
}

DateTime TimeUtil::CurrentDateTime()
{
    if (const auto overridden = OverrideDateTimeUtc())
        return overridden->WithKind(DateTimeKind::Utc);
    return DateTime::UtcNow();
}

std::int64_t TimeUtil::CurrentTimestamp()
{
    return DateTimeToTimestamp(CurrentDateTime());
}

double TimeUtil::CurrentTimestampDouble()
{
    return DateTimeToTimestampDouble(CurrentDateTime());
}

std::int64_t TimeUtil::CurrentTimeStampInMilliseconds()
{
    return DateTimeToMillisecondsTimeStampAsLong(CurrentDateTime());
}

float TimeUtil::CurrentTime()
{
    // Read before `StartMutex` is taken, so the two mutexes are never held together.
    const DateTime now = CurrentDateTime();
    const std::scoped_lock lock(State().StartMutex);
    // The first call sets the zero point and returns 0; a call 2.5 s later returns 2.5. An
    // override earlier than the zero point gives a negative time.
    if (!State().StartTime)
        State().StartTime = now;
    return static_cast<float>((now - *State().StartTime).TotalSeconds());
}

double TimeUtil::DateTimeToTimestampDouble(DateTime date)
{
    // A local date is brought to UTC first, or the result would be off by its zone's offset. Dates
    // before `Epoch` give negative values.
    return (date.ToUniversalTime() - Epoch).TotalSeconds();
}

double TimeUtil::DateTimeToMillisecondsTimestamp(DateTime date)
{
    return (date.ToUniversalTime() - Epoch).TotalMilliseconds();
}

std::int64_t TimeUtil::DateTimeToTimestamp(DateTime date)
{
    return Truncate(DateTimeToTimestampDouble(date));
}

std::int64_t TimeUtil::DateTimeToMillisecondsTimeStampAsLong(DateTime date)
{
    return Truncate(DateTimeToMillisecondsTimestamp(date));
}

DateTime TimeUtil::TimestampToDateTime(std::int64_t seconds)
{
    // Multiplied as a double, since a large count of seconds times 1000 could overflow int64.
    return MillisecondsTimestampToDateTime(static_cast<double>(seconds) * 1000.0);
}

DateTime TimeUtil::TimestampToDateTime(double seconds)
{
    return MillisecondsTimestampToDateTime(seconds * 1000.0);
}

DateTime TimeUtil::MillisecondsTimestampToDateTime(double milliseconds)
{
    const double minimum = TimeSpan::MinValue().TotalMilliseconds();
    const double maximum = TimeSpan::MaxValue().TotalMilliseconds();
    const DateTime largest = DateTime::MaxValue().WithKind(DateTimeKind::Utc);
    // NaN and the limits of `TimeSpan` are dealt with before `FromMilliseconds` has to represent
    // the value.
    if (!Preconditions::False(std::isnan(milliseconds) || milliseconds <= minimum, "timestamp min ms"))
        return DateTime::MinValue().WithKind(DateTimeKind::Utc);
    if (!Preconditions::False(milliseconds >= maximum, "timestamp max ms"))
        return largest;
    // A value can fit in a `TimeSpan` and still lie past the last date, so the room left after
    // `Epoch` gets its own check.
    const double room = (DateTime::MaxValue() - Epoch).TotalMilliseconds();
    if (!Preconditions::False(milliseconds > room, "timestamp max ticks"))
        return largest;
    // `DateTime` clamps a result before its minimum to the minimum.
    return (Epoch + TimeSpan::FromMilliseconds(milliseconds)).WithKind(DateTimeKind::Utc);
}

} // namespace Corvane::Core
