#include "Core/Utils/Events/EventExecutor.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

namespace {

constexpr std::string_view PriorityExecutorName = "PriorityEventExecutor";

/// Runs `Execute`; when it throws and the event is still the running one, frees the executor before passing the
/// exception on, so that one broken event does not block every later one.
template <class Release> void ExecuteReleasingOnThrow(const QueueableEventPtr& event, Release release)
{
    try {
        event->Execute();
    } catch (...) {
        release(event);
        throw;
    }
}

} // namespace

void EventExecutor::Enqueue(QueueableEventPtr queueableEvent)
{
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
    _currentAction = queueableEvent;
    _currentListeners.Add(queueableEvent->OnCompleted, this, &EventExecutor::OnCurrentActionCompleted);
    _currentListeners.Add(queueableEvent->OnCompletedWithMessage, this,
                          &EventExecutor::OnCurrentActionCompletedWithMessage);
    ExecuteReleasingOnThrow(queueableEvent, [this](const QueueableEventPtr& event) {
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

void EventExecutor::Clear()
{
    _queueableEvents.clear();
    if (const auto running = _currentAction)
        running->Terminate();
}

void PriorityEventExecutor::Enqueue(QueueableEventPtr queueableCommand, int priority, bool autoSeed)
{
    const auto name = queueableCommand->FullTypeName();
    _queueableCommands.Enqueue(std::move(queueableCommand), static_cast<float>(priority));
    Logger::Info("[{0}] command queued {1}. Current command count is {2}", PriorityExecutorName, name,
                 _queueableCommands.Count());
    if (autoSeed)
        Seed();
}

void PriorityEventExecutor::DropCompletedHead()
{
    while (!_queueableCommands.IsEmpty() && (*_queueableCommands.Peek())->IsCompleted())
        _queueableCommands.TryDequeue();
}

void PriorityEventExecutor::Seed()
{
    DropCompletedHead();
    if (_currentCommand || _queueableCommands.IsEmpty())
        return;
    Start();
}

void PriorityEventExecutor::Start()
{
    _currentCommand = *_queueableCommands.TryDequeue();
    const auto running = _currentCommand;
    _currentListeners.Add(running->OnCompleted, this, &PriorityEventExecutor::OnCurrentCommandCompleted);
    Logger::Info("[{0}] executed {1}. Remaining command count is {2}", PriorityExecutorName, running->FullTypeName(),
                 _queueableCommands.Count());
    ExecuteReleasingOnThrow(running, [this](const QueueableEventPtr& event) {
        if (_currentCommand != event)
            return;
        _currentListeners.Clear();
        _currentCommand.reset();
    });
}

void PriorityEventExecutor::OnCurrentCommandCompleted()
{
    const auto finished = _currentCommand;
    if (!finished)
        return;
    const auto self = weak_from_this().lock();
    Logger::Info("[{0}] completed {1}. Remaining command count is {2}", PriorityExecutorName, finished->FullTypeName(),
                 _queueableCommands.Count());
    OnCommandCompleted.Raise();
    _currentListeners.Clear();
    DropCompletedHead();
    if (!_queueableCommands.IsEmpty()) {
        Logger::Info("[{0}] completed {1}. Remaining command count is {2} executing next one.", PriorityExecutorName,
                     finished->FullTypeName(), _queueableCommands.Count());
        Start();
        return;
    }
    _currentCommand.reset();
    Logger::Info("[{0}] completed all. Remaining command count is {1}", PriorityExecutorName,
                 _queueableCommands.Count());
    OnQueueEmpty.Raise();
}

void PriorityEventExecutor::ClearQueue()
{
    Logger::Info("[PriorityEventExecutor] clearing queue.");
    _queueableCommands = {};
    if (const auto running = _currentCommand) {
        running->Terminate();
        if (_currentCommand)
            _currentListeners.Clear();
    }
    _currentCommand.reset();
}

} // namespace Quadrel::Core
