#pragma once

#include "Packages/CorvaneCore/Dependency/Vsk.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreNet.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCorePlatform.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"
#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"
#include "Packages/CorvaneTrack/VskDependencyServicesTrack.h"

namespace Corvane::Payments::IAP {

/// Registers the purchase library: the default catalogue source, the default purchase-server client, the cached
/// catalogue file and the purchaser, on the container's web client, service client, track service, preferences and
/// dispatcher. The host registers a built `InAppPurchaseSettings` first.
class VskDependencyPaymentsIapNovum
    : public Core::Vsk::DependencyOn<Core::VskDependencyCoreNet, Core::VskDependencyCorePlatform,
                                     Core::VskDependencyCoreUtil, Services::VskDependencyServicesCommon,
                                     Services::Track::VskDependencyServicesTrack>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Payments::IAP
