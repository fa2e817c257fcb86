#pragma once

#include "Packages/CorvaneCore/Dependency/Vsk.h"

namespace Corvane::Core {

/// The portable dispatcher (one background thread, at most 1000 waiting), preferences in memory, the life cycle
/// under its three faces, and the dispatcher's heartbeat.
class VskDependencyCoreUtil : public Vsk::Dependency
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Core
