/*
 * Registers the factories that build the compliance service and the PIN cache from other
 * components. The cache asks for ComplianceServiceBase and not for the concrete class, so
 * replacing the first factory also changes the service that the cache uses.
 */
#include "Packages/CorvaneServices/Compliance/VskDependencyServicesCompliance.h"

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCache.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCacheBase.h"
#include "Packages/CorvaneServices/Compliance/ComplianceService.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceBase.h"

#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Util/Option.h"

#include "Platform/Host/Services.h"

namespace Corvane::Services {

void VskDependencyServicesCompliance::Init(Core::Vsk::Builder& vskBuilder)
{
    vskBuilder.SetFactory<ComplianceServiceBase>(
        [](Core::Vsk::Initializer& vsk) -> std::shared_ptr<ComplianceServiceBase> {
            return New<ComplianceService>(vsk.Get<ServiceClientBase>());
        });
    vskBuilder.SetFactory<CompliancePinCacheBase>(
        [](Core::Vsk::Initializer& vsk) -> std::shared_ptr<CompliancePinCacheBase> {
            // The protected store is looked up on the platform, not in the initializer, so
            // registering one with the builder has no effect on the cache.
            return New<CompliancePinCache>(vsk.Get<Core::PreferencesBase>(), vsk.Get<ComplianceServiceBase>(),
                                           vsk.Get<ServiceClientBase>(), Platform::Find<Platform::ProtectedStore>());
        });
}

} // namespace Corvane::Services
