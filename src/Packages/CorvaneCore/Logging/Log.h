/*
 * Gives each class static logging calls that forward to one logger, obtained from the current
 * factory.
 */
#pragma once

#include "Packages/CorvaneCore/Logging/LoggerBase.h"
#include "Packages/CorvaneCore/Logging/LoggerFactory.h"

#include <memory>
#include <typeinfo>
#include <utility>

namespace Corvane::Core::VLogger {

/// The logger of class `T`, made at first use.
template <class T> class Log
{
public:
    static const std::shared_ptr<LoggerBase>& Instance()
    {
        // Initialised once per `T`, even with several threads calling. The logger is kept from
        // then on, so replacing or disposing the factory later does not change it.
        static const std::shared_ptr<LoggerBase> log = LoggerFactory::Instance()->ForType<T>();
        return log;
    }

    template <class... Args> static void Trace(Args&&... args) { Instance()->Trace(std::forward<Args>(args)...); }
    template <class... Args> static void Debug(Args&&... args) { Instance()->Debug(std::forward<Args>(args)...); }
    template <class... Args> static void Info(Args&&... args) { Instance()->Info(std::forward<Args>(args)...); }
    template <class... Args> static void Warn(Args&&... args) { Instance()->Warn(std::forward<Args>(args)...); }
    template <class... Args> static void Error(Args&&... args) { Instance()->Error(std::forward<Args>(args)...); }
    // Inside this class `LogLevel` names this method, so the enum has to be qualified.
    template <class... Args> static void LogLevel(VLogger::LogLevel, Args&&...) {}
};

} // namespace Corvane::Core::VLogger
