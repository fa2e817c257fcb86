#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/Utils/StablePriorityQueue.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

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
