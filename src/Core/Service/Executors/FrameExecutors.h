#pragma once

#include "Core/Utils/Events/EventExecutor.h"
#include "Runtime/Subscriptions.h"

#include <vector>

namespace Quadrel::Core {

/// The application-wide executor: seeded once a frame, so an event queued while it is idle starts in the next frame's
/// update and never inside `Enqueue`.
class MonoEventExecutor final : public EventExecutor
{
public:
    MonoEventExecutor();

    /// Asks for the frame that starts it.
    void Enqueue(QueueableEventPtr queueableEvent) override;

private:
    Runtime::Subscriptions _frame;
};

/// An executor that starts an event inside `Enqueue` when it is idle; each rack, stack and pile owns one for its
/// tile moves.
class GameEventExecutor final : public EventExecutor
{
public:
    void Enqueue(QueueableEventPtr queueableEvent) override;
};

/// Starts all its children at once and completes, once, when every child has completed, whatever their outcomes.
/// Without children it completes at once. It keeps itself alive while it runs, since nobody else need own it.
class AsyncCompositeEvent final : public QueueableEvent<>
{
public:
    void Add(QueueableEventPtr command);
    void Execute() override;

    auto begin() const { return _commands.begin(); }
    auto end() const { return _commands.end(); }

private:
    void OnCommandCompleted();

    std::vector<QueueableEventPtr> _commands;
    std::size_t _completedCommands = 0;
    std::shared_ptr<AsyncCompositeEvent> _running;
    /// The children's completions, until the last one.
    Runtime::Subscriptions _childListeners;
};

} // namespace Quadrel::Core
