#pragma once

#include "Packages/CorvaneCore/Dependency/Vsk.h"

// The core library's registration classes. The engine variants depend on the portable ones and so run after them,
// replacing their factories while the types keep their places.

namespace Corvane::Core {

/// The portable dispatcher (one background thread, at most 1000 waiting), preferences in memory, the life cycle
/// under its three faces, and the dispatcher's heartbeat.
class VskDependencyCoreUtil : public Vsk::Dependency
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

/// Makes delays without a dispatcher of their own complete through the container's.
class VskDependencyCoreTasks : public Vsk::DependencyOn<VskDependencyCoreUtil>
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

/// The main thread's dispatcher and the engine's player preferences in place of the portable ones.
class VskDependencyCoreUtilNovum : public Vsk::DependencyOn<VskDependencyCoreUtil>
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

/// A web client that sends nothing, the default network settings, the network status over them, and TCP transports.
class VskDependencyCoreNet : public Vsk::DependencyOn<VskDependencyCoreTasks, VskDependencyCoreUtil>
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

/// The web client on the host's HTTP requests in place of the one that sends nothing.
class VskDependencyCoreNetNovum : public Vsk::DependencyOn<VskDependencyCoreUtil, VskDependencyCoreNet>
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

/// The device facts, cached.
class VskDependencyCorePlatform : public Vsk::Dependency
{
public:
    void Init(Vsk::Builder& vskBuilder) override;
};

} // namespace Corvane::Core
