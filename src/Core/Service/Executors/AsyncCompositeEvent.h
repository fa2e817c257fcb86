#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Subscriptions.h"

#include <vector>

namespace Quadrel::Core {

/// Starts all its children at once and completes, once, when every child has completed, whatever their outcomes.
/// Without children it completes at once. While they run, the children keep it alive, and their owners keep them:
/// nobody else need own it, and a child that its owners drop unfinished takes the composite with it instead of
/// keeping both for good.
class AsyncCompositeEvent final : public QueueableEvent<>
{
public:
    void Add(QueueableEventPtr command);
    void Execute() override;

    /// The children that have not been started yet.
    auto begin() const { return _commands.begin(); }
    auto end() const { return _commands.end(); }

private:
    void OnCommandCompleted();

    std::vector<QueueableEventPtr> _commands;
    std::size_t _startedCommands = 0;
    std::size_t _completedCommands = 0;
    /// The children's completions, until the last one.
    Runtime::Subscriptions _childListeners;
};

} // namespace Quadrel::Core
