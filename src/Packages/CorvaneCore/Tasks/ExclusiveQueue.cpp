/*
 * Keeps the running action at the front of the queue until `Finish` removes it and starts its
 * successor.
 */
#include "Packages/CorvaneCore/Tasks/ExclusiveQueue.h"

namespace Corvane::Core {

void ExclusiveQueue::Enqueue(Action start)
{
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(start);
        // More than one entry means another action is still running; its `Finish` will reach this
        // one.
        if (_queue.size() > 1)
            return;
    }
    start();
}

bool ExclusiveQueue::Finish()
{
    Action next;
    {
        const std::scoped_lock lock(_mutex);
        if (!_queue.empty())
            _queue.pop_front();
        if (_queue.empty())
            return true;
        next = _queue.front();
    }
    next();
    return false;
}

bool ExclusiveQueue::IsEmpty()
{
    const std::scoped_lock lock(_mutex);
    return _queue.empty();
}

} // namespace Corvane::Core
