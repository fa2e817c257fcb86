#pragma once

#include "Platform/Host/Devices.h"
#include "Platform/Host/UrlOpener.h"
#include "Platform/Sdks/ICrashReporter.h"
#include "Platform/Sdks/IShareSheet.h"
#include "Runtime/MainLoop.h"

#include <mutex>
#include <optional>
#include <vector>

/// Records what the game asks of the clipboard, the motor, the browser and the share sheet.
class FakeDevice : public Platform::IClipboard,
                   public Platform::IVibrator,
                   public Platform::IUrlLauncher,
                   public Platform::IShareSheet
{
public:
    std::string Text() const override { return Clipboard; }
    void SetText(const std::string& text) override { Clipboard = text; }
    void Vibrate() override { ++Vibrations; }

    bool Launch(const std::string& url) override
    {
        OpenedUrls.push_back(url);
        return HasBrowser;
    }

    void Share(Platform::ShareContent content, Callback callback) override
    {
        Shared.push_back(std::move(content));
        if (callback) {
            Runtime::MainLoop::Post([callback, result = ShareOutcome] { callback(result, "test"); });
        }
    }

    std::string Clipboard;
    int Vibrations = 0;
    std::vector<std::string> OpenedUrls;
    /// False: no program takes the addresses, as on a desktop without a browser.
    bool HasBrowser = true;
    std::vector<Platform::ShareContent> Shared;
    Platform::ShareResult ShareOutcome = Platform::ShareResult::Shared;
};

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
        const std::scoped_lock lock(_mutex);
        Breadcrumbs.push_back(std::move(breadcrumb));
    }

    void Notify(std::exception_ptr exception) override
    {
        const std::scoped_lock lock(_mutex);
        Reports.push_back(exception);
    }

    std::optional<Platform::CrashReporterConfiguration> Configuration;
    std::string User;
    std::vector<Platform::Breadcrumb> Breadcrumbs;
    std::vector<std::exception_ptr> Reports;

private:
    std::mutex _mutex;
};
