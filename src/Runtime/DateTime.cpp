/*
 * Turns tick counts into calendar fields and back, and moves times between local and UTC. The
 * fields are not stored but worked out from the ticks through `CalendarOf`, and `TicksOf` is the
 * way back for whole days. Offsets and the current time come from `Clock::Current()`, so they
 * follow whichever clock that is.
 */
#include "Runtime/DateTime.h"

#include "Runtime/Exception.h"
#include "Runtime/IClock.h"

#include <algorithm>
#include <chrono>

namespace Runtime {
namespace {

namespace chrono = std::chrono;

constexpr int MaxYear = 9999;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

// The division drops the time of day: ticks worth 1.5 days give 2 January of year 1.
chrono::year_month_day CalendarOf(DateTime time)
{
    return FirstDay + chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

std::int64_t TicksOf(chrono::year_month_day date)
{
    return (chrono::sys_days(date) - FirstDay).count() * TimeSpan::TicksPerDay;
}

bool Within(int value, int lowest, int highest)
{
    return value >= lowest && value <= highest;
}

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : _kind(kind)
{
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The plain integers are tested as well as the date, because chrono's month and day hold only
    // small values and an oversized number might come out as a valid one.
    if (!Within(year, 1, MaxYear) || !Within(month, 1, 12) || !Within(day, 1, 31) || !date.ok() ||
        !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59))
        throw ArgumentOutOfRangeException("There is no such date");
    _ticks = TicksOf(date) + ((hour * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::UtcNow()
{
    return Clock::Current().UtcNow();
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds)
{
    return UnixEpoch().AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds)
{
    return UnixEpoch().AddMilliseconds(static_cast<double>(milliseconds));
}

int DateTime::Year() const
{
    return static_cast<int>(CalendarOf(*this).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(CalendarOf(*this).day()));
}

int DateTime::DayOfYear() const
{
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(chrono::weekday(CalendarOf(*this)).c_encoding());
}

int DateTime::WeekOfYear() const
{
    // Days from the Monday on or before 1 January. In 2025 that is a Wednesday, so (3 + 6) % 7 =
    // 2; Sunday the 5th then gives (4 + 2) / 7 + 1 = 1 and Monday the 6th gives 2.
    const int daysAfterMonday = (DateTime(Year(), 1, 1).DayOfWeek() + 6) % 7;
    return (DayOfYear() - 1 + daysAfterMonday) / 7 + 1;
}

// Unspecified times count as local here, whereas `ToLocalTime` takes them as UTC.
TimeSpan DateTime::UtcOffset() const
{
    if (_kind == DateTimeKind::Utc)
        return {};
    // The offset depends on the UTC moment, which depends on the offset; one refinement settles it.
    const IClock& clock = Clock::Current();
    const DateTime asUtc = WithKind(DateTimeKind::Utc);
    return clock.UtcOffset(asUtc - clock.UtcOffset(asUtc));
}

DateTime DateTime::ToUniversalTime() const
{
    return (*this - UtcOffset()).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (_kind == DateTimeKind::Local)
        return *this;
    return (*this + Clock::Current().UtcOffset(WithKind(DateTimeKind::Utc))).WithKind(DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixSeconds() const
{
    return (ToUniversalTime() - UnixEpoch()).WholeSeconds();
}

std::int64_t DateTime::ToUnixMilliseconds() const
{
    return (ToUniversalTime() - UnixEpoch()).WholeMilliseconds();
}

DateTime DateTime::AddYears(int years) const
{
    // Clamped first so that the sum cannot overflow; a shift of 9999 years leaves the range from
    // any year.
    const int year = Year() + std::clamp(years, -MaxYear, MaxYear);
    // Past either end the answer is the limit itself, and this time's own time of day is lost.
    if (!Within(year, 1, MaxYear))
        return (year < 1 ? MinValue() : MaxValue()).WithKind(_kind);
    const chrono::year_month_day from = CalendarOf(*this);
    chrono::year_month_day date = chrono::year(year) / from.month() / from.day();
    // 29 February 2024 plus one year is no valid date and becomes 28 February 2025.
    if (!date.ok())
        date = date.year() / date.month() / chrono::last;
    return FromTicks(TicksOf(date), _kind) + TimeOfDay();
}

} // namespace Runtime
