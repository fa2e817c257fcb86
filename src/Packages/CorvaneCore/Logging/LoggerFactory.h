#pragma once

#include "Packages/CorvaneCore/Logging/LoggerFactoryBase.h"

#include <memory>
#include <typeinfo>

namespace Corvane::Core::VLogger {

/// The process-wide factory, made on first use.
class LoggerFactory
{
public:
    static std::shared_ptr<LoggerFactoryBase> Instance();
    static void Instance(std::shared_ptr<LoggerFactoryBase> factory);
    /// Disposes the current factory and forgets it; the next `Instance` makes another.
    static void Dispose();
};

} // namespace Corvane::Core::VLogger
