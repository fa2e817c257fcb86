#pragma once

#include "Packages/CorvaneCore/Profiling/NetworkProfiler.h"
#include "Packages/CorvaneCore/Profiling/NetworkScopeManager.h"
#include "Packages/CorvaneCore/Profiling/TransferScope.h"

#include <iosfwd>
#include <string>

namespace Corvane::Core {

/// A named place in code whose network transfers count apart, while it lives. Does nothing while profiling is off.
class NetworkScope final
{
public:
    explicit NetworkScope(const std::string& name) :
        _scope(NetworkScopeManager::Instance(), name, NetworkProfiler::IsEnabled())
    {}

private:
    TransferScope _scope;
};

} // namespace Corvane::Core
