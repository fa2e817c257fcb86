#include "Packages/CorvaneCore/Modules/CoreDependencies.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"
#include "Packages/CorvaneCore/Lifecycle/ApplicationLifecycle.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Packages/CorvaneCore/Threading/Dispatchers.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"

namespace Corvane::Core {

void VskDependencyCoreUtil::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<ThreadDispatcherBase>(
        [](Vsk::Initializer&) { return New<SingleThreadDispatcher>(SingleThreadDispatcher::DefaultMaxQueueSize); });
    vskBuilder.SetFactory<ApplicationLifecycle>([](Vsk::Initializer&) { return New<ApplicationLifecycle>(); });
    vskBuilder.SetFactory<IApplicationLifecycleProducer>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<IApplicationLifecycleProducer> {
            return vsk.Get<ApplicationLifecycle>();
        });
    vskBuilder.SetFactory<IApplicationLifecycleConsumer>(
        [](Vsk::Initializer& vsk) -> std::shared_ptr<IApplicationLifecycleConsumer> {
            return vsk.Get<ApplicationLifecycle>();
        });
    vskBuilder.SetFactory<IHeartBeat>(
        [](Vsk::Initializer& vsk) { return vsk.Get<ThreadDispatcherBase>()->GenerateHeartBeat(); });
}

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

void VskDependencyCoreUtilNovum::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<ThreadDispatcherBase>([](Vsk::Initializer&) { return New<NovumThreadDispatcher>(); });
}

void VskDependencyCorePlatform::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<DeviceInfoBase>([](Vsk::Initializer&) { return DeviceInfoBuilder().BuildCaching(); });
}

} // namespace Corvane::Core
