#pragma once

#include "Platform/Sdks/ICrashReporter.h"
#include "Runtime/DateTime.h"
#include "Runtime/Subscriptions.h"

#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>

namespace Platform {

/// A crash reporter that sends nothing anywhere: each report is a JSON file in a local folder, of which the newest
/// `MaxReports` are kept.
class FileCrashReporter : public ICrashReporter
{
public:
    static constexpr std::size_t MaxReports = 50;

    explicit FileCrashReporter(std::filesystem::path folder) : _folder(std::move(folder)) {}

    void Start(CrashReporterConfiguration configuration) override;
    void SetUser(std::string id) override;
    void LeaveBreadcrumb(Breadcrumb breadcrumb) override;
    void Notify(std::exception_ptr exception) override;

private:
    void Report(const std::string& error, bool handled);
    bool IsRepeat(const std::string& error, DateTime now);
    std::string Compose(const std::string& error, bool handled) const;

    std::filesystem::path _folder;
    std::mutex _mutex;
    std::optional<CrashReporterConfiguration> _configuration;
    std::string _user;
    std::deque<Breadcrumb> _breadcrumbs;
    std::map<std::string, DateTime> _recent;
    int _reportCount = 0;
    Runtime::Subscriptions _console;
};

} // namespace Platform
