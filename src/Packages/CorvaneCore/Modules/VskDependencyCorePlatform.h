#pragma once

#include "Packages/CorvaneCore/Dependency/Vsk.h"

namespace Corvane::Core {

/// The device facts, cached.
class VskDependencyCorePlatform : public Vsk::Dependency
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Core
