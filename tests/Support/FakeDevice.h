#pragma once

#include "Platform/Host/IClipboard.h"
#include "Platform/Host/IVibrator.h"
#include "Platform/Host/UrlOpener.h"
#include "Platform/Sdks/IShareSheet.h"
#include "Runtime/MainLoop.h"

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
            Runtime::MainLoop::Post(
                [callback, result = ShareOutcome, target = ShareTarget] { callback(result, target); });
        }
    }

    std::string Clipboard;
    int Vibrations = 0;
    std::vector<std::string> OpenedUrls;
    /// False: no program takes the addresses, as on a desktop without a browser.
    bool HasBrowser = true;
    std::vector<Platform::ShareContent> Shared;
    Platform::ShareResult ShareOutcome = Platform::ShareResult::Shared;
    /// The app that the sheet says it handed the content to.
    std::string ShareTarget = "test";
};
