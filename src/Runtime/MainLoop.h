#pragma once

#include "Runtime/Event.h"
#include "Runtime/IClock.h"
#include "Runtime/SystemClock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Runtime {

enum class TimerId : std::uint64_t { None = 0 };

/// One run of the app: its main thread, clock, frames, timers, workers and run-scoped state. There is one at a time.
/// Whoever owns it calls `RunFrame`: a test whenever it has stepped the clock; the host at most sixty times a second,
/// and only while a frame is due (`NextFrameDue`). A still screen thus costs no frames at all.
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
    ///
    /// A host that has slept through frames with nothing due passes the length of one of its frames: this frame then
    /// steps by that much at most, and the time slept before it still counts in full in game time, as it would have
    /// in frames.
    void RunFrame(std::optional<TimeSpan> afterIdle = std::nullopt);

    /// Asks for the next frame: something changed that must be drawn, or animates. Any thread.
    static void RequestFrame();
    /// Asks for a frame once `delay` of real time has passed. Any thread.
    static void RequestFrameIn(TimeSpan delay);
    /// When, on the clock (`IClock::Elapsed`), the next frame is due: at once when something is posted or asked for
    /// the next frame, else at the earliest timer or asked-for moment; nothing while nothing is due. What the frames
    /// ask for lasts one frame: whatever still has work asks again in each frame that it runs in.
    std::optional<TimeSpan> NextFrameDue() const;
    /// Called from any thread when work comes in while no frame runs: something posted, scheduled or asked for. The
    /// host then looks at `NextFrameDue` again. It must not run the frame inside the call.
    void SetWake(Action wake);

    /// Told where the loop's work comes from, for measuring where frames come from; the loop keeps nothing of it.
    /// Posts, timers and asked-for moments are told on the thread that makes them, just after the loop has taken
    /// them; the start of a frame on the main thread, before anything of it runs. It must not call the loop back.
    class IWatcher
    {
    public:
        /// What a frame serves, on the loop's clock: in that order, the first of these made it due.
        struct FrameStart
        {
            TimeSpan Now;
            /// Posts wait for it.
            bool Posted = false;
            /// The earliest timer due in it, if any.
            TimerId Timer = TimerId::None;
            /// It serves the earliest moment asked for, which is thus forgotten.
            bool Asked = false;
        };

        virtual ~IWatcher() = default;
        /// `first`: nothing else was posted for the next frame.
        virtual void Posted(bool first) = 0;
        virtual void Scheduled(TimerId id, TimeSpan due) = 0;
        /// Only for a moment earlier than any asked for so far.
        virtual void Asked(TimeSpan due) = 0;
        virtual void FrameStarts(const FrameStart& start) = 0;
    };

    /// Installs `watcher` on the running loop, or takes it off with null. Main thread.
    static void Watch(std::shared_ptr<IWatcher> watcher);

    /// Blocks until the workers have nothing left to do, which makes a stepped run repeatable.
    void WaitForWorkers();

    Event<> OnUpdate;
    Event<> OnAnimate;
    Event<> OnLateUpdate;
    Event<> OnEndOfFrame;

    /// Whether a frame is running now, on the main thread.
    static bool InFrame();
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
/// One for each type; its address names the type. `typeid` would not do: the standard library may compare type names,
/// and two structs of one name in the anonymous namespaces of two sources are two types with one name.
template <class T> inline constexpr char RunScopedKey = 0;
void* RunScopedSlot(const void* key, std::shared_ptr<void> (*make)());
} // namespace Detail

/// The one `T` of this run of the app, made on first use and destroyed with the loop, newest first. This is where
/// process-wide state lives, so that each test starts clean.
template <class T> T& RunScoped()
{
    return *static_cast<T*>(
        Detail::RunScopedSlot(&Detail::RunScopedKey<T>, []() -> std::shared_ptr<void> { return New<T>(); }));
}

} // namespace Runtime
