#pragma once

#include "Packages/CorvaneCore/Dependency/Vsk.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreTasks.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"

namespace Corvane::Core {

/// A web client that sends nothing, the default network settings, the network status over them, and TCP transports.
class VskDependencyCoreNet : public Vsk::DependencyOn<VskDependencyCoreTasks, VskDependencyCoreUtil>
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Core
