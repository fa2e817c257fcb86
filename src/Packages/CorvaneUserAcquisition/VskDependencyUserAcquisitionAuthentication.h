#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowSettings.h"
#include "Packages/CorvaneAuthentication/VskDependencyAuthentication.h"
#include "Packages/CorvaneUserAcquisition/VskDependencyMetricsUserAcquisitionNovum.h"

namespace Corvane::Metrics::UserAcquisition {

/// Registers the account sign-in package with the second version's flow contract wrapped by the bridge above.
class VskDependencyUserAcquisitionAuthentication
    : public Core::Vsk::DependencyOn<Authentication::VskDependencyAuthentication,
                                     VskDependencyMetricsUserAcquisitionNovum>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Metrics::UserAcquisition
