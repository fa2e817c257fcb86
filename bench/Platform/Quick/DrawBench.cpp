/*
 * Times a tile drag on the demo table without a display. Gui() prepares Qt once, the setup loop
 * runs frames until the table is shown, and each timed pass then moves the pointer, advances the
 * stepped clock by 16 ms, runs a frame and grabs the window.
 */
#include "Platform/Quick/DesktopSession.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/SteppedClock.h"
#include "Tools/Demo/DemoTable.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using namespace Platform;

QGuiApplication& Gui()
{
    // QGuiApplication holds argc by reference and needs argv for its whole life, so these are
    // static.
    static int argc = 1;
    static char name[] = "quick_benchmarks";
    static char* argv[] = {name, nullptr};
    // Qt chooses its platform plugin while the application is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    static auto* application = new QGuiApplication(argc, argv);
    return *application;
}

/// One frame of the demonstration table at 1334 x 750 on the software renderer, with a tile moving under the
/// pointer: the scene's tick, the placing of every item, and Qt drawing the window.
void DragFrame(benchmark::State& state)
{
    Gui();
    QTemporaryDir data;
    const auto clock = std::make_shared<Runtime::SteppedClock>();
    DesktopSession session({.DataFolder = data.path().toStdString()}, clock);
    const auto shown = Quadrel::Tools::ShowDemoTable();
    while (!shown.IsCompleted()) {
        QCoreApplication::processEvents();
        WaitForCompiledViews(std::chrono::seconds(30));
        clock->Advance(Runtime::TimeSpan::FromMilliseconds(16));
        session.RunFrame();
    }
    Scene& scene = Scene::Current();
    Node* tile = scene.Find("Tile 1");
    const Vector2 start = scene.MainCamera().WorldToScreen(tile->Position());
    scene.Pointer().Press(start);
    float step = 0;
    for (auto _ : state) {
        step += 3;
        // Offsets wrap to keep the pointer near its start: step 450 gives (450, 150), and step 600
        // returns to (0, 0).
        scene.Pointer().Move(start + Vector2{std::fmod(step, 600.f), std::fmod(step, 300.f)});
        clock->Advance(Runtime::TimeSpan::FromMilliseconds(16));
        session.RunFrame();
        benchmark::DoNotOptimize(session.Window().Grab());
    }
    scene.Pointer().Release(start);
}
BENCHMARK(DragFrame)->Unit(benchmark::kMillisecond);

} // namespace
