#pragma once

#include "Core/Utils/Clearable.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/Utils/StablePriorityQueue.h"
#include "Runtime/Subscriptions.h"

#include <deque>

namespace Quadrel::Core {

/// The queue through which services run their operations, one at a time.
class IEventExecutor : public IClearable
{
public:
    virtual void Enqueue(QueueableEventPtr queueableEvent) = 0;
};

/// Runs queued events first in, first out. Queuing starts nothing: `Seed` starts the head when idle, and from then on
/// each completion starts the next. Main thread only.
class EventExecutor : public IEventExecutor
{
public:
    /// Empties the queue and asks the running event to terminate; it stays the running one until it completes.
    void Clear() override;
    void Enqueue(QueueableEventPtr queueableEvent) override;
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
};

/// Runs queued events by priority, the lowest value first and equal values in arrival order, and tells when each
/// has completed and when none is left. Priorities compare as single-precision values. Main thread only.
class PriorityEventExecutor : public virtual Runtime::Object
{
public:
    void Enqueue(QueueableEventPtr queueableCommand, int priority, bool autoSeed);
    void Seed();
    /// Empties the queue, terminates the running event and leaves the executor idle.
    void ClearQueue();

    bool IsExecuting() const { return _currentCommand != nullptr; }
    bool IsQueueEmpty() const { return _queueableCommands.IsEmpty() && !_currentCommand; }

    Runtime::Event<> OnQueueEmpty;
    Runtime::Event<> OnCommandCompleted;

private:
    void Start();
    void DropCompletedHead();
    void OnCurrentCommandCompleted();

    StablePriorityQueue<QueueableEventPtr, float> _queueableCommands;
    QueueableEventPtr _currentCommand;
    /// The running command's completion.
    Runtime::Subscriptions _currentListeners;
};

} // namespace Quadrel::Core
