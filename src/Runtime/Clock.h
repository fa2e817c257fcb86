#pragma once

#include "Runtime/DateTime.h"

#include <atomic>

namespace Runtime {

/// The one source of time behind frames, timers, tweens and dates. Safe to read from any thread.
class IClock
{
public:
    virtual ~IClock() = default;

    /// Time since some fixed moment; it never runs backwards.
    virtual TimeSpan Elapsed() const = 0;
    virtual DateTime UtcNow() const = 0;
    virtual TimeSpan UtcOffset(DateTime utc) const = 0;
    virtual std::string ZoneId() const = 0;
};

class SystemClock final : public IClock
{
public:
    TimeSpan Elapsed() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
    std::string ZoneId() const override;
};

/// A clock that moves only when it is told to. It stands in Istanbul, so that mixing up local time and UTC shows.
class SteppedClock final : public IClock
{
public:
    explicit SteppedClock(DateTime utcStart = DateTime(2025, 3, 12, 9, 0, 0, DateTimeKind::Utc));

    void Advance(TimeSpan span) { _elapsed += span.Ticks(); }
    /// Sets the calendar, as a user would; `Elapsed` is not affected.
    void SetUtcNow(DateTime utc) { _start = (utc - Elapsed()).Ticks(); }

    TimeSpan Elapsed() const override { return TimeSpan::FromTicks(_elapsed); }
    DateTime UtcNow() const override { return DateTime::FromTicks(_start, DateTimeKind::Utc) + Elapsed(); }
    TimeSpan UtcOffset(DateTime) const override { return TimeSpan::FromHours(3); }
    std::string ZoneId() const override { return "Europe/Istanbul"; }

private:
    std::atomic<std::int64_t> _start;
    std::atomic<std::int64_t> _elapsed = 0;
};

namespace Clock {

/// The main loop's clock, or the system's when no loop is running.
const IClock& Current();
void Install(const IClock* clock);

} // namespace Clock
} // namespace Runtime
