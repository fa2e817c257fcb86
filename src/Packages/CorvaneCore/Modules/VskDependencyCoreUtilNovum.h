#pragma once

#include "Packages/CorvaneCore/Dependency/Vsk.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"

namespace Corvane::Core {

/// The main thread's dispatcher and the engine's player preferences in place of the portable ones. It depends on the
/// portable registration and so runs after it, replacing its factories while the types keep their places.
class VskDependencyCoreUtilNovum : public Vsk::DependencyOn<VskDependencyCoreUtil>
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Core
