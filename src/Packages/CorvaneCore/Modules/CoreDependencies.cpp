#include "Packages/CorvaneCore/Modules/CoreDependencies.h"

#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"
#include "Packages/CorvaneCore/Lifecycle/ApplicationLifecycle.h"
#include "Packages/CorvaneCore/Net/NetStatus.h"
#include "Packages/CorvaneCore/Net/NovumWebRequest.h"
#include "Packages/CorvaneCore/Net/WebClientNoOp.h"
#include "Packages/CorvaneCore/Storage/Preferences.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Packages/CorvaneCore/Threading/Dispatchers.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvaneCore/Transport/TcpTransport.h"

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
    vskBuilder.SetFactory<PreferencesBase>([](Vsk::Initializer&) { return New<NovumPreferences>(); });
}

void VskDependencyCoreNet::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<WebClientBase>([](Vsk::Initializer&) { return New<WebClientNoOp>(); });
    vskBuilder.SetFactory<NetSettings>(
        [](Vsk::Initializer&) { return std::make_shared<NetSettings>(NetSettings::Builder().Build()); });
    vskBuilder.SetFactory<NetStatusBase>([](Vsk::Initializer& vsk) {
        auto webClient = vsk.Get<WebClientBase>();
        auto threadDispatcher = vsk.Get<ThreadDispatcherBase>();
        return New<NetStatus>(std::move(webClient), std::move(threadDispatcher), *vsk.Get<NetSettings>());
    });
    vskBuilder.SetFactory<TransportFactoryBase>([](Vsk::Initializer&) { return New<TcpTransportFactory>(); });
}

void VskDependencyCoreNetNovum::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<WebClientBase>([](Vsk::Initializer& vsk) {
        const NetSettings settings = *vsk.Get<NetSettings>();
        return New<NovumWebClient>(settings, vsk.Get<ThreadDispatcherBase>());
    });
}

void VskDependencyCorePlatform::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<DeviceInfoBase>([](Vsk::Initializer&) { return DeviceInfoBuilder().BuildCaching(); });
}

} // namespace Corvane::Core
