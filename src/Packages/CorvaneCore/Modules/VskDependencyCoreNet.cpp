#include "Packages/CorvaneCore/Modules/VskDependencyCoreNet.h"

#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Net/NetStatus.h"
#include "Packages/CorvaneCore/Net/NetStatusBase.h"
#include "Packages/CorvaneCore/Net/WebClientNoOp.h"
#include "Packages/CorvaneCore/Transport/TcpTransportFactory.h"
#include "Packages/CorvaneCore/Transport/TransportFactoryBase.h"

namespace Corvane::Core {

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

} // namespace Corvane::Core
