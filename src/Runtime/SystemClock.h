/*
 * Declares the clock that takes elapsed time, UTC, zone offset and zone name from the operating
 * system.
 */
#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/IClock.h"

namespace Runtime {

class SystemClock final : public IClock
{
public:
    TimeSpan Elapsed() const override;
    DateTime UtcNow() const override;
    TimeSpan UtcOffset(DateTime utc) const override;
    std::string ZoneId() const override;
};

} // namespace Runtime
