/*
 * Builds the entry as one string, so header, exception and trace reach the stream in a single
 * insertion, followed by a newline that does not itself flush.
 */
#include "Packages/CorvaneCore/Logging/ConsoleAppender.h"

#include "Runtime/Format.h"

#include <iostream>

namespace Corvane::Core::VLogger {

void ConsoleAppender::WriteMessage(LogLevel level, const std::string& name, const std::string& message,
                                   const std::exception_ptr& exception,
                                   [[maybe_unused]] const std::optional<std::string>& stackTrace, DateTime timeOccurred)
{
    // An Info entry "ready" from "Net" ends in "[INFO] Net: ready".
    std::string line =
        Format("{0:yyyy-MM-dd HH:mm:sszzz} [{1}] {2}: {3}", timeOccurred, LevelIndicator(level), name, message);
    if (exception) {
        const ExceptionFacts facts = Inspect(exception);
        line += "\n  Exception: " + facts.FullTypeName + ": " + facts.Message + "\n" + facts.Trace;
    }
    (_out ? *_out : std::cout) << line << '\n';
}

} // namespace Corvane::Core::VLogger
