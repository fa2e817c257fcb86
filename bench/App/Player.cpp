/*
 * Plays the game through its own window as a user would and measures what an idle screen costs.
 * `Gui` has to run before a window exists, and the sandbox's `Start` before a `FreshProgram`,
 * which reads its settings path. Waiting goes through `Idle`, which runs Qt's event loop, so the
 * game keeps living between looks. `RunUntil` polls on top of it, the taps build on `RunUntil`,
 * and `SitDownAsANewGuest` chains taps up to a dealt hand. `Measure` takes counters before and
 * after one idle span and turns the differences into rates.
 */
#include "Player.h"
#include "DrawnItems.h"
#include "FrameCauses.h"
#include "SandboxChild.h"

#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Concrete/Startup/GameScene.h"
#include "Platform/Quick/DesktopApp.h"
#include "Platform/Scene/Scene.h"

#include <QEventLoop>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>
#include <valgrind/callgrind.h>

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Bench {
namespace {

// Depth first, each item before its children, so `Shown`, which walks the list backwards, meets
// later siblings and deeper items first.
void Collect(QQuickItem* item, std::vector<QQuickItem*>& items)
{
    items.push_back(item);
    for (QQuickItem* child : item->childItems())
        Collect(child, items);
}

// An item counts as shown only if its whole chain of parents is visible with an opacity above 0;
// null counts as not shown.
bool IsShown(const QQuickItem* item)
{
    bool shown = item && item->isVisible() && item->opacity() > 0 && item->width() > 0;
    for (const QQuickItem* parent = item ? item->parentItem() : nullptr; shown && parent; parent = parent->parentItem())
        shown = parent->isVisible() && parent->opacity() > 0;
    return shown;
}

} // namespace

bool InRealWindow()
{
    return qEnvironmentVariableIsSet(RealWindowFiguresVariable);
}

QGuiApplication& Gui()
{
    // Static, because QGuiApplication keeps referring to argc and argv for as long as it lives.
    static int argc = 1;
    static char name[] = "app_benchmarks";
    static char* argv[] = {name, nullptr};
    // Both variables are read while the application and its first window are set up, so they must
    // be set before the constructor below.
    qputenv("QT_QPA_PLATFORM", InRealWindow() ? "xcb" : "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    // As the app does.
    Platform::ChooseQtDefaults();
    static auto* application = new QGuiApplication(argc, argv);
    return *application;
}

Milliseconds ProcessorTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The colon keeps a longer field name with the same beginning from matching. The kernel writes kB:
// a line "VmRSS: 204800 kB" gives 204800 / 1024 = 200. A missing process or field gives 0.
double StatusMiB(const std::string& field, const std::string& process)
{
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

double ResidentMiB()
{
    return StatusMiB("VmRSS");
}

void Idle(std::chrono::milliseconds span)
{
    // Sleeps in Qt's own wait for events, as the app's loop does, rather than spinning.
    QEventLoop pause;
    QTimer::singleShot(span, Qt::PreciseTimer, &pause, &QEventLoop::quit);
    pause.exec();
}

// The settings file's path exists only once `SandboxChild::Start` has run. The data folder is
// declared before the session, so it is made first and removed last.
FreshProgram::FreshProgram() :
    _session({.DataFolder = _data.filePath("app").toStdString(), .SettingsOverride = SandboxChild::SettingsFile()})
{
    _session.StartFrames();
    _session.Window().Window().show();
}

void FreshProgram::StartGame()
{
    _session.Start([] { Quadrel::Core::StartGame().Forget(); });
}

// Items without a property of this name give an invalid value and are passed over; a property that
// holds no item turns into null, which `IsShown` rejects.
QQuickItem* Player::Shown(const char* field) const
{
    std::vector<QQuickItem*> items;
    Collect(_session.Window().Window().contentItem(), items);
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const QVariant value = (*it)->property(field);
        if (!value.isValid())
            continue;
        if (auto* item = value.value<QQuickItem*>(); IsShown(item))
            return item;
    }
    return nullptr;
}

// Looks only into the front-most shown `view`: if its `field` is hidden, no other view is tried.
QQuickItem* Player::ShownIn(const char* view, const char* field) const
{
    const QQuickItem* parent = Shown(view);
    auto* item = parent ? parent->property(field).value<QQuickItem*>() : nullptr;
    return IsShown(item) ? item : nullptr;
}

// `done` is asked before the clock, so a condition that already holds succeeds under any limit,
// and it gets one more look after the last pause.
bool Player::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        Idle(PollInterval);
    }
    return true;
}

bool Player::TapItem(const std::function<QQuickItem*()>& find)
{
    if (!RunUntil([&] { return find() != nullptr; }))
        return false;
    // A popup slides in: aim once it is at rest.
    Idle(1s);
    // Looked up again, since the item found before the pause may have gone or been replaced
    // meanwhile.
    QQuickItem* item = find();
    if (!item)
        return false;
    const QPoint point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(&_session.Window().Window(), Qt::LeftButton, {}, point);
    // The loop runs between press and release, so the game can handle the press before the release
    // comes.
    Idle(50ms);
    QTest::mouseRelease(&_session.Window().Window(), Qt::LeftButton, {}, point);
    return true;
}

bool Player::Tap(const char* field)
{
    return TapItem([&] { return Shown(field); });
}

bool Player::TapIn(const char* view, const char* field)
{
    return TapItem([&] { return ShownIn(view, field); });
}

void Player::PressBack()
{
    QTest::keyClick(&_session.Window().Window(), Qt::Key_Escape);
}

void Player::CloseWhatTheFirstVisitOpens()
{
    constexpr int MostPopups = 8;
    for (int popup = 0; popup < MostPopups; ++popup) {
        const char* way = nullptr;
        RunUntil(
            [&] {
                // The loop does not stop at a match, so the last shown name wins: with
                // "claimButton" and "closeButton" both up, the latter is tapped.
                for (const char* field : {"claimButton", "collectButton", "rightButton", "closeButton"})
                    if (Shown(field))
                        way = field;
                return way != nullptr;
            },
            3s);
        // Three seconds without a known button, or a failed tap, ends the visit; `MostPopups`
        // bounds it otherwise.
        if (!way || !Tap(way))
            return;
        Idle(1s);
    }
}

std::string Player::SitDownAsANewGuest()
{
    if (!Tap("acceptButton") || !Tap("guestButton") || !RunUntil([&] { return Shown("playNowButton") != nullptr; }))
        return "the player never reached the main screen";
    CloseWhatTheFirstVisitOpens();
    if (!Tap("playNowButton") || !RunUntil([&] { return RackTiles() >= 14; }))
        return "the player was never dealt a hand";
    return {};
}

std::size_t Player::RackTiles() const
{
    std::size_t tiles = 0;
    for (const auto* tile : Platform::Scene::Current().FindAll<Quadrel::Core::TileView>())
        if (tile->GetTile() && dynamic_cast<Quadrel::Core::BasicPlayerRackView*>(tile->GetContainer()))
            ++tiles;
    return tiles;
}

namespace {

/// Under `perf record --control fifo:FIFO -D -1`, QUADREL_BENCH_PERF_CONTROL=FIFO and QUADREL_BENCH_PERF_SPAN=N
/// record the Nth measured span of the real window's road alone (0 the empty frame loop, 3 the main screen).
void TellPerf(const char* command)
{
    // Each "enable" moves on to the next span and the "disable" after it keeps the number: with N
    // = 3 only the fourth pair is sent. An unset N reads as 0, the first span.
    static int span = -1;
    if (!InRealWindow() || qEnvironmentVariableIsEmpty("QUADREL_BENCH_PERF_CONTROL"))
        return;
    if (std::string_view(command) == "enable")
        ++span;
    if (span != qEnvironmentVariableIntValue("QUADREL_BENCH_PERF_SPAN"))
        return;
    std::ofstream control(qEnvironmentVariable("QUADREL_BENCH_PERF_CONTROL").toStdString());
    control << command << '\n';
}

} // namespace

Cost Player::Measure(std::chrono::milliseconds settle, std::chrono::milliseconds span)
{
    // Recorded while the screen settles too, so that the timers and moments set then have their causes.
    std::optional<FrameCauses> causes;
    if (FrameCauses::Asked())
        causes.emplace(_session.Window().Window());
    Idle(settle);
    static int measured = 0;
    const std::string name = "span " + std::to_string(measured++);
    ReportDrawnItems(name.c_str(), _session.Window().Window());
    if (causes)
        causes->Restart();
    // Baselines are taken after settling and after the drawn items are reported, so that neither
    // counts as the screen's cost.
    const Milliseconds before = ProcessorTime();
    const std::int64_t frames = _session.FramesRun();
    std::int64_t draws = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&_session.Window().Window(), &QQuickWindow::afterRendering, [&] { ++draws; });
    const auto began = std::chrono::steady_clock::now();
    // Under callgrind with its instrumentation off at the start, each measured span is counted alone.
    CALLGRIND_ZERO_STATS;
    // Outside valgrind these macros do nothing.
    CALLGRIND_START_INSTRUMENTATION;
    TellPerf("enable");
    Idle(span);
    TellPerf("disable");
    CALLGRIND_STOP_INSTRUMENTATION;
    CALLGRIND_DUMP_STATS_AT("measured span");
    if (causes)
        causes->Report(name.c_str());
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
    // The handler holds a reference to the local `draws`, so it must be gone before this function
    // returns.
    QObject::disconnect(counting);
    // Processor time over wall time: 250 ms spent in 5 s gives 0.05. Several busy threads can push
    // it above 1.
    return {.Cpu = (ProcessorTime() - before) / wall,
            .FramesPerSecond = static_cast<double>(_session.FramesRun() - frames) / wall.count(),
            .DrawsPerSecond = static_cast<double>(draws) / wall.count(),
            .ResidentMiB = ResidentMiB()};
}

} // namespace Bench
