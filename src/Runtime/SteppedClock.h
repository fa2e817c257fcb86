#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/IClock.h"

#include <atomic>

namespace Runtime {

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

} // namespace Runtime
