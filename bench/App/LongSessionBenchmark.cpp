#include "Player.h"
#include "SandboxChild.h"

#include "Core/View/Concrete/Startup/GameScene.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace Bench;

/// The hands of a session, unless QUADREL_BENCH_HANDS asks for another number (a shorter one to look at it with a
/// heap profiler); the figures are read after these hands.
constexpr int DefaultHands = 300;
constexpr int ReadAfter[] = {10, 100, 300};
/// How long one hand may take at the fast pace before the session counts as stuck.
constexpr std::chrono::seconds HandLimit{30};

int Hands()
{
    const int asked = qEnvironmentVariableIntValue("QUADREL_BENCH_HANDS");
    return asked > 0 ? asked : DefaultHands;
}

/// The heap in use: what the program holds of what it asked the allocator for, large blocks included.
double HeapMiB()
{
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// The sandbox's tables at their fast pace while it lives.
struct FastTables
{
    FastTables() { SandboxChild::Ask("pace fast"); }
    ~FastTables() { SandboxChild::Ask("pace usual"); }
    FastTables(const FastTables&) = delete;
    FastTables& operator=(const FastTables&) = delete;
};

struct Reading
{
    int Hand = 0;
    double ResidentMiB = 0;
    double HeapMiB = 0;
};

/// Hand after hand at a table of bots at the sandbox's fast pace: in each the player's first turn runs out, the server
/// plays it, and the player wins on the next. After hands 10, 100 and 300 the resident set and the heap are read
/// once the table has been dealt again and has settled; after hand 10 neither may grow beyond the allocator's noise,
/// which is the widest swing of the heap between the readings of hands 10 to 20.
void LongSession(benchmark::State& state)
{
    Gui();
    const FastTables fast;
    const int hands = Hands();
    std::vector<Reading> readings;
    std::vector<double> earlyHeap;
    for (auto _ : state) {
        QTemporaryDir data;
        Platform::DesktopSession session(
            {.DataFolder = data.filePath("app").toStdString(), .SettingsOverride = SandboxChild::SettingsFile()});
        session.StartFrames();
        session.Window().Window().show();
        Player player(session);
        session.Start([] { Quadrel::Core::StartGame().Forget(); });
        if (!player.Tap("acceptButton") || !player.Tap("guestButton") ||
            !player.RunUntil([&] { return player.Shown("playNowButton") != nullptr; })) {
            state.SkipWithError("the player never reached the main screen");
            return;
        }
        player.CloseWhatTheFirstVisitOpens();
        if (!player.Tap("playNowButton") || !player.RunUntil([&] { return player.RackTiles() >= 14; })) {
            state.SkipWithError("the player was never dealt a hand");
            return;
        }
        const auto dealt = [] { return std::stoi(SandboxChild::Ask("hands")); };
        for (int hand = 1; hand <= hands; ++hand) {
            const int before = dealt();
            // The player's first turn runs out and the server plays it; on the next the player wins.
            int turnsOfMine = 0;
            std::string last;
            const bool won = player.RunUntil(
                [&] {
                    const std::string turn = SandboxChild::Ask("turn");
                    turnsOfMine += turn == "mine" && last != "mine";
                    last = turn;
                    return turnsOfMine >= 2 && turn == "mine" && SandboxChild::Ask("win") == "1";
                },
                HandLimit);
            if (!won || !player.RunUntil([&] { return dealt() > before && player.RackTiles() >= 14; }, HandLimit)) {
                state.SkipWithError(("the session stuck in hand " + std::to_string(hand)).c_str());
                break;
            }
            if (hand >= ReadAfter[0] && hand <= 2 * ReadAfter[0])
                earlyHeap.push_back(HeapMiB());
            if (std::ranges::find(ReadAfter, hand) != std::end(ReadAfter) || hand == hands) {
                Idle(2s);
                readings.push_back({hand, ResidentMiB(), HeapMiB()});
            }
        }
    }
    std::printf("\n%-20s %14s %14s\n", "after hand", "resident MiB", "heap MiB");
    for (const Reading& reading : readings)
        std::printf("%-20d %14.1f %14.2f\n", reading.Hand, reading.ResidentMiB, reading.HeapMiB);
    if (earlyHeap.empty())
        return;
    const auto [least, most] = std::ranges::minmax(earlyHeap);
    const double noise = most - least;
    std::printf("(the allocator's noise: the heap swung by %.2f MiB between hands %d and %d)\n\n", noise, ReadAfter[0],
                2 * ReadAfter[0]);
    if (readings.size() < 2)
        return;
    const double heapGrowth = readings.back().HeapMiB - readings.front().HeapMiB;
    const double residentGrowth = readings.back().ResidentMiB - readings.front().ResidentMiB;
    state.counters["heap_growth_MiB"] = heapGrowth;
    state.counters["rss_growth_MiB"] = residentGrowth;
    state.counters["noise_MiB"] = noise;
    state.SetLabel(heapGrowth <= noise && residentGrowth <= std::max(noise, 1.0)
                       ? "flat after hand 10"
                       : "GROWS: the heap by " + std::to_string(heapGrowth) + " MiB after hand 10");
}
BENCHMARK(LongSession)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
