#include "Player.h"

#include "Core/View/Concrete/Startup/GameScene.h"
#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/DrawnReport.h"
#include "Platform/Scene/Scene.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace Bench;

/// The budgets that a player's phone class of machine must meet, on the software renderer.
constexpr Milliseconds LoginBudget{500};
constexpr double LoginMemoryBudgetMiB = 80;
constexpr double TableMemoryBudgetMiB = 110;
constexpr double StillScreenCpuBudget = 0.005;

/// Launches timed after the first, which also pays for cold disk caches and is reported on its own.
constexpr int TimedLaunches = 5;
constexpr std::chrono::seconds LaunchLimit{20};
/// How long a launched program's screen stands still before its memory is taken again: what a phone then holds.
constexpr std::chrono::seconds StandStill{2};
/// How long a screen is left alone before and while its processor time is measured.
constexpr std::chrono::seconds SettleTime{3};
constexpr std::chrono::seconds MeasureTime{10};

/// A program built beside this one (the game, the sandbox).
QString Sibling(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QString("../bin/") + name);
}

/// The sandbox as a program of its own, as `./quadrel run` starts it, so that its work and memory are not counted.
class SandboxProgram
{
public:
    SandboxProgram()
    {
        _settings = _folder.filePath("settings.json");
        _process.setProgram(Sibling("quadrel-sandbox"));
        _process.setArguments({"--settings-out", _settings, "--data-dir", _folder.filePath("sandbox")});
        _process.setStandardOutputFile(QProcess::nullDevice());
        _process.start();
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(_settings) || QFile(_settings).size() == 0) {
            if (_process.state() == QProcess::NotRunning || waited.elapsed() > 10'000)
                throw std::runtime_error("the sandbox did not start");
            QThread::msleep(20);
        }
    }
    ~SandboxProgram()
    {
        _process.terminate();
        _process.waitForFinished(5'000);
    }

    std::string Settings() const { return _settings.toStdString(); }

private:
    QTemporaryDir _folder;
    QString _settings;
    QProcess _process;
};

/// A data folder where the terms are accepted and a guest has signed in, for the launches of a returning player.
QTemporaryDir& ReturningPlayersData()
{
    static QTemporaryDir folder;
    return folder;
}

/// What one launch of a program showed: how long until it reported its screen drawn, and its resident memory then and
/// once the screen has stood still.
struct Launch
{
    /// From the start until the first frame was shown, whatever it showed.
    Milliseconds FirstFrame{};
    Milliseconds Drawn{};
    double DrawnMiB = 0;
    double StillMiB = 0;
};

/// Reads the monotonic time that a launched program wrote to `path`; 0 while it has written none.
std::int64_t ReportedTime(const QString& path)
{
    std::int64_t time = 0;
    std::ifstream file(path.toStdString());
    file >> time;
    return time;
}

/// Starts a program offscreen on the software renderer, as a phone without a GPU, and waits until it writes the
/// monotonic time of its screen drawn whole to the file that `reportVariable` names; the time of its first frame
/// comes the same way through `Platform::FirstFrameVariable`.
Launch LaunchUntilDrawn(const QString& program, const QStringList& arguments,
                        const std::vector<std::pair<QString, QString>>& variables, const QString& reportVariable)
{
    QTemporaryDir folder;
    const QString report = folder.filePath("drawn");
    const QString firstFrame = reportVariable == Platform::FirstFrameVariable ? report : folder.filePath("first-frame");
    QProcess launched;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert(reportVariable, report);
    environment.insert(Platform::FirstFrameVariable, firstFrame);
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    launched.setProcessEnvironment(environment);
    launched.setProgram(program);
    launched.setArguments(arguments);
    launched.setStandardOutputFile(QProcess::nullDevice());
    launched.setStandardErrorFile(QProcess::nullDevice());
    const std::int64_t started = Platform::MonotonicNanoseconds();
    launched.start();
    std::int64_t drawn = 0;
    QElapsedTimer waited;
    waited.start();
    while (drawn == 0 && waited.elapsed() < std::chrono::milliseconds(LaunchLimit).count()) {
        QThread::msleep(5);
        drawn = ReportedTime(report);
    }
    Launch result;
    if (drawn != 0) {
        const std::string process = std::to_string(launched.processId());
        result.Drawn = std::chrono::nanoseconds(drawn - started);
        result.FirstFrame = std::chrono::nanoseconds(ReportedTime(firstFrame) - started);
        result.DrawnMiB = StatusMiB("VmRSS", process);
        std::this_thread::sleep_for(StandStill);
        result.StillMiB = StatusMiB("VmRSS", process);
    }
    launched.terminate();
    if (!launched.waitForFinished(5'000))
        launched.kill();
    if (drawn == 0 || result.StillMiB == 0 || result.FirstFrame <= Milliseconds::zero())
        throw std::runtime_error(program.toStdString() + " never reported its screen drawn");
    return result;
}

/// The game's own program up to the login screen drawn whole, as the game itself reports it
/// (`QUADREL_LOGIN_DRAWN_FILE`): on an empty data folder the terms popup over the login screen, otherwise the login
/// screen with its guest button.
Launch LaunchUntilLoginDrawn(const SandboxProgram& sandbox, bool firstStart)
{
    const QTemporaryDir empty;
    const QString data = firstStart ? empty.filePath("app") : ReturningPlayersData().filePath("app");
    return LaunchUntilDrawn(
        Sibling("quadrel"), {"--settings", QString::fromStdString(sandbox.Settings()), "--data-dir", data},
        {{"QUADREL_LOGIN_DRAWN_ITEM", firstStart ? "acceptButton" : "guestButton"}}, "QUADREL_LOGIN_DRAWN_FILE");
}

/// A bare Qt Quick window with fifteen tiles, up to its first frame: the floor that the game's launch is set beside.
Launch LaunchBareWindow()
{
    return LaunchUntilDrawn(Sibling("quadrel-bare-window"), {}, {}, Platform::FirstFrameVariable);
}

/// The medians of a series of launches, each figure on its own.
Launch Medians(const std::vector<Launch>& launches)
{
    const auto median = [&]<class Figure>(Figure Launch::* figure) {
        std::vector<Figure> values;
        for (const Launch& launch : launches)
            values.push_back(launch.*figure);
        return Median(std::move(values));
    };
    return {.FirstFrame = median(&Launch::FirstFrame),
            .Drawn = median(&Launch::Drawn),
            .DrawnMiB = median(&Launch::DrawnMiB),
            .StillMiB = median(&Launch::StillMiB)};
}

/// Launches the game again and again, each time beside a bare Qt Quick window as the floor: the first launch (cold
/// disk caches) is reported on its own, then the medians of the others and the slowest, with the resident memory of
/// the game when it has drawn its screen and after it has stood still. Argument 1: a returning player's launches up
/// to the login screen, which must meet the budgets; 0: first starts up to the terms popup.
void LoginScreenDrawnAfterLaunch(benchmark::State& state)
{
    Gui();
    const bool firstStart = state.range(0) == 0;
    if (!firstStart && !QFile::exists(ReturningPlayersData().filePath("app"))) {
        state.SkipWithError("no returning player: the table's benchmark makes one");
        return;
    }
    const SandboxProgram sandbox;
    std::vector<Launch> launches;
    std::vector<Launch> floors;
    Launch first{};
    try {
        for (auto _ : state) {
            first = LaunchUntilLoginDrawn(sandbox, firstStart);
            LaunchBareWindow(); // warms the disk caches for the floor as well
            // Taken in turns, so that what else the machine does weighs on both alike.
            for (int launch = 0; launch < TimedLaunches; ++launch) {
                floors.push_back(LaunchBareWindow());
                launches.push_back(LaunchUntilLoginDrawn(sandbox, firstStart));
            }
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    const Launch game = Medians(launches);
    const Launch floor = Medians(floors);
    const Milliseconds slowest = std::ranges::max(launches, {}, &Launch::Drawn).Drawn;
    const char* screen = firstStart ? "terms popup over the login screen" : "login screen";
    std::printf("\n%-36s %14s %14s %18s %18s\n", "launch", "first frame ms", "drawn whole ms", "resident drawn MiB",
                "resident still MiB");
    std::printf("%-36s %14.0f %14.0f %18.1f %18.1f\n", screen, game.FirstFrame.count(), game.Drawn.count(),
                game.DrawnMiB, game.StillMiB);
    std::printf("%-36s %14.0f %14.0f %18.1f %18.1f\n", "bare Qt Quick window (floor)", floor.FirstFrame.count(),
                floor.Drawn.count(), floor.DrawnMiB, floor.StillMiB);
    if (!firstStart)
        std::printf("%-36s %14s %14.0f %18s %18.0f\n", "budget", "-", LoginBudget.count(), "-", LoginMemoryBudgetMiB);
    std::printf(
        "(medians of %d launches of each, after a first one; the game's slowest %.0f ms, its first %.0f ms)\n\n",
        TimedLaunches, slowest.count(), first.Drawn.count());
    state.counters["first_ms"] = first.Drawn.count();
    state.counters["first_frame_ms"] = game.FirstFrame.count();
    state.counters["median_ms"] = game.Drawn.count();
    state.counters["slowest_ms"] = slowest.count();
    state.counters["floor_ms"] = floor.Drawn.count();
    state.counters["drawn_rss_MiB"] = game.DrawnMiB;
    state.counters["still_rss_MiB"] = game.StillMiB;
    state.counters["floor_still_rss_MiB"] = floor.StillMiB;
    if (firstStart) {
        state.SetLabel("the terms popup over the login screen, at the end of its fade-in");
        return;
    }
    std::string verdict;
    if (slowest > LoginBudget)
        verdict += "OVER BUDGET: drawn later than 0.5 s after a launch; ";
    if (game.StillMiB > LoginMemoryBudgetMiB)
        verdict += "OVER BUDGET: more than 80 MiB resident at the still login screen; ";
    state.SetLabel(verdict.empty() ? "within 0.5 s and 80 MiB" : verdict);
}

void NewPlayerAtTheTable(benchmark::State& state)
{
    Gui();
    const SandboxProgram sandbox;
    QTemporaryDir& data = ReturningPlayersData();
    double mainScreenCpu = 0, tableCpu = 0, tableMiB = 0, peakMiB = 0;
    for (auto _ : state) {
        Platform::DesktopSession session(
            {.DataFolder = data.filePath("app").toStdString(), .SettingsOverride = sandbox.Settings()});
        session.Start([] { Quadrel::Core::StartGame().Forget(); });
        // The app's own frames, as `Exec` runs them.
        session.StartFrames();
        session.Window().Window().show();

        Player player(session);
        if (!player.Tap("acceptButton") || !player.Tap("guestButton") ||
            !player.RunUntil([&] { return player.Shown("playNowButton") != nullptr; })) {
            state.SkipWithError("the new player never reached the main screen");
            return;
        }
        // A new player is welcomed with gifts and offers first; the main screen is still once they are dealt with.
        player.CloseWhatTheFirstVisitOpens();
        mainScreenCpu = player.Measure(SettleTime, MeasureTime).Cpu;
        if (!player.Tap("playNowButton") || !player.RunUntil([&] { return player.RackTiles() >= 14; })) {
            state.SkipWithError("the new player was never dealt a hand");
            return;
        }
        Idle(SettleTime);
        tableMiB = ResidentMiB();
        tableCpu = player.Measure(SettleTime, MeasureTime).Cpu;
        peakMiB = StatusMiB("VmHWM");
    }
    state.counters["main_screen_cpu_%"] = mainScreenCpu * 100;
    state.counters["table_cpu_%"] = tableCpu * 100;
    state.counters["table_rss_MiB"] = tableMiB;
    state.counters["peak_rss_MiB"] = peakMiB;
    std::string verdict;
    if (mainScreenCpu > StillScreenCpuBudget)
        verdict += "OVER BUDGET: the still main screen used more than 0.5% of a core; ";
    if (tableMiB > TableMemoryBudgetMiB)
        verdict += "OVER BUDGET: more than 110 MiB resident at the table; ";
    state.SetLabel(verdict.empty() ? "within 0.5% of a core and 110 MiB" : verdict);
}
BENCHMARK(NewPlayerAtTheTable)->Unit(benchmark::kSecond)->Iterations(1);
// After the table's benchmark, whose player returns here.
BENCHMARK(LoginScreenDrawnAfterLaunch)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("returning")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
