#pragma once

#include "Runtime/DateTime.h"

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

namespace Clock {

/// The main loop's clock, or the system's when no loop is running.
const IClock& Current();
void Install(const IClock* clock);

} // namespace Clock
} // namespace Runtime
