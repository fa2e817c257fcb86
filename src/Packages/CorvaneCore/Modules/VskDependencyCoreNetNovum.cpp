#include "Packages/CorvaneCore/Modules/VskDependencyCoreNetNovum.h"

#include "Packages/CorvaneCore/Net/NovumWebClient.h"

namespace Corvane::Core {

void VskDependencyCoreNetNovum::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<WebClientBase>([](Vsk::Initializer& vsk) {
        const NetSettings settings = *vsk.Get<NetSettings>();
        return New<NovumWebClient>(settings, vsk.Get<ThreadDispatcherBase>());
    });
}

} // namespace Corvane::Core
