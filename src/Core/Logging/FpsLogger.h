#pragma once

#include "Core/Logging/IFpsLogger.h"
#include "Core/Logging/IFpsLoggerBehaviour.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

/// Passes the calls on to a sampler once one is set; before that they do nothing.
class FpsLogger final : public IFpsLogger
{
public:
    void SetLogger(std::shared_ptr<IFpsLoggerBehaviour> logger) override { _logger = std::move(logger); }
    void StartFpsSnapsWithInterval(float interval) override;
    void LogFpsAverage(const std::string& loggerTag);

private:
    std::shared_ptr<IFpsLoggerBehaviour> _logger;
};

} // namespace Quadrel::Core
