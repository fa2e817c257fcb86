#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/SteppedClock.h"
#include "Tools/Board/TableScenario.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace {

using namespace Platform;
using namespace Quadrel::Core;

QGuiApplication& Gui()
{
    static int argc = 1;
    static char name[] = "board_benchmarks";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    static auto* application = new QGuiApplication(argc, argv);
    return *application;
}

/// One frame of a full table at 1334 x 750 on the software renderer (four racks, fifteen tiles in the player's, a
/// dozen tiles on each stack, the pile) while the player drags a tile: the scene's tick, the rack view's drag and
/// Qt drawing the window. Reports the slowest frames too, since a drag must never stutter.
void DragTileOnFullTable(benchmark::State& state)
{
    Gui();
    QTemporaryDir data;
    const auto clock = std::make_shared<Runtime::SteppedClock>();
    DesktopSession session({.DataFolder = data.path().toStdString()}, clock);
    const auto frame = [&] {
        QCoreApplication::processEvents();
        WaitForCompiledViews(std::chrono::seconds(30));
        MainLoop::Current().WaitForWorkers();
        clock->Advance(Runtime::TimeSpan::FromMilliseconds(16));
        session.RunFrame();
    };
    const auto settle = [&](int frames) {
        for (int count = 0; count < frames; ++count)
            frame();
    };

    const auto table = New<Quadrel::Tools::TableScenario>();
    const auto shown = table->Show();
    while (!shown.IsCompleted())
        frame();
    settle(60);

    Scene& scene = Scene::Current();
    const auto rackView = table->PlayerRackView();
    const auto tile = rackView->GetTileViews().front().Lock();
    const Vector2 start = scene.MainCamera().WorldToScreen(tile->GetNode().Position());
    scene.Pointer().Press(start);
    frame();
    std::vector<double> frames;
    float step = 0;
    for (auto _ : state) {
        step += 5;
        scene.Pointer().Move(start + Vector2{std::fmod(step, 700.f), std::fmod(step, 350.f)});
        const auto began = std::chrono::steady_clock::now();
        frame();
        benchmark::DoNotOptimize(session.Window().Grab());
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }
    scene.Pointer().Release(start);
    std::sort(frames.begin(), frames.end());
    if (!frames.empty()) {
        state.counters["p50_ms"] = frames[frames.size() / 2];
        state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
        state.counters["max_ms"] = frames.back();
    }
    settle(2);
}
BENCHMARK(DragTileOnFullTable)->Unit(benchmark::kMillisecond)->Iterations(600);

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct RingFigures
{
    int Frames = 0;
    int Draws = 0;
};

/// Runs the table as the host does for `span` of game time: a frame only when one is due, never two within a 60th
/// of a second, and Qt drawing whatever a frame changed.
/// With `glide`, a tile of the player's rack also glides across the felt for 0.3 s in every 1.7 s, as the others'
/// discards do while they play: frames at the host's full rate, that the ring must leave alone.
RingFigures TableAtItsOwnPace(DesktopSession& session, Runtime::SteppedClock& clock, Runtime::TimeSpan span,
                              Node* glide = nullptr)
{
    constexpr double glideEvery = 1.7;
    constexpr double glideFor = 0.3;
    constexpr auto hostFrame = Runtime::TimeSpan::FromTicks(Runtime::TimeSpan::TicksPerSecond / 60);
    RingFigures figures;
    const QMetaObject::Connection counting =
        QObject::connect(&session.Window().Window(), &QQuickWindow::afterRendering, [&] { ++figures.Draws; });
    const Runtime::TimeSpan end = clock.Elapsed() + span;
    while (clock.Elapsed() < end) {
        const double since = std::fmod(clock.Elapsed().TotalSeconds(), glideEvery);
        if (glide && since < glideFor) {
            glide->SetLocalPosition(glide->LocalPosition() + Vector3{0.05f, 0.02f, 0});
            MainLoop::RequestFrame();
        }
        const std::optional<Runtime::TimeSpan> due = MainLoop::Current().NextFrameDue();
        if (!due)
            break;
        clock.Advance(std::max(hostFrame, *due - clock.Elapsed()));
        session.RunFrame();
        ++figures.Frames;
        // Qt draws on its own update request, a few milliseconds after the frame asked for it; a frame that
        // changed nothing asks for none. A drawing that asks for another right after it is counted too, as the
        // host would draw it before the next frame.
        QEventLoop drawn;
        QTimer::singleShot(std::chrono::milliseconds(12), &drawn, &QEventLoop::quit);
        drawn.exec();
    }
    QObject::disconnect(counting);
    return figures;
}

/// The measured stretch, kept out of line so that an instruction counter can be pointed at it alone (valgrind's
/// `--toggle-collect=*MeasuredStretch*`).
[[gnu::noinline]] RingFigures MeasuredStretch(DesktopSession& session, Runtime::SteppedClock& clock,
                                              Runtime::TimeSpan span, Node* glide)
{
    return TableAtItsOwnPace(session, clock, span, glide);
}

/// The full table on the player's turn, with nothing asked of it: the turn ring runs round the player's seat with
/// its sparks, as the host runs it; with the argument 1 a tile glides now and then meanwhile. Reports frames and
/// draws per second of game time and the processor time that a second of it takes, which depends far less on how
/// busy the machine is than a share of the wall clock.
void TurnRingOnFullTable(benchmark::State& state)
{
    Gui();
    QTemporaryDir data;
    const auto clock = std::make_shared<Runtime::SteppedClock>();
    DesktopSession session({.DataFolder = data.path().toStdString()}, clock);
    session.Window().Window().show();
    const auto table = New<Quadrel::Tools::TableScenario>(Quadrel::Tools::TableScenarioOptions{.TablePieces = true});
    const auto shown = table->Show();
    while (!shown.IsCompleted()) {
        QCoreApplication::processEvents();
        WaitForCompiledViews(std::chrono::seconds(30));
        MainLoop::Current().WaitForWorkers();
        clock->Advance(Runtime::TimeSpan::FromMilliseconds(16));
        session.RunFrame();
    }
    constexpr auto settle = Runtime::TimeSpan::FromSeconds(1);
    constexpr auto span = Runtime::TimeSpan::FromSeconds(8);
    TableAtItsOwnPace(session, *clock, settle);
    Node* glide = state.range(0) ? &table->PlayerRackView()->GetTileViews().back().Lock()->GetNode() : nullptr;
    for (auto _ : state) {
        const double before = ProcessorSeconds();
        const RingFigures figures = MeasuredStretch(session, *clock, span, glide);
        const double seconds = span.TotalSeconds();
        state.counters["frames_per_s"] = figures.Frames / seconds;
        state.counters["draws_per_s"] = figures.Draws / seconds;
        state.counters["cpu_ms_per_s"] = (ProcessorSeconds() - before) * 1000 / seconds;
    }
}
BENCHMARK(TurnRingOnFullTable)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
