#include "DrawnItems.h"
#include "Player.h"
#include "SandboxChild.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cstdio>
#include <string>

namespace {

using namespace Bench;

/// How long the stretch runs unless QUADREL_BENCH_STRETCH_SECONDS asks for another length.
constexpr int DefaultStretchSeconds = 8;
/// Before the stretch, so that the turn's first moves have settled.
constexpr std::chrono::milliseconds Lead{500};
/// How long the player may wait for the turn of the stretch to come.
constexpr std::chrono::seconds TurnLimit{120};

/// The table over a fixed stretch of a hand played with bots, in this process on the software renderer: a new
/// player sits down by play now, and once the turn is another seat's (argument 0) or the player's own (1), the
/// stretch runs for `DefaultStretchSeconds`. It reports the items drawn, by view, the frames and drawings a second,
/// and the share of a core. Under callgrind (`valgrind --tool=callgrind --instr-atstart=no`) only the stretch is
/// counted, whatever the machine's load: compare two builds by their instructions over the same stretch. Offscreen,
/// or in the real window of DISPLAY when `RealWindowFiguresVariable` is set, as for the still screens.
void TableStretch(benchmark::State& state)
{
    Gui();
    FreshProgram program;
    Platform::DesktopSession& session = program.Session();
    Player player(session);
    program.StartGame();
    if (const std::string failure = player.SitDownAsANewGuest(); !failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
    }
    const char* whose = state.range(0) == 1 ? "mine" : "other";
    if (!player.RunUntil([&] { return SandboxChild::Ask("turn") == whose; }, TurnLimit)) {
        state.SkipWithError("the turn of the stretch never came");
        return;
    }
    const int asked = qEnvironmentVariableIntValue("QUADREL_BENCH_STRETCH_SECONDS");
    const std::chrono::seconds stretch{asked > 0 ? asked : DefaultStretchSeconds};
    DrawnItems drawn;
    Cost cost;
    for (auto _ : state) {
        Idle(Lead);
        drawn.Count(*session.Window().Window().contentItem());
        CALLGRIND_ZERO_STATS;
        CALLGRIND_START_INSTRUMENTATION;
        cost = player.Measure(std::chrono::milliseconds::zero(), stretch);
        CALLGRIND_STOP_INSTRUMENTATION;
        CALLGRIND_DUMP_STATS_AT("table stretch");
    }
    std::printf("\nAt the start of the stretch, %s", drawn.Summary().c_str());
    std::printf("\n%lld s: %.2f %% of a core, %.1f frames and %.1f drawings a second, %.1f MiB resident\n\n",
                static_cast<long long>(stretch.count()), cost.Cpu * 100, cost.FramesPerSecond, cost.DrawsPerSecond,
                cost.ResidentMiB);
    state.counters["drawn_items"] = drawn.All;
    state.counters["cpu_%"] = cost.Cpu * 100;
    state.counters["frames_per_s"] = cost.FramesPerSecond;
    state.counters["draws_per_s"] = cost.DrawsPerSecond;
}
BENCHMARK(TableStretch)->Arg(0)->Arg(1)->ArgName("own_turn")->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
