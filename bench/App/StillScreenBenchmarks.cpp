#include "Core/Controller/Concrete/Hud/HudController.h"
#include "Player.h"
#include "PrivateDisplay.h"
#include "SandboxChild.h"
#include "bench/App/BareWindow/FifteenTiles.h"

#include <QCoreApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Bench;

/// What a screen may cost while the player looks at it, in shares of one core, as a phone must spend it over an
/// evening: nothing but a countdown moves on a still screen; at the table the turn ring and its countdown run.
constexpr double StillBudget = 0.005;
constexpr double TableBudget = 0.03;
/// The resident set at the table.
constexpr double TableMemoryBudgetMiB = 110;
/// Above this load average the machine's other work inflates the figures, and the verdict says so.
constexpr double QuietLoad = 2;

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
/// The screens under the bar are measured over one whole period of the store button's bounce, so that a bounce
/// counts as often as it comes, whatever the moment at which the look begins.
constexpr std::chrono::milliseconds LobbyMeasureTime{
    Quadrel::Core::HudController::ShopButtonPeriod.WholeMilliseconds()};
/// At the table the turn changes: a shorter look, inside one turn.
constexpr std::chrono::milliseconds TableSettleTime{1000};
constexpr std::chrono::milliseconds TableMeasureTime{4000};
/// The end-of-hand popup closes when its countdown of eight seconds has run out: a look that ends before then.
constexpr std::chrono::milliseconds EndOfHandSettleTime{1500};
constexpr std::chrono::milliseconds EndOfHandMeasureTime{4000};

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
constexpr Screen EndOfHand{"end-of-hand popup, seconds counting down", StillBudget};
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
    FreshProgram program;
    Player player(program.Session());
    figures[Loop.Name].push_back(player.Measure(SettleTime, MeasureTime));

    program.StartGame();
    if (!player.RunUntil([&] { return player.Shown("acceptButton") != nullptr; }))
        return "the terms never showed";
    figures[Terms.Name].push_back(player.Measure(SettleTime, MeasureTime));
    if (!player.Tap("acceptButton") || !player.RunUntil([&] { return player.Shown("guestButton") != nullptr; }))
        return "the login screen never showed";
    figures[Login.Name].push_back(player.Measure(SettleTime, MeasureTime));
    if (!player.Tap("guestButton") || !player.RunUntil([&] { return player.Shown("playNowButton") != nullptr; }))
        return "the main screen never showed";
    player.CloseWhatTheFirstVisitOpens();
    figures[Main.Name].push_back(player.Measure(SettleTime, LobbyMeasureTime));
    if (!player.TapIn("classicCard", "joinButton") ||
        !player.RunUntil([&] { return player.Shown("acceptButton") != nullptr; }))
        return "the room selection never showed";
    figures[Rooms.Name].push_back(player.Measure(SettleTime, LobbyMeasureTime));
    if (!player.Tap("acceptButton") || !player.RunUntil([&] { return player.Shown("createTableButton") != nullptr; }))
        return "the table list never showed";
    figures[Tables.Name].push_back(player.Measure(SettleTime, LobbyMeasureTime));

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
    // The popup counts down the seconds to the next hand, and closes with the deal: it is measured while it stands.
    figures[EndOfHand.Name].push_back(player.Measure(EndOfHandSettleTime, EndOfHandMeasureTime));
    if (!player.Shown("area0"))
        return "the end-of-hand popup closed while it was measured";
    return {};
}

/// Writes a run's figures for the benchmark that started this one, a line for each: screen, share of a core, frames
/// and draws a second, separated by tabs.
void WriteFigures(const Figures& figures, const std::string& path)
{
    std::ofstream file(path);
    for (const auto& [name, costs] : figures)
        for (const Cost& cost : costs)
            file << name << '\t' << cost.Cpu << '\t' << cost.FramesPerSecond << '\t' << cost.DrawsPerSecond << '\t'
                 << cost.ResidentMiB << '\n';
}

void ReadFigures(const std::string& path, Figures& figures)
{
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos)
            continue;
        Cost cost;
        std::sscanf(line.c_str() + tab + 1, "%lf\t%lf\t%lf\t%lf", &cost.Cpu, &cost.FramesPerSecond,
                    &cost.DrawsPerSecond, &cost.ResidentMiB);
        figures[line.substr(0, tab)].push_back(cost);
    }
}

/// One play of the road in a real window on `display`, by this program started again there, so that the figures
/// beside the offscreen ones come from the same build, sandbox and moment. Empty when it went well.
std::string PlayTheRoadInARealWindow(const PrivateDisplay& display, Figures& figures)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("figures");
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromStdString(display.Name()));
    environment.insert(RealWindowFiguresVariable, path);
    run.setProcessEnvironment(environment);
    run.setProgram(QCoreApplication::applicationFilePath());
    run.setArguments({"--benchmark_filter=^StillScreens/"});
    run.setStandardOutputFile(QProcess::nullDevice());
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start();
    if (!run.waitForFinished(-1) || run.exitCode() != 0)
        return "the road in the real window failed";
    const std::size_t before = figures[Floor.Name].size();
    ReadFigures(path.toStdString(), figures);
    return figures[Floor.Name].size() > before ? "" : "the road in the real window left no figures";
}

double Load()
{
    double load = 0;
    return getloadavg(&load, 1) == 1 ? load : 0;
}

/// The processor time of every still screen of the main road, beside its budget and the bare window's floor,
/// measured in one run in a real window on a private X display and offscreen, in turns: the medians of `Runs` plays
/// of the road each way. The budgets are held in the real window, where the player sees the game.
void StillScreens(benchmark::State& state)
{
    Gui();
    if (InRealWindow()) {
        // Started by the benchmark below for its real window: one play, whose figures it reads.
        Figures figures;
        for (auto _ : state) {
            MeasureBareWindow(figures);
            if (const std::string failure = PlayTheRoad(figures); !failure.empty()) {
                std::fprintf(stderr, "in the real window: %s\n", failure.c_str());
                std::exit(1);
            }
        }
        WriteFigures(figures, qEnvironmentVariable(RealWindowFiguresVariable).toStdString());
        return;
    }
    Figures real;
    Figures offscreen;
    const double loadBefore = Load();
    for (auto _ : state) {
        const PrivateDisplay display;
        for (int run = 0; run < Runs(); ++run) {
            // A road cut short by the machine's other work (a screen not shown within its step's minute) is played
            // once more before the benchmark gives up.
            std::string failure = PlayTheRoadInARealWindow(display, real);
            if (!failure.empty())
                failure = PlayTheRoadInARealWindow(display, real);
            if (failure.empty()) {
                MeasureBareWindow(offscreen);
                failure = PlayTheRoad(offscreen);
            }
            if (!failure.empty()) {
                state.SkipWithError(failure.c_str());
                return;
            }
        }
    }
    const double load = std::max(loadBefore, Load());
    std::string over;
    std::printf("\n%-44s %12s %12s %9s %9s %9s %9s %9s\n", "% of a core", "real window", "offscreen", "frames/s",
                "draws/s", "MiB", "MiB off", "budget %");
    for (const Screen& screen : Road) {
        const auto medians = [&](const Figures& figures) {
            std::vector<double> cpu;
            std::vector<double> frames;
            std::vector<double> draws;
            std::vector<double> resident;
            for (const Cost& cost : figures.at(screen.Name)) {
                cpu.push_back(cost.Cpu * 100);
                frames.push_back(cost.FramesPerSecond);
                draws.push_back(cost.DrawsPerSecond);
                resident.push_back(cost.ResidentMiB);
            }
            return Cost{.Cpu = Median(cpu),
                        .FramesPerSecond = Median(frames),
                        .DrawsPerSecond = Median(draws),
                        .ResidentMiB = Median(resident)};
        };
        const Cost inWindow = medians(real);
        const Cost unseen = medians(offscreen);
        if (screen.Budget > 0)
            std::printf("%-44s %12.2f %12.2f %9.1f %9.1f %9.1f %9.1f %9.1f\n", screen.Name, inWindow.Cpu, unseen.Cpu,
                        inWindow.FramesPerSecond, inWindow.DrawsPerSecond, inWindow.ResidentMiB, unseen.ResidentMiB,
                        screen.Budget * 100);
        else
            std::printf("%-44s %12.2f %12.2f %9s %9s %9s %9s %9s\n", screen.Name, inWindow.Cpu, unseen.Cpu, "-", "-",
                        "-", "-", "-");
        state.counters[screen.Name] = inWindow.Cpu;
        if (screen.Budget > 0 && inWindow.Cpu > screen.Budget * 100)
            over += std::string(over.empty() ? "" : ", ") + screen.Name;
        if (screen.Budget == TableBudget && inWindow.ResidentMiB > TableMemoryBudgetMiB)
            over += std::string(over.empty() ? "" : ", ") + screen.Name + " over " +
                    std::to_string(static_cast<int>(TableMemoryBudgetMiB)) + " MiB";
    }
    std::printf("(medians of %d runs each way, in turns; frames, draws and resident MiB in the real window, MiB off "
                "offscreen; the table's budget also %.0f MiB resident; load %.1f)\n\n",
                Runs(), TableMemoryBudgetMiB, load);
    std::string verdict = over.empty() ? "within budget in the real window" : "OVER BUDGET in the real window: " + over;
    if (load >= QuietLoad)
        verdict += " (the load was " + std::to_string(load).substr(0, 4) + ", over the quiet machine's 2)";
    state.SetLabel(verdict);
}
BENCHMARK(StillScreens)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
