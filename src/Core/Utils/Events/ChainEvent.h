#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Subscriptions.h"

#include <deque>

namespace Quadrel::Core {

/// Runs its children one after another, in the order they were added, as one event: it succeeds when all have
/// completed without failure and fails with the first child's error, dropping the children not yet run.
///
/// A stopped chain starts nothing more. When its running child then completes, or it is executed with no child
/// running, it reports a bare completion once, so that an executor waiting on it moves on.
class ChainEvent : public QueueableEvent<>
{
public:
    void Enqueue(QueueableEventPtr queueableCommand);

    void Execute() override;
    /// Stops the chain and asks the children not yet started to terminate; the running child is not told.
    void Terminate() override;
    void Cancel() override;

    bool IsRunning() const { return _isRunning; }
    /// The child that runs now; null between children and once the chain has ended.
    const QueueableEventPtr& RunningChild() const { return _currentEvent; }
    void SetIsRunning(bool isRunning) { _isRunning = isRunning; }

protected:
    /// Called once after the chain has reported success.
    virtual void OnChainCompleted() {}

private:
    void ExecuteNextCommand();
    void OnCommandCompleted();
    void OnCommandFailed(const ErrorPtr& error);
    void ReportStopped();

    QueueableEventPtr _currentEvent;
    std::deque<QueueableEventPtr> _queueableEvents;
    bool _terminated = false;
    bool _stopReported = false;
    bool _isRunning = false;
    /// Unlike `IsRunning`, not cleared by stopping the chain.
    bool _childRunning = false;
    /// The running child's completion.
    Runtime::Subscriptions _childCompletions;
    /// The children's failures, until one fails.
    Runtime::Subscriptions _childFailures;
};

} // namespace Quadrel::Core
