#pragma once

#include "Runtime/Clock.h"
#include "Runtime/Event.h"

#include <cstdint>
#include <memory>
#include <typeinfo>

namespace Runtime {

enum class TimerId : std::uint64_t { None = 0 };

/// One run of the app: its main thread, clock, frames, timers, workers and run-scoped state. There is one at a time.
/// Whoever owns it calls `RunFrame`: the host sixty times a second, a test whenever it has stepped the clock.
///
/// The static members may be called from any thread. With no loop alive, what they are given is dropped.
class MainLoop
{
public:
    /// The longest step of game time in one frame, so that animations do not jump after a stall.
    static constexpr TimeSpan MaxFrameTime = TimeSpan::FromMilliseconds(333);

    explicit MainLoop(std::shared_ptr<IClock> clock = std::make_shared<SystemClock>());
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;
    ~MainLoop();

    static bool Exists();
    static MainLoop& Current();
    static bool IsMainThread();

    /// Queues `action` for the start of the next frame.
    static void Post(Action action);
    /// Runs `action` at once on the main thread, and posts it from any other.
    static void Invoke(Action action);
    /// Runs `action` in the first frame after `delay` of real time.
    static TimerId Schedule(TimeSpan delay, Action action);
    static void Unschedule(TimerId id);
    static void PostToWorker(Action action);

    /// Posted actions, due timers, then the four events below. Each callback is guarded.
    void RunFrame();

    /// Blocks until the workers have nothing left to do, which makes a stepped run repeatable.
    void WaitForWorkers();

    Event<> OnUpdate;
    Event<> OnAnimate;
    Event<> OnLateUpdate;
    Event<> OnEndOfFrame;

    static std::int64_t FrameCount();
    /// Seconds of game time between the previous frame and this one.
    static float DeltaTime();
    /// The same, not limited by `MaxFrameTime`.
    static float RealDeltaTime();
    /// Seconds of game time at the start of this frame.
    static double Time();
    /// Seconds since the run began, time in the background included.
    static double RealTime();

private:
    struct State;
    std::unique_ptr<State> _state;
};

namespace Detail {
void* RunScopedSlot(const std::type_info& type, std::shared_ptr<void> (*make)());
}

/// The one `T` of this run of the app, made on first use and destroyed with the loop, newest first. This is where
/// process-wide state lives, so that each test starts clean.
template <class T> T& RunScoped()
{
    return *static_cast<T*>(Detail::RunScopedSlot(typeid(T), []() -> std::shared_ptr<void> { return New<T>(); }));
}

} // namespace Runtime
