/*
 * Drops, rather than queues, calls that arrive while `_logger` is null, so sampling has to be
 * started after the sampler is set.
 */
#include "Core/Logging/FpsLogger.h"

#include "Core/Logging/Logger.h"

#include <cmath>
#include <limits>

namespace Quadrel::Core {

void FpsLogger::StartFpsSnapsWithInterval(float interval)
{
    if (_logger)
        _logger->StartFpsSnapsWithInterval(interval);
}

void FpsLogger::LogFpsAverage(const std::string& loggerTag)
{
    if (_logger)
        _logger->LogFpsAverage(loggerTag);
}

} // namespace Quadrel::Core
