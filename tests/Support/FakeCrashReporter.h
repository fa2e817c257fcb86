/*
 * Keeps what it is given in public members for a test to read back: breadcrumbs and exceptions
 * pile up in call order, while configuration and user hold only the latest value.
 */
#pragma once

#include "Platform/Sdks/ICrashReporter.h"

#include <mutex>
#include <optional>
#include <vector>

/// Records what the game tells the crash reporter.
class FakeCrashReporter : public Platform::ICrashReporter
{
public:
    void Start(Platform::CrashReporterConfiguration configuration) override
    {
        Configuration = std::move(configuration);
    }
    void SetUser(std::string id) override { User = std::move(id); }

    void LeaveBreadcrumb(Platform::Breadcrumb breadcrumb) override
    {
        // One private mutex covers both lists; readers cannot take it, so read them once no other
        // thread is still adding.
        const std::scoped_lock lock(_mutex);
        Breadcrumbs.push_back(std::move(breadcrumb));
    }

    void Notify(std::exception_ptr exception) override
    {
        const std::scoped_lock lock(_mutex);
        Reports.push_back(exception);
    }

    // Empty until `Start` is called, which tells "never started" from "started with defaults".
    std::optional<Platform::CrashReporterConfiguration> Configuration;
    std::string User;
    std::vector<Platform::Breadcrumb> Breadcrumbs;
    std::vector<std::exception_ptr> Reports;

private:
    std::mutex _mutex;
};
