#pragma once

#include "Platform/Quick/DesktopOptions.h"
#include "Platform/Quick/SceneWindow.h"
#include "Runtime/IClock.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/SystemClock.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

class QTimer;

namespace Platform {

class LinkRelay;

/// Whatever the program shows first. It runs in the first frame, once the host's facilities are in place.
using FirstScene = std::function<void()>;

/// One run of the desktop host: the main loop on the real clock, the host's facilities, and the window with the
/// scene. Needs a `QGuiApplication`. The game never sees this class; it sees `Platform::Get<...>()`.
class DesktopSession final
{
public:
    static constexpr int FramesPerSecond = 60;
    /// The range of frame rates that the game may ask for through `Application::TargetFrameRate`.
    static constexpr int MinFramesPerSecond = 10;
    static constexpr int MaxFramesPerSecond = 120;

    /// Throws `SettingsException` or `FileException` with a message for the user when the installation or the
    /// settings are broken.
    DesktopSession(const DesktopOptions& options, std::shared_ptr<IClock> clock = std::make_shared<SystemClock>());
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;
    /// Tells the game that the app ends, then takes the scene and the loop down.
    ~DesktopSession();

    /// Queues `scene` for the first frame.
    void Start(FirstScene scene);
    /// Runs frames on Qt's event loop from now on: sixty a second at most, unless the game asks for another rate, and
    /// only while one is due. While nothing is due (no update, tween, routine, timer, input or message) no frame runs.
    void StartFrames();
    /// `StartFrames`, then shows the window and runs Qt's event loop until the window closes or the game quits.
    int Exec();
    /// One frame now, for tools and tests that drive the clock themselves.
    void RunFrame();
    /// The frames run since `StartFrames`, for measuring.
    std::int64_t FramesRun() const { return _framesRun; }

    SceneWindow& Window() { return *_window; }

    /// The packaged assets: those installed beside the program, or else those of the source tree it was built from.
    static std::filesystem::path FindAssets();

private:
    /// One frame at the game's rate.
    TimeSpan FrameInterval() const;
    /// Sets the timer for the next frame that is due, or stops it.
    void PlanNextFrame();
    void RunPlannedFrame();

    std::shared_ptr<IClock> _clock;
    std::unique_ptr<MainLoop> _loop;
    std::unique_ptr<SceneWindow> _window;
    std::unique_ptr<LinkRelay> _links;
    std::unique_ptr<QTimer> _timer;
    /// The session's listeners to the application: a quit that the game asks for ends Qt's event loop.
    Subscriptions _applicationListeners;
    /// The clock's reading at the start of the last frame that the timer ran.
    TimeSpan _lastFrame;
    /// The moment on the clock that the timer is set for, while it is.
    TimeSpan _plannedAt;
    /// The timer waits past the next frame at the game's rate: the frames in between have nothing to do.
    bool _sleeping = false;
    std::atomic<bool> _wakePosted = false;
    std::int64_t _framesRun = 0;
};

} // namespace Platform
