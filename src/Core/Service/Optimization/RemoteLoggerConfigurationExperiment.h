/*
 * Holds the log levels of an experiment, filled by its constructor; a context without a readable
 * level has no entry to find.
 */
#pragma once

#include "Core/Service/Optimization/ExperimentBase.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"

#include <map>
#include <string>

namespace Quadrel::Core {

class RemoteLoggerConfigurationExperiment final : public ExperimentBase
{
public:
    RemoteLoggerConfigurationExperiment(std::string experiment, std::string variant, const Variables& variables);
    /// Context name to level.
    std::map<std::string, Kvr::RemoteLogging::RemoteLogLevel> LogLevels;
};

} // namespace Quadrel::Core
