#pragma once

#include "Runtime/Object.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace Runtime {

/// Runs actions on background threads, which it starts as they are needed. With one thread it is a serial queue.
class WorkerPool
{
public:
    explicit WorkerPool(int maxThreads) : _maxThreads(maxThreads) {}
    ~WorkerPool() { Stop(); }

    /// Takes `action`, unless the pool has stopped.
    bool TryPost(Action& action);
    void WaitUntilIdle();
    /// Finishes what is queued and takes no more. Not to be called by a worker.
    void Stop();

private:
    void Work();

    const int _maxThreads;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Action> _queue;
    std::vector<std::thread> _threads;
    int _unfinished = 0;
    bool _stopped = false;
};

} // namespace Runtime
