/*
 * Queues actions under one mutex and runs them on threads that are started on demand. One
 * condition variable serves both the workers waiting for actions and the callers waiting for
 * idleness, hence notify_all.
 */
#include "Runtime/WorkerPool.h"

#include "Runtime/Exception.h"

#include <algorithm>

namespace Runtime {

bool WorkerPool::TryPost(Action& action)
{
    const std::scoped_lock lock(_mutex);
    if (_stopped)
        return false;
    _queue.push_back(std::move(action));
    // `_unfinished` counts queued and running actions, so a thread is added only while there are
    // more of them than threads.
    if (std::ssize(_threads) < std::min(++_unfinished, _maxThreads))
        _threads.emplace_back(&WorkerPool::Work, this);
    _changed.notify_all();
    return true;
}

void WorkerPool::WaitUntilIdle()
{
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
}

void WorkerPool::Stop()
{
    WaitUntilIdle();
    {
        const std::scoped_lock lock(_mutex);
        _stopped = true;
        _changed.notify_all();
    }
    // Joined without the lock, which workers need in order to leave.
    for (std::thread& thread : std::exchange(_threads, {}))
        thread.join();
}

void WorkerPool::Work()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopped || !_queue.empty(); });
        // Empty here means stopped; queued actions still run first.
        if (_queue.empty())
            return;
        Action action = std::exchange(_queue.front(), nullptr);
        _queue.pop_front();
        lock.unlock();
        Guarded(std::exchange(action, nullptr));
        lock.lock();
        --_unfinished;
        _changed.notify_all();
    }
}

} // namespace Runtime
