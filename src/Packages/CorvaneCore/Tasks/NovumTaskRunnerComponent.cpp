/*
 * Keeps one component that steps a list of routines each frame. The static functions share a
 * handle to the current component; `StartCoroutine` adds to the list and requests a frame,
 * `UpdateDueIn` asks for updates while the list has entries, and `Update` keeps the routines that
 * answered true.
 */
#include "Packages/CorvaneCore/Tasks/NovumTaskRunnerComponent.h"

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include "Runtime/Handle.h"
#include "Runtime/IClock.h"
#include "Runtime/MainLoop.h"

namespace Corvane::Core {

namespace {

constexpr std::string_view RunnerName = "Novum Task Runner";

Handle<NovumTaskRunnerComponent>& Instance()
{
    static Handle<NovumTaskRunnerComponent> instance;
    return instance;
}

} // namespace

NovumTaskRunnerComponent& NovumTaskRunnerComponent::GetOrCreateInstance()
{
    // A runner whose node awaits destruction is passed over, so that new routines do not end with
    // it.
    if (NovumTaskRunnerComponent* known = Instance().Get(); known && !known->GetNode().IsDestroyPending())
        return *known;
    // Hidden: under the scene's undrawn node, which lives as long as the scene.
    const auto node = Platform::Node::Create(std::string(RunnerName), &Platform::Scene::Current().NotRendered());
    auto& runner = node->Add<NovumTaskRunnerComponent>();
    Instance() = Handle<NovumTaskRunnerComponent>(&runner);
    return runner;
}

void NovumTaskRunnerComponent::Cleanup()
{
    if (NovumTaskRunnerComponent* known = Instance().Get())
        known->GetNode().Destroy();
    Instance() = {};
}

void NovumTaskRunnerComponent::StartCoroutine(NovumRoutine routine)
{
    // An empty function is dropped here, because calling it in `Update` would throw.
    if (routine) {
        _routines.push_back(std::move(routine));
        Runtime::MainLoop::RequestFrame();
    }
}

std::optional<double> NovumTaskRunnerComponent::UpdateDueIn() const
{
    // Each routine takes one step a frame.
    return _routines.empty() ? std::nullopt : std::optional(0.0);
}

void NovumTaskRunnerComponent::Update()
{
    // A step may start routines; they run from the next frame on.
    std::vector<NovumRoutine> running = std::move(_routines);
    _routines.clear();
    std::vector<NovumRoutine> goOn;
    for (NovumRoutine& step : running)
        if (step())
            goOn.push_back(std::move(step));
    // Survivors go ahead of newcomers: if A and B run, A starts C and B ends, the list becomes A,
    // C.
    goOn.insert(goOn.end(), std::make_move_iterator(_routines.begin()), std::make_move_iterator(_routines.end()));
    _routines = std::move(goOn);
}

void NovumTaskRunnerComponent::OnDestroy()
{
    _routines.clear();
}

} // namespace Corvane::Core
