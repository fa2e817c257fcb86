#include "Core/Service/Executors/AsyncCompositeEvent.h"

#include "Runtime/Subscriptions.h"

#include <vector>

namespace Quadrel::Core {

void AsyncCompositeEvent::Add(QueueableEventPtr command)
{
    _commands.push_back(std::move(command));
}

void AsyncCompositeEvent::Execute()
{
    if (_commands.empty()) {
        OnEventCompleted();
        return;
    }
    _running = Self(this);
    // A child may complete inside its own `Execute`, and the last one then completes this composite at once.
    const std::vector<QueueableEventPtr> commands = _commands;
    for (const QueueableEventPtr& command : commands) {
        _childListeners.Add(command->OnCompleted, this, &AsyncCompositeEvent::OnCommandCompleted);
        command->Execute();
    }
}

void AsyncCompositeEvent::OnCommandCompleted()
{
    if (++_completedCommands != _commands.size())
        return;
    _childListeners.Clear();
    const auto keep = std::exchange(_running, nullptr);
    OnEventCompleted();
}

} // namespace Quadrel::Core
