#include "Player.h"
#include "SandboxChild.h"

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

/// What a figure did after hand 10: how far it grew, and how far it may, which is the widest swing of its readings
/// between hands 10 and 20.
struct Growth
{
    const char* What = "";
    double By = 0;
    double Bound = 0;

    bool Over() const { return By > Bound; }
};

double Swing(const std::vector<double>& readings)
{
    const auto [least, most] = std::ranges::minmax(readings);
    return most - least;
}

/// "flat after hand 10", or what grew beyond its bound, by how much and against which bound.
std::string Verdict(const std::vector<Growth>& growths)
{
    std::string grown;
    for (const Growth& growth : growths) {
        if (!growth.Over())
            continue;
        char line[160];
        std::snprintf(line, sizeof line, "%s%s by %.2f MiB over its noise of %.2f MiB", grown.empty() ? "" : ", ",
                      growth.What, growth.By, growth.Bound);
        grown += line;
    }
    return grown.empty() ? "flat after hand 10" : "GROWS after hand 10: " + grown;
}

/// Hand after hand at a table of bots at the sandbox's fast pace: in each the player's first turn runs out, the server
/// plays it, and the player wins on the next. After hands 10, 100 and 300 the resident set and the heap are read
/// once the table has been dealt again and has settled; after hand 10 neither may grow beyond its own noise, the
/// widest swing of its readings between hands 10 and 20. The two swing apart: the resident set also holds the QML
/// engine's collected heap, which the allocator does not count and which rises and falls by some 600 KiB with its
/// collections, and the pages that the allocator keeps of what the program freed.
void LongSession(benchmark::State& state)
{
    Gui();
    const FastTables fast;
    const int hands = Hands();
    std::vector<Reading> readings;
    std::vector<double> earlyHeap;
    std::vector<double> earlyResident;
    for (auto _ : state) {
        FreshProgram program;
        Player player(program.Session());
        program.StartGame();
        if (const std::string failure = player.SitDownAsANewGuest(); !failure.empty()) {
            state.SkipWithError(failure.c_str());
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
            if (hand >= ReadAfter[0] && hand <= 2 * ReadAfter[0]) {
                earlyHeap.push_back(HeapMiB());
                earlyResident.push_back(ResidentMiB());
            }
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
    const double heapNoise = Swing(earlyHeap);
    const double residentNoise = Swing(earlyResident);
    std::printf("(the noise: between hands %d and %d the resident set swung by %.2f MiB, the heap by %.2f MiB)\n\n",
                ReadAfter[0], ReadAfter[0] + static_cast<int>(earlyHeap.size()) - 1, residentNoise, heapNoise);
    if (readings.size() < 2)
        return;
    const Growth resident{"the resident set", readings.back().ResidentMiB - readings.front().ResidentMiB,
                          residentNoise};
    const Growth heap{"the heap", readings.back().HeapMiB - readings.front().HeapMiB, heapNoise};
    state.counters["heap_growth_MiB"] = heap.By;
    state.counters["rss_growth_MiB"] = resident.By;
    state.counters["noise_MiB"] = heapNoise;
    state.counters["rss_noise_MiB"] = residentNoise;
    state.SetLabel(Verdict({resident, heap}));
}
BENCHMARK(LongSession)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
