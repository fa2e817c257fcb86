#pragma once

#include "Packages/CorvaneCore/Profiling/StorageProfiler.h"
#include "Packages/CorvaneCore/Profiling/StorageScopeManager.h"
#include "Packages/CorvaneCore/Profiling/TransferScope.h"

#include <iosfwd>
#include <string>

namespace Corvane::Core {

/// A named place in code whose file transfers count apart, while it lives. Does nothing while profiling is off.
class StorageScope final
{
public:
    explicit StorageScope(const std::string& name) :
        _scope(StorageScopeManager::Instance(), name, StorageProfiler::IsEnabled())
    {}

private:
    TransferScope _scope;
};

} // namespace Corvane::Core
