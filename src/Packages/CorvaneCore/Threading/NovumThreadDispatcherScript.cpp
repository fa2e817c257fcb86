/*
 * Moves work from other threads onto the main loop's thread and keeps the waits behind the timers.
 * `Invoke` adds to a mutex-guarded write queue; `Update` swaps that with the read queue, runs it,
 * pumps the heartbeat and advances the waits. `StartWait` and `StopWait` take no lock, and
 * `NovumTimer` reaches them through `Invoke` to stay on the main thread.
 */
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcherScript.h"

#include "Packages/CorvaneCore/Threading/NovumTimer.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include "Runtime/MainLoop.h"

#include <algorithm>
#include <limits>

namespace Corvane::Core {

NovumThreadDispatcherScript::NovumThreadDispatcherScript(std::shared_ptr<ManualHeartBeat> heartBeat,
                                                         std::thread::id novumThread) :
    _heartBeat(std::move(heartBeat)), _novumThread(novumThread)
{
    _frames = MainLoop::Current().OnUpdate.AddUntilRemoved(this, &NovumThreadDispatcherScript::Update);
}

void NovumThreadDispatcherScript::Invoke(Action action)
{
    if (IsNovumThread()) {
        Detail::RunDropping(action);
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        _writeQueue.push_back(std::move(action));
    }
    MainLoop::RequestFrame();
}

std::shared_ptr<ITimer> NovumThreadDispatcherScript::StartTimer(TimeSpan delay, Action action)
{
    return New<NovumTimer>(delay, std::move(action), Self(this));
}

std::uint64_t NovumThreadDispatcherScript::StartWait(TimeSpan delay, Action action)
{
    // Ids start at 1, which leaves 0 free to stand for no wait in `NovumTimer`.
    _waits.push_back({++_lastWait, MainLoop::Time() + delay.TotalSeconds(), std::move(action)});
    MainLoop::RequestFrameIn(delay);
    return _lastWait;
}

void NovumThreadDispatcherScript::StopWait(std::uint64_t wait)
{
    _waits.remove_if([wait](const Wait& running) { return running.Id == wait; });
}

void NovumThreadDispatcherScript::Destroy()
{
    if (_destroyed.exchange(true))
        return;
    _waits.clear();
    _frames.Reset();
}

void NovumThreadDispatcherScript::Update()
{
    if (_destroyed)
        return;
    {
        // Only the swap happens under the lock, so that no worker waits for an action to run.
        const std::scoped_lock lock(_mutex);
        // The previous frame drained the read queue, so the swap leaves the writers an empty one.
        // What other threads add from here on waits for the next frame.
        if (!_writeQueue.empty())
            std::swap(_writeQueue, _readQueue);
    }
    while (!_readQueue.empty()) {
        const Action next = std::move(_readQueue.front());
        _readQueue.pop_front();
        Detail::RunDropping(next);
    }
    _heartBeat->Pump();
    AdvanceWaits();
}

void NovumThreadDispatcherScript::AdvanceWaits()
{
    const double now = MainLoop::Time();
    // Due actions are taken off the list before the first one runs, since an action may start or
    // stop waits and so change the list during the walk.
    std::vector<Action> due;
    for (auto wait = _waits.begin(); wait != _waits.end();) {
        if (wait->DueTime <= now) {
            due.push_back(std::move(wait->Action));
            wait = _waits.erase(wait);
        } else {
            ++wait;
        }
    }
    for (const Action& action : due)
        action();
    // Game time runs with real time between frames, so the first wait left is due that much later.
    double soonest = std::numeric_limits<double>::infinity();
    for (const Wait& wait : _waits)
        soonest = std::min(soonest, wait.DueTime);
    // Waits that the actions just started count too. With waits due at 12.0 and 15.0 and the time
    // at 11.5, the next frame is asked for in 0.5 s; one already overdue asks for 0.
    if (!_waits.empty())
        MainLoop::RequestFrameIn(TimeSpan::FromSeconds(std::max(0.0, soonest - MainLoop::Time())));
}

} // namespace Corvane::Core
