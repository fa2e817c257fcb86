#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Lifecycle/ApplicationLifecycle.h"
#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleConsumer.h"
#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleProducer.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneCore/Threading/SingleThreadDispatcher.h"

namespace Corvane::Core {

void VskDependencyCoreUtil::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<ThreadDispatcherBase>(
        [](Vsk::Initializer&) { return New<SingleThreadDispatcher>(SingleThreadDispatcher::DefaultMaxQueueSize); });
    vskBuilder.SetFactory<PreferencesBase>([](Vsk::Initializer&) { return New<InMemoryPreferences>(); });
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

} // namespace Corvane::Core
