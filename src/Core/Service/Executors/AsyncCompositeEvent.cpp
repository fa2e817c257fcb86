#include "Core/Service/Executors/AsyncCompositeEvent.h"

#include "Runtime/Subscriptions.h"

#include <utility>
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
    // Each child's completion list holds the composite; the composite holds no child, so that nothing holds itself.
    // A child may complete inside its own `Execute`, and the last one then completes this composite at once.
    const auto self = Self(this);
    const std::vector<QueueableEventPtr> commands = std::exchange(_commands, {});
    _startedCommands = commands.size();
    for (const QueueableEventPtr& command : commands) {
        _childListeners.Add(command->OnCompleted, [self] { self->OnCommandCompleted(); });
        command->Execute();
    }
}

void AsyncCompositeEvent::OnCommandCompleted()
{
    if (++_completedCommands != _startedCommands)
        return;
    const auto keep = Self(this);
    _childListeners.Clear();
    OnEventCompleted();
}

} // namespace Quadrel::Core
