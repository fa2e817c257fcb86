#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Subscriptions.h"

#include <vector>

namespace Quadrel::Core {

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
