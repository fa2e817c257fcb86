#pragma once

#include "Runtime/DateTime.h"

#include <cstdint>
#include <optional>

namespace Corvane::Core {

/// The kit's clock, always in UTC, and its conversions to and from Unix time. An override, when set, stands in for
/// the current time.
class TimeUtil
{
public:
    static constexpr DateTime Epoch = DateTime::UnixEpoch();

    static std::optional<DateTime> OverrideDateTimeUtc();
    static void OverrideDateTimeUtc(std::optional<DateTime> value);

    static DateTime CurrentDateTime();
    static std::int64_t CurrentTimestamp();
    static double CurrentTimestampDouble();
    static std::int64_t CurrentTimeStampInMilliseconds();
    /// Seconds since the first call in this process.
    static float CurrentTime();

    static double DateTimeToTimestampDouble(DateTime date);
    static double DateTimeToMillisecondsTimestamp(DateTime date);
    /// Truncated; outside the 64-bit range the nearest end of it, with the failed precondition
    /// "double timestamp range".
    static std::int64_t DateTimeToTimestamp(DateTime date);
    static std::int64_t DateTimeToMillisecondsTimeStampAsLong(DateTime date);

    static DateTime TimestampToDateTime(std::int64_t seconds);
    static DateTime TimestampToDateTime(double seconds);
    /// Clamped to the range of dates; always UTC.
    static DateTime MillisecondsTimestampToDateTime(double milliseconds);
};

} // namespace Corvane::Core
