/*
 * Holds actions in a mutex-guarded queue until the owner drains it, while calls from the chosen
 * thread skip the queue. Other threads may add at the back through `Invoke` while `ProcessQueue`
 * takes from the front. Disposal only sets a flag, which both check on entry.
 */
#include "Packages/CorvaneCore/Threading/ManualThreadDispatcher.h"

namespace Corvane::Core {

// A default `std::thread::id` matches no running thread, so without an owner thread every action
// is queued.
ManualThreadDispatcher::ManualThreadDispatcher(bool invokeOnThisThread, std::shared_ptr<ITimerFactory> timerFactory,
                                               std::shared_ptr<IHeartBeatFactory> heartBeatFactory) :
    FactoryDispatcher(std::move(timerFactory), std::move(heartBeatFactory)),
    _thread(invokeOnThisThread ? std::this_thread::get_id() : std::thread::id())
{}

void ManualThreadDispatcher::Invoke(Action action)
{
    if (!CheckNotDisposed())
        return;
    if (_thread == std::this_thread::get_id()) {
        Detail::RunDropping(action);
        return;
    }
    const std::scoped_lock lock(_mutex);
    _queuedActions.push_back(std::move(action));
}

bool ManualThreadDispatcher::HasQueuedActions() const
{
    const std::scoped_lock lock(_mutex);
    return !_queuedActions.empty();
}

void ManualThreadDispatcher::ProcessQueue()
{
    if (!CheckNotDisposed())
        return;
    while (true) {
        Action next;
        {
            const std::scoped_lock lock(_mutex);
            if (_queuedActions.empty())
                return;
            next = std::move(_queuedActions.front());
            _queuedActions.pop_front();
        }
        // The lock is released by now, so the action may itself call `Invoke` or
        // `HasQueuedActions` without deadlock.
        Detail::RunDropping(next);
    }
}

void ManualThreadDispatcher::OnDispose([[maybe_unused]] bool disposing)
{
    MarkDisposed();
}

} // namespace Corvane::Core
