#pragma once

#include "Packages/CorvaneServices/Common/VskDependencyServicesCommon.h"

namespace Corvane::Services {

/// Registers the messaging client on the common service package.
class VskDependencyServicesMessaging
    : public Core::Vsk::DependencyOn<Core::VskDependencyCorePlatform, VskDependencyServicesCommon>
{
public:
    void Init(Core::Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Services
