#include "Platform/Quick/DesktopSession.h"

#include "Platform/Assets/AssetLoader.h"
#include "Platform/Desktop/DesktopHost.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Quick/LinkRelay.h"
#include "Platform/Quick/QtAudio.h"
#include "Platform/Quick/TimerWait.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/IClock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <iostream>

namespace Platform {
namespace {

/// Insets of the safe area in pixels, for trying a phone's notch on a desktop.
constexpr std::string_view SafeAreaKeys[] = {"SafeAreaLeft", "SafeAreaRight", "SafeAreaTop", "SafeAreaBottom"};

SafeInsets ReadInsets(const Settings& settings)
{
    const auto inset = [&](std::string_view key) { return static_cast<float>(settings.GetDouble(key, 0)); };
    return {inset(SafeAreaKeys[0]), inset(SafeAreaKeys[1]), inset(SafeAreaKeys[2]), inset(SafeAreaKeys[3])};
}

} // namespace

std::filesystem::path DesktopSession::FindAssets()
{
    const std::filesystem::path program = QCoreApplication::applicationDirPath().toStdString();
    const std::filesystem::path installed = program.parent_path() / "share" / "quadrel" / "assets";
    if (std::filesystem::is_directory(installed))
        return installed;
    return QUADREL_SOURCE_ASSETS;
}

DesktopSession::DesktopSession(const DesktopOptions& options, std::shared_ptr<IClock> clock) :
    _clock(clock), _loop(std::make_unique<MainLoop>(std::move(clock)))
{
    const auto dataFolder = options.DataFolder.empty() ? DefaultDataFolder() : options.DataFolder;
    InstallDesktopHost({
        .DataFolder = dataFolder,
        .AssetsFolder = FindAssets(),
        .SettingsOverride = options.SettingsOverride,
    });
    auto& application = Get<Application>();
    application.StartUrl = options.Link;
    application.DeveloperAids = options.Developer;
    QmlEngine::SetAssets(application.AssetsFolder());
    Provide<AssetLoader>(New<AssetLoader>(application.AssetsFolder()));
    Provide<IAudio>(New<QtAudio>(application.AssetsFolder()));
    Scene::Current().MainCamera().SetSafeInsets(ReadInsets(Get<Settings>()));
    _window = std::make_unique<SceneWindow>();
    _links = std::make_unique<LinkRelay>(dataFolder);
    _applicationListeners.Add(application.OnQuitRequested, [] { QCoreApplication::quit(); });
}

DesktopSession::~DesktopSession()
{
    _loop->SetWake(nullptr);
    _timer.reset();
    _links.reset();
    Guarded([] { Get<Application>().NotifyQuit(); });
    Scene::Current().Clear();
    _window.reset();
    _loop.reset();
}

void DesktopSession::Start(FirstScene scene)
{
    MainLoop::Post(std::move(scene));
}

void DesktopSession::RunFrame()
{
    _loop->RunFrame();
}

TimeSpan DesktopSession::FrameInterval() const
{
    // The game may ask for another frame rate at any time; the frames follow within the host's range.
    const int wanted = std::clamp(Get<Application>().TargetFrameRate, MinFramesPerSecond, MaxFramesPerSecond);
    return TimeSpan::FromTicks(TimeSpan::TicksPerSecond / wanted);
}

void DesktopSession::StartFrames()
{
    _timer = std::make_unique<QTimer>();
    _timer->setTimerType(Qt::PreciseTimer);
    _timer->setSingleShot(true);
    QObject::connect(_timer.get(), &QTimer::timeout, [this] { RunPlannedFrame(); });
    _lastFrame = _clock->Elapsed() - FrameInterval();
    // Work that comes in while the timer sleeps sets it again: at once on the main thread, where it most often comes
    // from (a socket's signal, input, a pulse), and through Qt's queue from any other, once until the queue is served.
    _loop->SetWake([this] {
        if (MainLoop::IsMainThread()) {
            PlanNextFrame();
            return;
        }
        if (_wakePosted.exchange(true))
            return;
        QMetaObject::invokeMethod(
            _timer.get(),
            [this] {
                _wakePosted = false;
                PlanNextFrame();
            },
            Qt::QueuedConnection);
    });
    PlanNextFrame();
}

void DesktopSession::PlanNextFrame()
{
    const std::optional<TimeSpan> due = _loop->NextFrameDue();
    if (!due) {
        _timer->stop();
        _sleeping = true;
        return;
    }
    const TimeSpan interval = FrameInterval();
    const TimeSpan next = _lastFrame + interval;
    const TimeSpan at = std::max(*due, next);
    // New work moves the frame only ever earlier: a timer already set for the moment stands, so that a burst of posts
    // between two frames does not take it down and set it up again each time.
    if (_timer->isActive() && _plannedAt <= at)
        return;
    if (at > next)
        _sleeping = true;
    _plannedAt = at;
    // Rounded up: a frame that comes early finds its work not yet due.
    _timer->start(TimerWait(at, _clock->Elapsed()));
}

void DesktopSession::RunPlannedFrame()
{
    _lastFrame = _clock->Elapsed();
    const bool slept = std::exchange(_sleeping, false);
    _loop->RunFrame(slept ? std::optional(FrameInterval()) : std::nullopt);
    ++_framesRun;
    PlanNextFrame();
}

int DesktopSession::Exec()
{
    StartFrames();
    _window->Window().show();
    return QGuiApplication::exec();
}

} // namespace Platform
