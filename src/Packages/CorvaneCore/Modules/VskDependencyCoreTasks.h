#pragma once

#include "Packages/CorvaneCore/Dependency/Vsk.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"

namespace Corvane::Core {

/// Makes delays without a dispatcher of their own complete through the container's.
class VskDependencyCoreTasks : public Vsk::DependencyOn<VskDependencyCoreUtil>
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Core
