#include "Packages/CorvaneCore/Logging/NovumConsoleAppender.h"

namespace Corvane::Core::VLogger {

void NovumConsoleAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                        const std::exception_ptr& exception,
                                        const std::optional<std::string>& stackTrace, DateTime timeOccurred)
{
    if (VLoggerDispatcherScript* script = _script.Get())
        script->AddLogMessage(level, name, message, exception, stackTrace, timeOccurred);
}

void NovumConsoleAppender::ProcessLoggedMessages()
{
    if (VLoggerDispatcherScript* script = _script.Get(); script && VLoggerDispatcherScript::IsNovumThread())
        script->WriteAllMessages();
}

} // namespace Corvane::Core::VLogger
