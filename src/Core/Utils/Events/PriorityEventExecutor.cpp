/*
 * Keeps at most one command current: `Start` takes the head off the queue and listens for its
 * completion, which either starts the next command or leaves the executor idle and raises
 * `OnQueueEmpty`. While `_currentCommand` is set, `Seed` starts nothing. Commands found already
 * completed at the head are dropped without being run.
 */
#include "Core/Utils/Events/PriorityEventExecutor.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Events/ExecuteReleasingOnThrow.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Core/Utils/StablePriorityQueue.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

namespace {

constexpr std::string_view PriorityExecutorName = "PriorityEventExecutor";

} // namespace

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
    // A command may complete inside `Execute`, which replaces or resets `_currentCommand`; this
    // copy keeps it alive until the call returns.
    const auto running = _currentCommand;
    _currentListeners.Add(running->OnCompleted, this, &PriorityEventExecutor::OnCurrentCommandCompleted);
    Logger::Info("[{0}] executed {1}. Remaining command count is {2}", PriorityExecutorName, running->FullTypeName(),
                 _queueableCommands.Count());
    ExecuteReleasingOnThrow(running, [this](const QueueableEventPtr& event) {
        // If the command completed before it threw, the next one may already be running and must
        // keep its place and its listener.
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
    // Keeps the executor alive should a listener below release its last owner.
    const auto self = weak_from_this().lock();
    Logger::Info("[{0}] completed {1}. Remaining command count is {2}", PriorityExecutorName, finished->FullTypeName(),
                 _queueableCommands.Count());
    // `_currentCommand` is still set here, so a listener that enqueues with seeding only adds to
    // the queue.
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
    // Emptied before `Terminate`, so that a command completing inside it finds no successor to
    // start.
    _queueableCommands = {};
    if (const auto running = _currentCommand) {
        running->Terminate();
        // Still set means it has not completed: its later completion goes unheard, and
        // `OnQueueEmpty` is not raised.
        if (_currentCommand)
            _currentListeners.Clear();
    }
    _currentCommand.reset();
}

} // namespace Quadrel::Core
