#include "Player.h"
#include "SandboxChild.h"
#include "bench/App/BareWindow/FifteenTiles.h"

#include "Core/View/Concrete/Startup/GameScene.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Bench;

/// What a screen may cost while the player looks at it, in shares of one core: nothing moves on a still screen; at
/// the table the turn ring and its countdown run.
constexpr double StillBudget = 0.01;
constexpr double TableBudget = 0.05;

/// The whole road is played this many times, and each figure is the median of its runs; QUADREL_BENCH_RUNS may ask
/// for another number.
constexpr int DefaultRuns = 3;

int Runs()
{
    const int asked = qEnvironmentVariableIntValue("QUADREL_BENCH_RUNS");
    return asked > 0 ? asked : DefaultRuns;
}
/// How long a screen is left alone once it has come, and then measured.
constexpr std::chrono::milliseconds SettleTime{3000};
constexpr std::chrono::milliseconds MeasureTime{5000};
/// At the table the turn changes: a shorter look, inside one turn.
constexpr std::chrono::milliseconds TableSettleTime{1000};
constexpr std::chrono::milliseconds TableMeasureTime{4000};

/// The screens, in the order of the road, with their budgets.
struct Screen
{
    const char* Name;
    double Budget;
};
constexpr Screen Floor{"bare Qt Quick window, 15 tiles (floor)", 0};
constexpr Screen Loop{"frame loop alone, empty scene", StillBudget};
constexpr Screen Terms{"terms popup over the login screen", StillBudget};
constexpr Screen Login{"login screen", StillBudget};
constexpr Screen Main{"main screen", StillBudget};
constexpr Screen Rooms{"room selection", StillBudget};
constexpr Screen Tables{"a room's table list", StillBudget};
constexpr Screen OthersPlay{"table, while others play", TableBudget};
constexpr Screen OwnTurn{"table, on the player's own turn", TableBudget};
constexpr Screen EndOfHand{"end-of-hand popup", StillBudget};
constexpr Screen Road[] = {Floor, Loop, Terms, Login, Main, Rooms, Tables, OthersPlay, OwnTurn, EndOfHand};

using Figures = std::map<std::string, std::vector<Cost>>;

/// A window of Qt Quick's own with fifteen tiles on felt and nothing else: what showing a still picture costs here.
void MeasureBareWindow(Figures& figures)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(FifteenTilesOnFelt, QUrl());
    std::unique_ptr<QQuickItem> content(qobject_cast<QQuickItem*>(component.create()));
    QQuickWindow window;
    window.resize(1334, 750);
    content->setParentItem(window.contentItem());
    window.show();
    Idle(SettleTime);
    const Milliseconds before = ProcessorTime();
    const auto began = std::chrono::steady_clock::now();
    Idle(MeasureTime);
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - began;
    figures[Floor.Name].push_back({.Cpu = (ProcessorTime() - before) / wall, .FramesPerSecond = 0});
}

/// Waits until the turn at the player's table is `whose` ("mine", "other").
bool WaitForTurn(Player& player, const char* whose)
{
    return player.RunUntil([&] { return SandboxChild::Ask("turn") == whose; });
}

/// A new player's road from the terms to the end of a hand won, measuring each screen once it is at rest. Empty
/// when the road was cut short; the message says where.
std::string PlayTheRoad(Figures& figures)
{
    QTemporaryDir data;
    Platform::DesktopSession session(
        {.DataFolder = data.filePath("app").toStdString(), .SettingsOverride = SandboxChild::SettingsFile()});
    session.StartFrames();
    session.Window().Window().show();
    Player player(session);
    figures[Loop.Name].push_back(player.Measure(SettleTime, MeasureTime));

    session.Start([] { Quadrel::Core::StartGame().Forget(); });
    if (!player.RunUntil([&] { return player.Shown("acceptButton") != nullptr; }))
        return "the terms never showed";
    figures[Terms.Name].push_back(player.Measure(SettleTime, MeasureTime));
    if (!player.Tap("acceptButton") || !player.RunUntil([&] { return player.Shown("guestButton") != nullptr; }))
        return "the login screen never showed";
    figures[Login.Name].push_back(player.Measure(SettleTime, MeasureTime));
    if (!player.Tap("guestButton") || !player.RunUntil([&] { return player.Shown("playNowButton") != nullptr; }))
        return "the main screen never showed";
    player.CloseWhatTheFirstVisitOpens();
    figures[Main.Name].push_back(player.Measure(SettleTime, MeasureTime));
    if (!player.TapIn("classicCard", "joinButton") ||
        !player.RunUntil([&] { return player.Shown("acceptButton") != nullptr; }))
        return "the room selection never showed";
    figures[Rooms.Name].push_back(player.Measure(SettleTime, MeasureTime));
    if (!player.Tap("acceptButton") || !player.RunUntil([&] { return player.Shown("createTableButton") != nullptr; }))
        return "the table list never showed";
    figures[Tables.Name].push_back(player.Measure(SettleTime, MeasureTime));

    // Back to the main screen, and play now.
    if (!player.RunUntil([&] {
            if (player.Shown("playNowButton"))
                return true;
            player.PressBack();
            Idle(1s);
            return false;
        }))
        return "the table list never led back to the main screen";
    if (!player.Tap("playNowButton") || !player.RunUntil([&] { return player.RackTiles() >= 14; }))
        return "the player was never dealt a hand";
    if (!WaitForTurn(player, "mine"))
        return "the player's turn never came";
    figures[OwnTurn.Name].push_back(player.Measure(TableSettleTime, TableMeasureTime));
    // The server plays the turn that runs out; then the three others play.
    if (!WaitForTurn(player, "other"))
        return "the player's turn never ended";
    figures[OthersPlay.Name].push_back(player.Measure(TableSettleTime, TableMeasureTime));
    if (!WaitForTurn(player, "mine") || SandboxChild::Ask("win") != "1")
        return "the player could not win the hand";
    if (!player.RunUntil([&] { return player.Shown("area0") != nullptr; }))
        return "the end-of-hand popup never showed";
    figures[EndOfHand.Name].push_back(player.Measure(SettleTime, MeasureTime));
    return {};
}

/// The processor time of every still screen of the main road, beside its budget and the bare window's floor,
/// measured in one run: the medians of `Runs` plays of the road.
void StillScreens(benchmark::State& state)
{
    Gui();
    Figures figures;
    for (auto _ : state) {
        for (int run = 0; run < Runs(); ++run) {
            MeasureBareWindow(figures);
            if (const std::string failure = PlayTheRoad(figures); !failure.empty()) {
                state.SkipWithError(failure.c_str());
                return;
            }
        }
    }
    std::string over;
    std::printf("\n%-40s %12s %10s %10s %10s\n", "screen", "% of a core", "frames/s", "draws/s", "budget %");
    for (const Screen& screen : Road) {
        std::vector<double> cpu;
        std::vector<double> frames;
        std::vector<double> draws;
        for (const Cost& cost : figures[screen.Name]) {
            cpu.push_back(cost.Cpu * 100);
            frames.push_back(cost.FramesPerSecond);
            draws.push_back(cost.DrawsPerSecond);
        }
        const double median = Median(cpu);
        if (screen.Budget > 0)
            std::printf("%-40s %12.2f %10.1f %10.1f %10.0f\n", screen.Name, median, Median(frames), Median(draws),
                        screen.Budget * 100);
        else
            std::printf("%-40s %12.2f %10s %10s %10s\n", screen.Name, median, "-", "-", "-");
        state.counters[screen.Name] = median;
        if (screen.Budget > 0 && median > screen.Budget * 100)
            over += std::string(over.empty() ? "" : ", ") + screen.Name;
    }
    std::printf("(medians of %d runs; each run measures every screen once)\n\n", Runs());
    state.SetLabel(over.empty() ? "every screen within its budget" : "OVER BUDGET: " + over);
}
BENCHMARK(StillScreens)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
