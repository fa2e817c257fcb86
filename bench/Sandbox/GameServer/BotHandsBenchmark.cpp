/*
 * Plays bot hands on a single Table and times them for two, three and four seats.
 */
#include "sandbox/GameServer/Play/Bot.h"
#include "sandbox/GameServer/Play/Table.h"

#include "Runtime/SteppedClock.h"

#include <benchmark/benchmark.h>

using namespace Sandbox;

namespace {

/// Hands among four instant bots, with the finish rate beside the speed.
void BotHands(benchmark::State& state)
{
    Runtime::SteppedClock clock;
    const Pace pace = Pace::Instant();
    // The fixed seed starts every run from the same random sequence.
    std::mt19937_64 random(11);
    // Bots get the ids -1, -2, -3 and so on, counting down.
    std::int64_t nextUid = -1;
    Table table(
        TableSettings{.Id = 1, .Stake = 100, .Seats = static_cast<int>(state.range(0)), .PlaysWithoutPeople = true},
        pace, clock, random, [&](std::int64_t) { return std::make_shared<Bot>(nextUid--, "Bot", 1'000'000'000); });
    table.FillWithBots();
    for (auto _ : state) {
        // A pass ticks until the hand count changes from this value.
        const int hands = table.Tally().Hands;
        while (table.Tally().Hands == hands)
            table.Tick();
    }
    // The lower bound of 1 avoids dividing by zero hands.
    state.counters["finished"] = static_cast<double>(table.Tally().Finishes) / std::max(1, table.Tally().Hands);
    state.SetItemsProcessed(table.Tally().Hands);
}

} // namespace

BENCHMARK(BotHands)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);
