#pragma once

#include "Core/Utils/Events/IEventExecutor.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Subscriptions.h"

#include <deque>

namespace Quadrel::Core {

/// Runs queued events first in, first out. Queuing starts nothing: `Seed` starts the head when idle, and from then on
/// each completion starts the next. Main thread only.
class EventExecutor : public IEventExecutor, public Runtime::IDisposable
{
public:
    /// Empties the queue and asks the running event to terminate; it stays the running one until it completes.
    void Clear() override;
    /// Drops the event, unheard of, once disposed.
    void Enqueue(QueueableEventPtr queueableEvent) override;
    /// Lets go of the running event and of the queue, telling them nothing: the events hold the services they work
    /// for, which hold this executor, so that whatever the context's end found under way would otherwise keep the
    /// whole context alive.
    void Dispose() override;
    /// Starts the head of the queue unless an event runs. Cheap when there is nothing to do.
    void Seed();

    bool IsIdle() const { return !_currentAction; }
    /// The event that runs now; null when idle.
    const QueueableEventPtr& Running() const { return _currentAction; }
    std::size_t Count() const { return _queueableEvents.size(); }

private:
    void Start(QueueableEventPtr queueableEvent);
    void OnCurrentActionCompleted();
    void OnCurrentActionCompletedWithMessage(const std::string& message);
    void MoveOn(bool withMessage);

    std::deque<QueueableEventPtr> _queueableEvents;
    QueueableEventPtr _currentAction;
    /// The running event's completion.
    Runtime::Subscriptions _currentListeners;
    bool _disposed = false;
};

} // namespace Quadrel::Core
