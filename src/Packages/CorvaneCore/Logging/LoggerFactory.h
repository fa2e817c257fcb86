#pragma once

#include "Packages/CorvaneCore/Logging/Logger.h"

#include <memory>
#include <typeinfo>

namespace Corvane::Core::VLogger {

class LoggerFactoryBase : public IDisposable
{
public:
    void Dispose() override { OnDispose(true); }

    virtual std::shared_ptr<LoggerBase> ForName(const std::string& name) = 0;
    /// The logger named with the type's full name.
    virtual std::shared_ptr<LoggerBase> ForType(const std::type_info& type) { return ForName(FullTypeNameOf(type)); }
    template <class T> std::shared_ptr<LoggerBase> ForType() { return ForType(typeid(T)); }

protected:
    virtual void OnDispose([[maybe_unused]] bool disposing) {}
};

/// Makes a new `Logger` on every call; loggers are not cached.
class LoggerFactoryVLogger : public LoggerFactoryBase
{
public:
    std::shared_ptr<LoggerBase> ForName(const std::string& name) override { return New<Logger>(name); }
};

/// The process-wide factory, made on first use.
class LoggerFactory
{
public:
    static std::shared_ptr<LoggerFactoryBase> Instance();
    static void Instance(std::shared_ptr<LoggerFactoryBase> factory);
    /// Disposes the current factory and forgets it; the next `Instance` makes another.
    static void Dispose();
};

/// The logger of class `T`, made at first use.
template <class T> class Log
{
public:
    static const std::shared_ptr<LoggerBase>& Instance()
    {
        static const std::shared_ptr<LoggerBase> log = LoggerFactory::Instance()->ForType<T>();
        return log;
    }

    template <class... Args> static void Trace(Args&&... args) { Instance()->Trace(std::forward<Args>(args)...); }
    template <class... Args> static void Debug(Args&&... args) { Instance()->Debug(std::forward<Args>(args)...); }
    template <class... Args> static void Info(Args&&... args) { Instance()->Info(std::forward<Args>(args)...); }
    template <class... Args> static void Warn(Args&&... args) { Instance()->Warn(std::forward<Args>(args)...); }
    template <class... Args> static void Error(Args&&... args) { Instance()->Error(std::forward<Args>(args)...); }
    template <class... Args> static void LogLevel(VLogger::LogLevel, Args&&...) {}
};

} // namespace Corvane::Core::VLogger
