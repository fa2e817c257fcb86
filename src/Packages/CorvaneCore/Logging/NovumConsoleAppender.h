#pragma once

#include "Packages/CorvaneCore/Logging/AppenderBase.h"
#include "Packages/CorvaneCore/Logging/LogLevel.h"
#include "Packages/CorvaneCore/Logging/VLoggerDispatcherScript.h"

#include "Runtime/DateTime.h"
#include "Runtime/Handle.h"

#include <exception>
#include <optional>
#include <string>

namespace Corvane::Core::VLogger {

/// The output to the engine's console, through a dispatcher that writes on the main thread. No dispatcher is
/// attached in this system, so it writes nothing.
class NovumConsoleAppender final : public AppenderBase
{
public:
    void SetScript(VLoggerDispatcherScript* script) { _script = Handle<VLoggerDispatcherScript>(script); }

    using AppenderBase::WriteMessage;
    void WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                      const std::exception_ptr& exception, const std::optional<std::string>& stackTrace,
                      Runtime::DateTime timeOccurred) override;
    /// Writes what other threads have queued, when called on the main thread.
    void ProcessLoggedMessages() override;

private:
    Handle<VLoggerDispatcherScript> _script;
};

} // namespace Corvane::Core::VLogger
