#pragma once

#include "Platform/Scene/Component.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace Corvane::Core {

/// One step of an engine routine, run once a frame on the main thread; it answers whether the routine goes on.
using NovumRoutine = std::function<bool()>;

/// Runs engine routines once a frame.
class INovumTaskRunner : public virtual Object
{
public:
    /// Steps `routine` once a frame, from the next one on, until it answers false.
    virtual void StartCoroutine(NovumRoutine routine) = 0;
};

/// The one runner of the run: a component on a hidden node named "Novum Task Runner", made when first asked for.
class NovumTaskRunnerComponent final : public Platform::Component, public INovumTaskRunner
{
public:
    static NovumTaskRunnerComponent& GetOrCreateInstance();
    /// Destroys the runner's node; the routines it runs end with it.
    static void Cleanup();

    void StartCoroutine(NovumRoutine routine) override;

protected:
    void Update() override;
    std::optional<double> UpdateDueIn() const override;
    void OnDestroy() override;

private:
    std::vector<NovumRoutine> _routines;
};

/// Hands out the runner, for code that only needs to start routines.
class NovumTaskRunnerProvider
{
public:
    static INovumTaskRunner& Get() { return NovumTaskRunnerComponent::GetOrCreateInstance(); }
};

/// Runs engine routines as tasks, and waits for tasks in routines. At most 256 routines run as tasks at once.
class NovumTaskUtil
{
public:
    static constexpr std::size_t MaxNovumCoroutines = 256;

    /// Steps `routine` once a frame, starting in the next one, until it ends (true) or the token is cancelled
    /// (cancelled). What a step throws ends the routine and fails the task.
    static Task<bool> RunNovumCoroutine(NovumRoutine routine, CancellationToken cancellationToken = {});

    /// A routine that goes on until `task` completes or, with a timeout, until that much real time has passed.
    static NovumRoutine ToNovumCoroutine(Task<> task, std::optional<TimeSpan> timeout = std::nullopt);

    /// Stops every routine; their tasks are cancelled.
    static void Cleanup();
};

} // namespace Corvane::Core
