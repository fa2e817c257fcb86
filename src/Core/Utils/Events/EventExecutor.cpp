/*
 * Runs queued events one at a time, with _currentAction marking the executor as busy. Enqueue only
 * stores an event; Seed starts the first, and each completion then starts the next through MoveOn.
 * Once the queue has drained, a newly added event waits for another Seed.
 */
#include "Core/Utils/Events/EventExecutor.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Events/ExecuteReleasingOnThrow.h"

namespace Quadrel::Core {

void EventExecutor::Enqueue(QueueableEventPtr queueableEvent)
{
    if (_disposed) {
        Logger::Info("[EventExecutor]::Enqueue: {0} dropped, the executor is disposed", queueableEvent->ToString());
        return;
    }
    _queueableEvents.push_back(std::move(queueableEvent));
    Logger::Info("[EventExecutor]::Enqueue: {0}, Counts: {1}", _queueableEvents.back()->ToString(),
                 _queueableEvents.size());
}

void EventExecutor::Seed()
{
    if (_currentAction || _queueableEvents.empty())
        return;
    auto head = std::move(_queueableEvents.front());
    _queueableEvents.pop_front();
    Start(std::move(head));
}

void EventExecutor::Start(QueueableEventPtr queueableEvent)
{
    // Set and subscribed before executing, because an event may complete inside its own Execute
    // and MoveOn ignores a completion when nothing is current.
    _currentAction = queueableEvent;
    _currentListeners.Add(queueableEvent->OnCompleted, this, &EventExecutor::OnCurrentActionCompleted);
    _currentListeners.Add(queueableEvent->OnCompletedWithMessage, this,
                          &EventExecutor::OnCurrentActionCompletedWithMessage);
    ExecuteReleasingOnThrow(queueableEvent, [this](const QueueableEventPtr& event) {
        // The event may have completed and let the next one start before it threw; that newer
        // event must keep its listeners.
        if (_currentAction != event)
            return;
        _currentListeners.Clear();
        _currentAction.reset();
    });
}

void EventExecutor::OnCurrentActionCompleted()
{
    MoveOn(false);
}

void EventExecutor::OnCurrentActionCompletedWithMessage(const std::string&)
{
    MoveOn(true);
}

void EventExecutor::MoveOn(bool withMessage)
{
    // Emptying the member first makes a repeated completion return early, and the local keeps the
    // event alive for logging.
    const auto finished = std::move(_currentAction);
    if (!finished)
        return;
    _currentListeners.Clear();
    if (_queueableEvents.empty()) {
        Logger::Info(withMessage ? "[EventExecutor]::OnCurrentActionCompleted: Ended {0}"
                                 : "[EventExecutor]::OnCurrentActionCompleted: Ended: {0}",
                     finished->ToString());
        return;
    }
    Logger::Info("[EventExecutor]::OnCurrentActionCompleted: Current: {0}, next: {1}, Count: {2}", finished->ToString(),
                 _queueableEvents.front()->ToString(), _queueableEvents.size());
    auto head = std::move(_queueableEvents.front());
    _queueableEvents.pop_front();
    Start(std::move(head));
}

void EventExecutor::Dispose()
{
    // The running event is forgotten, not terminated; its later completion is no longer heard.
    _disposed = true;
    _queueableEvents.clear();
    _currentListeners.Clear();
    _currentAction.reset();
}

void EventExecutor::Clear()
{
    // Emptied before terminating, so a completion raised by Terminate finds nothing to start.
    _queueableEvents.clear();
    if (const auto running = _currentAction)
        running->Terminate();
}

} // namespace Quadrel::Core
