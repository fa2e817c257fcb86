#pragma once

#include "Packages/CorvaneCore/Logging/LogLevel.h"

#include "Runtime/IDisposable.h"

namespace Corvane::Core::VLogger {

/// A named logger of the kit. Entries are not emitted in this system: every level operation asks `IsEnabled` and
/// returns, whatever its arguments (a message, its substitutions, a leading exception).
class LoggerBase : public IDisposable
{
public:
    void Dispose() override { OnDispose(true); }

    virtual bool IsEnabled(LogLevel level) const = 0;

    template <class... Args> void Trace(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Trace)); }
    template <class... Args> void Debug(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Debug)); }
    template <class... Args> void Info(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Info)); }
    template <class... Args> void Warn(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Warn)); }
    template <class... Args> void Error(Args&&...) const { static_cast<void>(IsEnabled(LogLevel::Error)); }
    template <class... Args> void Log(LogLevel, Args&&...) const {}

protected:
    virtual void OnDispose([[maybe_unused]] bool disposing) {}
};

} // namespace Corvane::Core::VLogger
