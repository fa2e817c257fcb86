#include "Player.h"

#include "Core/View/Concrete/Startup/GameScene.h"
#include "Platform/Quick/DesktopSession.h"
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
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Bench;

/// The budgets that a player's phone class of machine must meet, on the software renderer.
constexpr Milliseconds LoginBudget{500};
constexpr double TableMemoryBudgetMiB = 120;
constexpr double StillScreenCpuBudget = 0.01;

/// Launches timed after the first, which also pays for cold disk caches and is reported on its own.
constexpr int TimedLaunches = 5;
constexpr std::chrono::seconds LaunchLimit{20};
/// How long a screen is left alone before and while its processor time is measured.
constexpr std::chrono::seconds SettleTime{3};
constexpr std::chrono::seconds MeasureTime{10};

/// A program built beside this one (the game, the sandbox).
QString Sibling(const char* name)
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QString("../bin/") + name);
}

std::int64_t MonotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

/// Resident memory of this process now, from the kernel's own account.
double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    return 0;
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

/// From the moment the game's program is started until it has drawn the login screen whole, as the game itself
/// reports it (`QUADREL_LOGIN_DRAWN_FILE`): on an empty data folder the terms popup over the login screen, otherwise
/// the login screen with its guest button.
Milliseconds LaunchUntilLoginDrawn(const SandboxProgram& sandbox, bool firstStart)
{
    QTemporaryDir empty;
    const QString report = empty.filePath("login-drawn");
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("QT_QUICK_BACKEND", "software");
    environment.insert("QUADREL_LOGIN_DRAWN_FILE", report);
    environment.insert("QUADREL_LOGIN_DRAWN_ITEM", firstStart ? "acceptButton" : "guestButton");
    game.setProcessEnvironment(environment);
    game.setProgram(Sibling("quadrel"));
    const QString data = firstStart ? empty.filePath("app") : ReturningPlayersData().filePath("app");
    game.setArguments({"--settings", QString::fromStdString(sandbox.Settings()), "--data-dir", data});
    game.setStandardOutputFile(QProcess::nullDevice());
    game.setStandardErrorFile(QProcess::nullDevice());
    const std::int64_t started = MonotonicNanoseconds();
    game.start();
    std::int64_t drawn = 0;
    QElapsedTimer waited;
    waited.start();
    while (drawn == 0 && waited.elapsed() < std::chrono::milliseconds(LaunchLimit).count()) {
        QThread::msleep(5);
        std::ifstream file(report.toStdString());
        file >> drawn;
    }
    game.terminate();
    if (!game.waitForFinished(5'000))
        game.kill();
    if (drawn == 0)
        throw std::runtime_error("the game never reported its login screen");
    return std::chrono::nanoseconds(drawn - started);
}

/// Launches the game again and again: the first launch (cold disk caches) is reported on its own, then the median and
/// the slowest of the others. Argument 1: a returning player's launches; 0: first starts with the terms popup.
void LoginScreenDrawnAfterLaunch(benchmark::State& state)
{
    Gui();
    const bool firstStart = state.range(0) == 0;
    if (!firstStart && !QFile::exists(ReturningPlayersData().filePath("app"))) {
        state.SkipWithError("no returning player: the table's benchmark makes one");
        return;
    }
    const SandboxProgram sandbox;
    std::vector<Milliseconds> launches;
    Milliseconds first{};
    for (auto _ : state) {
        first = LaunchUntilLoginDrawn(sandbox, firstStart);
        for (int launch = 0; launch < TimedLaunches; ++launch)
            launches.push_back(LaunchUntilLoginDrawn(sandbox, firstStart));
    }
    std::ranges::sort(launches);
    state.counters["first_ms"] = first.count();
    state.counters["median_ms"] = launches[launches.size() / 2].count();
    state.counters["slowest_ms"] = launches.back().count();
    if (firstStart)
        state.SetLabel("the terms popup over the login screen, at the end of its fade-in");
    else
        state.SetLabel(launches.back() > LoginBudget ? "OVER BUDGET: drawn later than 0.5 s after a launch"
                                                     : "within 0.5 s");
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
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmHWM:"))
                peakMiB = std::stod(line.substr(6)) / 1024;
    }
    state.counters["main_screen_cpu_%"] = mainScreenCpu * 100;
    state.counters["table_cpu_%"] = tableCpu * 100;
    state.counters["table_rss_MiB"] = tableMiB;
    state.counters["peak_rss_MiB"] = peakMiB;
    std::string verdict;
    if (mainScreenCpu > StillScreenCpuBudget)
        verdict += "OVER BUDGET: the still main screen used more than 1% of a core; ";
    if (tableMiB > TableMemoryBudgetMiB)
        verdict += "OVER BUDGET: more than 120 MiB resident at the table; ";
    state.SetLabel(verdict.empty() ? "within 1% of a core and 120 MiB" : verdict);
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
