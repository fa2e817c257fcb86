#pragma once

#include "Packages/CorvaneCore/Dependency/Vsk.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreNet.h"
#include "Packages/CorvaneCore/Modules/VskDependencyCoreUtil.h"

namespace Corvane::Core {

/// The web client on the host's HTTP requests in place of the one that sends nothing. It depends on the portable
/// registration and so runs after it, replacing its factory while the type keeps its place.
class VskDependencyCoreNetNovum : public Vsk::DependencyOn<VskDependencyCoreUtil, VskDependencyCoreNet>
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Core
