#include "Core/View/Concrete/Game/PlayerRackView.h"
#include "Platform/Quick/DesktopApp.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/SteppedClock.h"
#include "Tools/Board/TableScenario.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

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

} // namespace
