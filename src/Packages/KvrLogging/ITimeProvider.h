#pragma once

#include "Runtime/DateTime.h"

namespace Kvr::Logging {

/// The clock of the log file writers: file names, rotation and clean-up take every time from it.
class ITimeProvider
{
public:
    virtual ~ITimeProvider() = default;
    virtual Runtime::DateTime GetTime() const = 0;
};

} // namespace Kvr::Logging
