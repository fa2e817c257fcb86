/*
 * Decides when and on which thread an action runs. Timers and heartbeats come from the factories
 * passed in, and a timer's action leads back into the derived class's Invoke, so it obeys the same
 * rule as a direct call. The immediate kind runs it on the caller, the manual kind may hold it
 * until ProcessQueue, and the single-thread kind hands it to a worker pool. Invoke and
 * ProcessQueue do nothing once CheckNotDisposed fails.
 */
#include "Packages/CorvaneCore/Threading/Dispatchers.h"

namespace Corvane::Core {

FactoryDispatcher::FactoryDispatcher(std::shared_ptr<ITimerFactory> timerFactory,
                                     std::shared_ptr<IHeartBeatFactory> heartBeatFactory) :
    _timerFactory(std::move(timerFactory)), _heartBeatFactory(std::move(heartBeatFactory))
{}

std::shared_ptr<ITimer> FactoryDispatcher::StartTimer(TimeSpan delay, Action action)
{
    if (!CheckNotDisposed())
        return nullptr;
    // The dispatcher is looked up only when the timer fires; if Lock gives nothing by then, the
    // action is dropped.
    return _timerFactory->CreateTimerBase(delay, [self = Handle<FactoryDispatcher>(this), action = std::move(action)] {
        if (const auto dispatcher = self.Lock())
            dispatcher->Invoke(action);
    });
}

std::shared_ptr<IHeartBeat> FactoryDispatcher::GenerateHeartBeat()
{
    if (!CheckNotDisposed())
        return nullptr;
    return _heartBeatFactory->CreateTimerHeartBeat(Self(this), HeartBeatInterval);
}

void ImmediateThreadDispatcher::Invoke(Action action)
{
    if (CheckNotDisposed())
        Detail::RunDropping(action);
}

void ImmediateThreadDispatcher::OnDispose([[maybe_unused]] bool disposing)
{
    MarkDisposed();
}

// A default std::thread::id equals that of no running thread, so without an owner thread every
// accepted action is queued.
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
            // The lock covers only the removal. The action runs without it, because it may call
            // Invoke or HasQueuedActions, which take the same non-recursive mutex.
            const std::scoped_lock lock(_mutex);
            if (_queuedActions.empty())
                return;
            next = std::move(_queuedActions.front());
            _queuedActions.pop_front();
        }
        Detail::RunDropping(next);
    }
}

void ManualThreadDispatcher::OnDispose([[maybe_unused]] bool disposing)
{
    MarkDisposed();
}

SingleThreadDispatcher::SingleThreadDispatcher(int maxQueueSize, std::shared_ptr<ITimerFactory> timerFactory,
                                               std::shared_ptr<IHeartBeatFactory> heartBeatFactory) :
    FactoryDispatcher(std::move(timerFactory), std::move(heartBeatFactory)), _maxQueueSize(maxQueueSize)
{}

void SingleThreadDispatcher::Invoke(Action action)
{
    if (!CheckNotDisposed())
        return;
    if (_threadRunning.load() == std::this_thread::get_id()) {
        Detail::RunDropping(action);
        return;
    }
    {
        // An action gives its place back only after it has run, so the running one counts too:
        // with a limit of 2, one running and one waiting make a third be dropped.
        const std::scoped_lock lock(_queueSizeMutex);
        if (_queueSize >= _maxQueueSize)
            return;
        ++_queueSize;
    }
    Action run = [this, action = std::move(action)] {
        _threadRunning = std::this_thread::get_id();
        Detail::RunDropping(action);
        _threadRunning = std::thread::id();
        const std::scoped_lock lock(_queueSizeMutex);
        --_queueSize;
    };
    // A refused action never runs and so cannot lower the count itself; its place is given back
    // here.
    if (!_worker.TryPost(run)) {
        const std::scoped_lock lock(_queueSizeMutex);
        --_queueSize;
    }
}

void SingleThreadDispatcher::WaitToFinish()
{
    _worker.WaitUntilIdle();
}

void SingleThreadDispatcher::OnDispose(bool disposing)
{
    if (IsDisposed())
        return;
    // The wait comes before MarkDisposed, so that accepted actions can still use this dispatcher
    // while they finish.
    if (disposing)
        WaitToFinish();
    MarkDisposed();
}

} // namespace Corvane::Core
