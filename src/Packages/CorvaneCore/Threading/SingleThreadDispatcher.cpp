/*
 * Posts actions to a pool of one worker, which keeps them in order, and counts them against a
 * limit. `_queueSize` goes up on acceptance and down after the run, so the running action counts
 * too. A call from inside a running action bypasses queue and count and runs on the spot.
 */
#include "Packages/CorvaneCore/Threading/SingleThreadDispatcher.h"

namespace Corvane::Core {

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
    if (!_worker.TryPost(run)) {
        const std::scoped_lock lock(_queueSizeMutex);
        // A refused post gives its place back; otherwise the count would creep up to the limit and
        // block later actions.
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
    // The wait comes before the mark, so that accepted actions can still invoke others while the
    // queue drains.
    if (disposing)
        WaitToFinish();
    MarkDisposed();
}

} // namespace Corvane::Core
