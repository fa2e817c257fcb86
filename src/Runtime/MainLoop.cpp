/*
 * Runs the program's frames on one thread and takes in work for them from any thread. `Post`,
 * `Schedule` and `RequestFrameIn` record work in `State` under `loopMutex`, then tell the watcher
 * and wake the host once the lock is released. `RunFrame` runs the posted actions, then the due
 * timers, then the four frame events; `NextFrameDue` tells the host when the next frame is needed.
 * Objects that live for one run sit in `RunScope`, which is emptied when a loop starts and when it
 * ends.
 */
#include "Runtime/MainLoop.h"

#include "Runtime/IClock.h"
#include "Runtime/TaskState.h"
#include "Runtime/WorkerPool.h"

#include <algorithm>
#include <map>
#include <thread>
#include <unordered_map>

namespace Runtime {
namespace {

constexpr int WorkerCount = 3;

/// Guards `current` and its queues. Nothing is run or destroyed while it is held.
std::mutex loopMutex;
// Atomic because `Exists`, `Current` and `IsMainThread` read it without the lock.
std::atomic<MainLoop*> current = nullptr;
thread_local bool onMainThread = false;

// Objects made on first request, one for each key, and destroyed newest first.
class RunScope
{
public:
    static RunScope& Instance()
    {
        // Never deleted, so that it can still be used while statics are being destroyed.
        static auto* const instance = new RunScope;
        return *instance;
    }

    void* Find(const void* key, std::shared_ptr<void> (*make)())
    {
        const std::scoped_lock lock(_mutex);
        if (const auto found = _byKey.find(key); found != _byKey.end())
            return found->second;
        // `make` may ask for another key, hence the recursive mutex. That other object is stored
        // first and therefore destroyed after the one that asked for it.
        std::shared_ptr<void> value = make();
        _byKey.emplace(key, value.get());
        return _inOrder.emplace_back(key, std::move(value)).second.get();
    }

    bool DestroyNewest()
    {
        // Declared before the lock, so the object dies after the mutex is released. Its key is
        // gone by then: a destructor that asks for it gets a new object, which the caller's loop
        // destroys in turn.
        std::shared_ptr<void> value;
        const std::scoped_lock lock(_mutex);
        if (_inOrder.empty())
            return false;
        _byKey.erase(_inOrder.back().first);
        value = std::move(_inOrder.back().second);
        _inOrder.pop_back();
        return true;
    }

private:
    std::recursive_mutex _mutex;
    std::unordered_map<const void*, void*> _byKey;
    std::vector<std::pair<const void*, std::shared_ptr<void>>> _inOrder;
};

} // namespace

struct MainLoop::State
{
    using Timers = std::map<std::pair<TimeSpan, TimerId>, Action>;

    std::shared_ptr<IClock> Source;
    // Calls `Source`, so it has to stay declared after it, and the clock must not be null.
    TimeSpan Start = Source->Elapsed();
    TimeSpan LastFrame = Start;
    TimeSpan RealDelta;
    // A frame is the only writer, so a separate load and store are enough; `Time` may read it
    // meanwhile.
    std::atomic<TimeSpan> GameTime;
    std::atomic<std::int64_t> Frames = 0;

    std::vector<Action> Posted;
    /// The earliest moment on the clock that a frame was asked for, and whether a frame is running now.
    std::optional<TimeSpan> Asked;
    std::shared_ptr<IWatcher> Watcher;
    bool InFrame = false;
    Action Wake;
    // Ordered by due time, then by id, so timers due at the same moment run in the order they were
    // set. `DueTimes` gives the time for an id, which makes up the key here; the two must change
    // together.
    Timers Due;
    std::unordered_map<TimerId, TimeSpan> DueTimes;
    std::uint64_t LastTimer = 0;
    WorkerPool Workers{WorkerCount};

    std::vector<Action> TakePosted()
    {
        const std::scoped_lock lock(loopMutex);
        // Emptying the queue first means that what these actions post waits for the next frame.
        return std::exchange(Posted, {});
    }

    // The caller holds `loopMutex`. A timer that has run or was unscheduled gives a null action.
    Action TakeTimer(TimerId id)
    {
        const auto due = DueTimes.extract(id);
        return due ? std::move(Due.extract({due.mapped(), id}).mapped()) : nullptr;
    }

    /// Timers set by these timers wait for the next frame, however short they are.
    void RunDueTimers(TimeSpan now)
    {
        // Only ids are collected, and each action stays in `Due` until its turn, so one timer can
        // still unschedule a later one of the same frame.
        std::vector<TimerId> ids;
        std::unique_lock lock(loopMutex);
        for (auto timer = Due.begin(); timer != Due.end() && timer->first.first <= now; ++timer)
            ids.push_back(timer->first.second);
        for (const TimerId id : ids) {
            Action action = TakeTimer(id);
            lock.unlock();
            // The action is moved into a temporary, so what it captured also dies while the lock
            // is open.
            if (action)
                Guarded(std::exchange(action, nullptr));
            lock.lock();
        }
    }

    /// What to call, outside the lock, so that the host wakes for work that came in between frames.
    Action WakeUnlessInFrame() const { return InFrame ? nullptr : Wake; }

    bool DropPendingWork()
    {
        // Both containers are declared before the lock and die after it is released, since what
        // the actions captured may post again. The answer tells the destructor to look once more.
        const std::vector<Action> posted = TakePosted();
        Timers timers;
        const std::scoped_lock lock(loopMutex);
        timers.swap(Due);
        DueTimes.clear();
        return !posted.empty() || !timers.empty();
    }
};

MainLoop::MainLoop(std::shared_ptr<IClock> clock) : _state(new State{.Source = std::move(clock)})
{
    if (current)
        throw InvalidOperationException("A main loop is already running");
    // Objects may have been made while no loop was running; this run starts without them.
    while (RunScope::Instance().DestroyNewest()) {
    }
    Clock::Install(_state->Source.get());
    onMainThread = true;
    // Set last, since from here on other threads can reach the state.
    current = this;
}

MainLoop::~MainLoop()
{
    _state->Workers.Stop();
    for (Event<>* event : {&OnUpdate, &OnAnimate, &OnLateUpdate, &OnEndOfFrame})
        event->Clear();
    // Whatever is destroyed here may queue, await or create more.
    do {
        // `current` is still set, so destructors can use the loop. The `||` destroys a scoped
        // object only when no work was pending, one per round, and the loop ends after a round
        // that finds neither.
        Detail::AbandonCoroutines();
    } while (_state->DropPendingWork() || RunScope::Instance().DestroyNewest());

    // Waits for any thread that is using the state under the lock; later ones find no loop.
    const std::scoped_lock lock(loopMutex);
    current = nullptr;
    Clock::Install(nullptr);
}

bool MainLoop::Exists()
{
    return current != nullptr;
}

MainLoop& MainLoop::Current()
{
    MainLoop* loop = current;
    if (!loop)
        throw InvalidOperationException("No main loop is running");
    return *loop;
}

bool MainLoop::IsMainThread()
{
    // Without a loop every thread counts as the main one, so `Invoke` then runs its action at
    // once.
    return onMainThread || !current;
}

// Without a loop the action is dropped.
void MainLoop::Post(Action action)
{
    Action wake;
    std::shared_ptr<IWatcher> watcher;
    bool first = false;
    {
        const std::scoped_lock lock(loopMutex);
        if (MainLoop* loop = current) {
            State& state = *loop->_state;
            if (state.Watcher) {
                watcher = state.Watcher;
                // Read before the push: of two posts between frames the first reports true, the
                // second false.
                first = state.Posted.empty();
            }
            state.Posted.push_back(std::move(action));
            wake = state.WakeUnlessInFrame();
        }
    }
    if (watcher)
        watcher->Posted(first);
    if (wake)
        wake();
}

// On the main thread the action runs before this returns, ahead of those already posted.
void MainLoop::Invoke(Action action)
{
    if (IsMainThread())
        action();
    else
        Post(std::move(action));
}

// Without a loop the action is dropped and the id is `None`. A timer set at 5 s with a delay of 2
// s is stored under 7 s.
TimerId MainLoop::Schedule(TimeSpan delay, Action action)
{
    TimerId id;
    TimeSpan due;
    Action wake;
    std::shared_ptr<IWatcher> watcher;
    {
        const std::scoped_lock lock(loopMutex);
        MainLoop* loop = current;
        if (!loop)
            return TimerId::None;
        State& state = *loop->_state;
        id = TimerId{++state.LastTimer};
        due = state.Source->Elapsed() + delay;
        state.Due.emplace(std::pair(due, id), std::move(action));
        state.DueTimes.emplace(id, due);
        if (state.Watcher)
            watcher = state.Watcher;
        wake = state.WakeUnlessInFrame();
    }
    if (watcher)
        watcher->Scheduled(id, due);
    if (wake)
        wake();
    return id;
}

void MainLoop::Unschedule(TimerId id)
{
    // Declared before the lock so that it dies after it: what the action captured may call the
    // loop, whose mutex is not recursive.
    Action dropped;
    const std::scoped_lock lock(loopMutex);
    if (MainLoop* loop = current)
        dropped = loop->_state->TakeTimer(id);
}

void MainLoop::PostToWorker(Action action)
{
    // The destructor needs this lock before it can finish, so the pool cannot vanish during the
    // call.
    const std::scoped_lock lock(loopMutex);
    if (MainLoop* loop = current)
        loop->_state->Workers.TryPost(action);
}

void MainLoop::RequestFrame()
{
    RequestFrameIn(TimeSpan::Zero());
}

void MainLoop::RequestFrameIn(TimeSpan delay)
{
    Action wake;
    std::shared_ptr<IWatcher> watcher;
    TimeSpan due;
    {
        const std::scoped_lock lock(loopMutex);
        MainLoop* loop = current;
        if (!loop)
            return;
        State& state = *loop->_state;
        due = state.Source->Elapsed() + std::max(delay, TimeSpan::Zero());
        // Only the earliest request is kept. With 10 s asked for, 12 s changes nothing and wakes
        // nobody, while 8 s replaces it.
        if (state.Asked && *state.Asked <= due)
            return;
        state.Asked = due;
        if (state.Watcher)
            watcher = state.Watcher;
        wake = state.WakeUnlessInFrame();
    }
    if (watcher)
        watcher->Asked(due);
    if (wake)
        wake();
}

// Posted work is due now; otherwise the earlier of the request and the first timer counts, so 8 s
// and 6 s give 6 s. Empty means that nothing is waiting. Work that came in during a frame woke
// nobody, so it shows only here.
std::optional<TimeSpan> MainLoop::NextFrameDue() const
{
    const State& state = *_state;
    const std::scoped_lock lock(loopMutex);
    if (!state.Posted.empty())
        return state.Source->Elapsed();
    std::optional<TimeSpan> due = state.Asked;
    if (!state.Due.empty() && (!due || state.Due.begin()->first.first < *due))
        due = state.Due.begin()->first.first;
    return due;
}

void MainLoop::SetWake(Action wake)
{
    const std::scoped_lock lock(loopMutex);
    _state->Wake = std::move(wake);
}

void MainLoop::RunFrame(std::optional<TimeSpan> afterIdle)
{
    State& state = *_state;
    const TimeSpan now = state.Source->Elapsed();
    TimeSpan step = now - std::exchange(state.LastFrame, now);
    // Frames that were not run had nothing to do, but their time passed all the same.
    TimeSpan slept;
    // With the last frame at 10 s, now 15 s and `afterIdle` 1 s, 4 s count as slept and the step
    // is 1 s. Game time gains the sleep in full, but of the step no more than `MaxFrameTime`.
    if (afterIdle && step > *afterIdle) {
        slept = step - *afterIdle;
        step = *afterIdle;
    }
    state.RealDelta = step;
    state.GameTime = state.GameTime.load() + slept + std::min(step, MaxFrameTime);
    ++state.Frames;
    std::shared_ptr<IWatcher> watcher;
    IWatcher::FrameStart start{.Now = now};
    {
        const std::scoped_lock lock(loopMutex);
        state.InFrame = true;
        // What was asked for this frame or earlier is served by it; what is asked for later stands.
        const bool asked = state.Asked && *state.Asked <= now;
        if (asked)
            state.Asked.reset();
        if (state.Watcher) {
            watcher = state.Watcher;
            start.Posted = !state.Posted.empty();
            if (!state.Due.empty() && state.Due.begin()->first.first <= now)
                start.Timer = state.Due.begin()->first.second;
            start.Asked = asked;
        }
    }
    if (watcher)
        watcher->FrameStarts(start);

    for (Action& action : state.TakePosted())
        Guarded(std::exchange(action, nullptr));
    // Uses the time at which the frame began, so a timer that falls due during the frame waits for
    // the next one.
    state.RunDueTimers(now);
    for (const Event<>* event : {&OnUpdate, &OnAnimate, &OnLateUpdate, &OnEndOfFrame})
        event->RaiseGuarded();

    const std::scoped_lock lock(loopMutex);
    state.InFrame = false;
}

// Throws when no loop is running; null ends the watching.
void MainLoop::Watch(std::shared_ptr<IWatcher> watcher)
{
    State& state = *Current()._state;
    // The one put off is let go outside the lock.
    const std::scoped_lock lock(loopMutex);
    std::swap(state.Watcher, watcher);
}

void MainLoop::WaitForWorkers()
{
    _state->Workers.WaitUntilIdle();
}

bool MainLoop::InFrame()
{
    const MainLoop* loop = current;
    return loop && loop->_state->InFrame;
}

std::int64_t MainLoop::FrameCount()
{
    return Current()._state->Frames;
}

// Capped at `MaxFrameTime`, unlike `RealDeltaTime`; neither includes time slept between frames.
float MainLoop::DeltaTime()
{
    return static_cast<float>(std::min(Current()._state->RealDelta, MaxFrameTime).TotalSeconds());
}

float MainLoop::RealDeltaTime()
{
    return static_cast<float>(Current()._state->RealDelta.TotalSeconds());
}

double MainLoop::Time()
{
    return Current()._state->GameTime.load().TotalSeconds();
}

// Reads the clock at each call, so it moves on within a frame, where `Time` stands still.
double MainLoop::RealTime()
{
    const State& state = *Current()._state;
    return (state.Source->Elapsed() - state.Start).TotalSeconds();
}

// `make` runs only for a key that has no object in this run. The pointer is not owned and ends
// with the run.
void* Detail::RunScopedSlot(const void* key, std::shared_ptr<void> (*make)())
{
    return RunScope::Instance().Find(key, make);
}

} // namespace Runtime
