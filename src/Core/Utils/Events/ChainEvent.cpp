/*
 * Advances by callbacks, not by a loop: ExecuteNextCommand starts one child and that child's
 * completion starts the next, so children that finish at once nest on the call stack. While
 * _isRunning blocks a second start, _childRunning records that a started child has yet to report.
 */
#include "Core/Utils/Events/ChainEvent.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

void ChainEvent::Enqueue(QueueableEventPtr queueableCommand)
{
    _queueableEvents.push_back(std::move(queueableCommand));
}

void ChainEvent::Execute()
{
    if (_terminated && !_childRunning) {
        ReportStopped();
        return;
    }
    ExecuteNextCommand();
}

void ChainEvent::ExecuteNextCommand()
{
    if (_terminated || _isRunning)
        return;
    // Also reached when nothing was ever added: an empty chain succeeds at once.
    if (_queueableEvents.empty()) {
        OnEventSucceeded();
        OnChainCompleted();
        return;
    }
    _currentEvent = std::move(_queueableEvents.front());
    _queueableEvents.pop_front();
    Logger::Info("[{0}]::[ExecuteNextCommand]:: {1}", TypeName(), _currentEvent->ToString());
    _childCompletions.Add(_currentEvent->OnCompleted, this, &ChainEvent::OnCommandCompleted);
    _childFailures.Add(_currentEvent->OnFailed, this, &ChainEvent::OnCommandFailed);
    _isRunning = true;
    _childRunning = true;
    // Held here as well: a child that reports from inside `Execute` may let the chain move `_currentEvent` on.
    const auto running = _currentEvent;
    running->Execute();
}

void ChainEvent::OnCommandCompleted()
{
    // Keeps the chain alive until the handler returns, since reporting the end may release its
    // last outside owner.
    const auto self = weak_from_this().lock();
    _childCompletions.Clear();
    const bool stopped = _terminated;
    _isRunning = false;
    _childRunning = false;
    if (stopped)
        ReportStopped();
    else
        ExecuteNextCommand();
}

void ChainEvent::OnCommandFailed(const ErrorPtr& error)
{
    const auto self = weak_from_this().lock();
    _childCompletions.Clear();
    _childFailures.Clear();
    _queueableEvents.clear();
    _isRunning = false;
    _childRunning = false;
    OnEventFailed(error);
}

void ChainEvent::ReportStopped()
{
    // The flag is set before reporting, so a listener that executes the chain again causes no
    // second report.
    if (std::exchange(_stopReported, true))
        return;
    OnEventCompleted();
}

void ChainEvent::Terminate()
{
    _terminated = true;
    // _childRunning stays set, so Execute does not report the stop while a child is still working.
    _isRunning = false;
    for (const auto& waiting : _queueableEvents)
        waiting->Terminate();
}

void ChainEvent::Cancel()
{
    _terminated = true;
    _isRunning = false;
    for (const auto& waiting : _queueableEvents)
        waiting->Cancel();
}

} // namespace Quadrel::Core
