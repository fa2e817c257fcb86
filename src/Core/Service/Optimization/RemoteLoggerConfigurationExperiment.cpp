/*
 * Turns the experiment's variables into log levels, reading each variable's name as a context and
 * its value as a level.
 */
#include "Core/Service/Optimization/RemoteLoggerConfigurationExperiment.h"

#include "Runtime/Enum.h"

namespace Quadrel::Core {

RemoteLoggerConfigurationExperiment::RemoteLoggerConfigurationExperiment(std::string experiment, std::string variant,
                                                                         const Variables& variables) :
    ExperimentBase(std::move(experiment), std::move(variant))
{
    for (const auto& [context, level] : variables) {
        // A level that does not parse leaves its context out of the map.
        if (const auto parsed = ParseEnum<Kvr::RemoteLogging::RemoteLogLevel>(level, true))
            LogLevels[context] = *parsed;
    }
}

} // namespace Quadrel::Core
