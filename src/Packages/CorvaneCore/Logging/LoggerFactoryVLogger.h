#pragma once

#include "Packages/CorvaneCore/Logging/Logger.h"
#include "Packages/CorvaneCore/Logging/LoggerBase.h"
#include "Packages/CorvaneCore/Logging/LoggerFactoryBase.h"

#include <memory>
#include <string>
#include <typeinfo>

namespace Corvane::Core::VLogger {

/// Makes a new `Logger` on every call; loggers are not cached.
class LoggerFactoryVLogger : public LoggerFactoryBase
{
public:
    std::shared_ptr<LoggerBase> ForName(const std::string& name) override { return New<Logger>(name); }
};

} // namespace Corvane::Core::VLogger
