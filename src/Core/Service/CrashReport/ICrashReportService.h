#pragma once

#include "Packages/KvrLogging/LogMessage.h"
#include "Runtime/Object.h"

#include <exception>
#include <string>

namespace Quadrel::Core {

/// Hands the signed-in user, handled exceptions and the game's log lines to the crash reporter.
class ICrashReportService : public virtual Object
{
public:
    virtual void SetUser(const std::string& userId) = 0;
    virtual void SetAppVersion(const std::string& version) = 0;
    /// Every line the game logs, as a breadcrumb of the next report.
    virtual void Log(Kvr::Logging::LogLevel level, const std::string& message) = 0;
    /// A failure the game handled, reported as not fatal.
    virtual void LogException(std::exception_ptr exception) = 0;
};

} // namespace Quadrel::Core
