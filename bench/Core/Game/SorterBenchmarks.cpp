#include "Core/Game/SeededHands.h"
#include "Core/Game/TarvoSorter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

namespace Quadrel::Core {
namespace {

/// A sort asked for from the rack must be ready within one frame.
constexpr std::chrono::duration<double, std::milli> FrameBudget{16.0};
/// The slowest sort, of two wild tiles, within half a millisecond.
constexpr std::chrono::duration<double, std::milli> SlowestBudget{0.5};

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The time this thread has run, which a busy machine does not inflate by running others.
Milliseconds ThreadTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

/// Sorts 1,000 seeded hands of 14 and 15 tiles into sets, each timed on its own, and reports the slowest in
/// processor time and in elapsed time.
void SortIntoSets(benchmark::State& state)
{
    const std::vector<SeededHand> hands = SortBenchmarkHands(static_cast<int>(state.range(0)));

    Milliseconds slowest{};
    Milliseconds slowestElapsed{};
    Milliseconds total{};
    int sorts = 0;
    for (auto _ : state) {
        for (const SeededHand& hand : hands) {
            const Milliseconds start = ThreadTime();
            const auto startElapsed = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(TarvoSorter::SmartSort(hand.Tiles, hand.Indicator, 14));
            const Milliseconds took = ThreadTime() - start;
            slowestElapsed = std::max<Milliseconds>(slowestElapsed, std::chrono::steady_clock::now() - startElapsed);
            slowest = std::max(slowest, took);
            total += took;
            ++sorts;
        }
    }
    state.counters["slowest_ms"] = slowest.count();
    state.counters["slowest_elapsed_ms"] = slowestElapsed.count();
    state.counters["mean_ms"] = total.count() / sorts;
    if (slowest > FrameBudget)
        state.SkipWithError("the slowest sort took longer than one frame");
    else
        state.SetLabel(slowest > SlowestBudget ? "OVER BUDGET: the slowest sort took longer than 0.5 ms"
                                               : "the slowest sort within 0.5 ms");
}
BENCHMARK(SortIntoSets)->Arg(0)->Arg(1)->Arg(2)->ArgName("wild")->Unit(benchmark::kMillisecond)->Iterations(1);

void SortIntoPairs(benchmark::State& state)
{
    const SeededHand hand = DealHand(11, 15, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(TarvoSorter::PairSort(hand.Tiles, hand.Indicator));
}
BENCHMARK(SortIntoPairs);

} // namespace
} // namespace Quadrel::Core
