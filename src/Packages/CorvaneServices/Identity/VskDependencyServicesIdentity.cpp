#include "Packages/CorvaneServices/Identity/VskDependencyServicesIdentity.h"

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Identity/IdentityService.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"

namespace Corvane::Services {

void VskDependencyServicesIdentity::Init(Core::Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<ServiceEnvironment>(
        [](Core::Vsk::Initializer&) { return std::make_shared<ServiceEnvironment>(ServiceEnvironment::Production); });
    vskBuilder.SetFactory<IdentityServiceBase>([](Core::Vsk::Initializer& vsk) -> std::shared_ptr<IdentityServiceBase> {
        const auto environment = vsk.Get<ServiceEnvironment>();
        return New<IdentityService>(vsk.Get<ServiceClientBase>(),
                                    environment ? *environment : ServiceEnvironment::Production);
    });
}

} // namespace Corvane::Services
