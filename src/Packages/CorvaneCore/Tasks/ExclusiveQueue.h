#pragma once

#include "Runtime/Object.h"

#include <deque>
#include <mutex>

namespace Corvane::Core {

/// A queue of start actions that run one at a time. Guarded by a mutex, so that any thread may add to it; an action
/// starts outside the lock.
class ExclusiveQueue
{
public:
    /// Appends `start`, and runs it at once when nothing else is queued. The running action calls `Finish`.
    void Enqueue(Action start);
    /// Takes the running action out and starts the next one. True when the queue is now empty.
    bool Finish();
    bool IsEmpty();

private:
    std::mutex _mutex;
    std::deque<Action> _queue;
};

} // namespace Corvane::Core
