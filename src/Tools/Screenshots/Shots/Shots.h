#pragma once

#include "Platform/Quick/SceneWindow.h"
#include "Runtime/SteppedClock.h"
#include "Runtime/Task.h"

#include <QSize>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class DesktopSession;
}

namespace Quadrel::Tools {

/// A screen as the screenshot tool draws it: how to lay it out, in which window, and how it is named on disk.
struct Shot
{
    std::string Name;
    std::function<Runtime::Task<>()> Show;
    /// The window in pixels: 16:9 unless the shot is of another screen shape.
    QSize Size{Platform::SceneWindow::DefaultWidth, Platform::SceneWindow::DefaultHeight};
    /// How long the screen runs once it has opened: by default until it has come to rest, less to catch it moving.
    std::optional<Runtime::TimeSpan> Settle;
};

/// Every screen that exists offscreen, in each language and screen shape it is drawn in. A screen of the menu is
/// composed as the running game composes it, with the top bar and the info bar over it and, beneath a popup, the
/// screen it opens over; the screen alone is an extra shot, named with "-alone".
std::vector<Shot> Shots();

/// The game's scene in an offscreen window of a shot's size, on a stepped clock, with the shot's screen laid out and
/// come to rest: the one way the screenshot tool and the press audit lay a screen out.
class ShotStage final
{
public:
    /// Enough stepped time for what a screen animates as it opens.
    static constexpr Runtime::TimeSpan SettleTime = Runtime::TimeSpan::FromSeconds(2);

    explicit ShotStage(const Shot& shot);
    ~ShotStage();

    /// Why the screen did not open; empty when it did.
    const std::string& Failure() const { return _failure; }
    Platform::DesktopSession& Session() { return *_session; }
    /// Runs frames for that much stepped time.
    void Run(Runtime::TimeSpan span);

private:
    QTemporaryDir _data;
    std::shared_ptr<Runtime::SteppedClock> _clock = std::make_shared<Runtime::SteppedClock>();
    std::unique_ptr<Platform::DesktopSession> _session;
    std::string _failure;
};

} // namespace Quadrel::Tools
