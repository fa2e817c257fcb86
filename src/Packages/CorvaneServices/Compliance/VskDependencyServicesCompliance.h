#pragma once

#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"

namespace Corvane::Services {

/// Registers the compliance client and the PIN cache on the common service package.
class VskDependencyServicesCompliance : public Core::Vsk::DependencyOn<VskDependencyServicesCommon>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Services
