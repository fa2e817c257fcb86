#pragma once

#include "Runtime/TimeSpan.h"

#include <optional>

namespace Runtime {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar moment in ticks since 0001-01-01, with the kind of clock that it was read from. The default is the
/// minimum and means "never". Comparing and subtracting ignore the kind; results are clamped to the years 1 to 9999.
class DateTime
{
public:
    constexpr DateTime() = default;
    /// Throws `ArgumentOutOfRangeException` for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime Now();
    static DateTime UtcNow();
    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(621'355'968'000'000'000, DateTimeKind::Utc); }

    static constexpr DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
    {
        DateTime time;
        time._ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        time._kind = kind;
        return time;
    }
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);

    /// Reads ISO 8601 or "MM/dd/yyyy HH:mm:ss". With a zone the answer is in UTC; without one its kind is unspecified.
    static std::optional<DateTime> TryParse(std::string_view text);
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr DateTime WithKind(DateTimeKind kind) const { return FromTicks(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    /// Weeks begin on Monday, and week 1 holds 1 January.
    int WeekOfYear() const;
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::TicksPerDay); }
    constexpr DateTime Date() const { return *this - TimeOfDay(); }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }

    /// An unspecified time counts as being of the other kind.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    /// The device's offset from UTC at this moment; zero for a UTC time.
    TimeSpan UtcOffset() const;
    std::int64_t ToUnixSeconds() const;
    std::int64_t ToUnixMilliseconds() const;

    constexpr DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    constexpr DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    constexpr DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    constexpr DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    constexpr DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    DateTime AddYears(int years) const;

    /// By a pattern of y, M, d, H, m, s, f, zzz and K with quoted, escaped or bare literals; "o" is the round-trip
    /// form.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr DateTime operator+(TimeSpan span) const
    {
        return FromTicks((TimeSpan::FromTicks(_ticks) + span).Ticks(), _kind);
    }

private:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Runtime
