/*
 * Starts, cancels and restarts are posted through the script's `Invoke`, so that the wait list
 * changes on the main thread. The posted lambdas hold the script's handle and the shared id
 * instead of the timer, which may be gone when they run. Once the script is gone or destroyed, the
 * calls do nothing.
 */
#include "Packages/CorvaneCore/Threading/NovumTimer.h"

#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

namespace Corvane::Core {

NovumTimer::NovumTimer(TimeSpan delay, Action action, const std::shared_ptr<NovumThreadDispatcherScript>& script) :
    _script(script), _action(std::move(action))
{
    Start(delay);
}

void NovumTimer::Start(TimeSpan delay)
{
    const auto script = _script.Lock();
    if (!script || script->IsDestroyed())
        return;
    script->Invoke([weakScript = _script, wait = _wait, delay, action = _action] {
        if (const auto running = weakScript.Lock())
            *wait = running->StartWait(delay, action);
    });
}

void NovumTimer::Cancel()
{
    const auto script = _script.Lock();
    if (!script || script->IsDestroyed())
        return;
    script->Invoke([weakScript = _script, wait = _wait] {
        // Taking the id leaves 0 behind, and 0 matches no wait, so a second cancel removes
        // nothing.
        if (const auto running = weakScript.Lock())
            running->StopWait(wait->exchange(0));
    });
}

void NovumTimer::RestartWithTime(TimeSpan newTime)
{
    // Posted from one thread, the two keep their order: the old wait is removed before the new id
    // overwrites it.
    Cancel();
    Start(newTime);
}

} // namespace Corvane::Core
