#include "Packages/CorvaneCore/Modules/VskDependencyCoreTasks.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"

namespace Corvane::Core {

void VskDependencyCoreTasks::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.AddDecorator<ThreadDispatcherBase>(
        [](Vsk::Initializer& vsk, std::shared_ptr<ThreadDispatcherBase> dispatcher) {
            // Asked afresh on every delay, so that the delays follow the container for as long as it lives.
            TaskUtil::SetThreadDispatcherFactory(
                [container = vsk.weak_from_this()]() -> std::shared_ptr<ThreadDispatcherBase> {
                    const auto initializer = container.lock();
                    try {
                        return initializer ? initializer->Get<ThreadDispatcherBase>() : nullptr;
                    } catch (const InvalidOperationException&) {
                        return nullptr;
                    }
                });
            return dispatcher;
        });
}

} // namespace Corvane::Core
