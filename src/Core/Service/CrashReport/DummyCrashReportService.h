/*
 * Accepts the same calls as a real crash reporter and discards every argument, so callers can
 * report through the interface without first checking whether a reporter exists.
 */
#pragma once

#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Packages/KvrLogging/LogMessage.h"

#include <exception>
#include <string>

namespace Quadrel::Core {

/// For builds without a crash reporter.
class DummyCrashReportService final : public ICrashReportService
{
public:
    void SetUser(const std::string&) override {}
    void SetAppVersion(const std::string&) override {}
    void Log(Kvr::Logging::LogLevel, const std::string&) override {}
    void LogException(std::exception_ptr) override {}
};

} // namespace Quadrel::Core
