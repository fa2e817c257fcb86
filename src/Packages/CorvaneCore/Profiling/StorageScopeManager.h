#pragma once

#include "Packages/CorvaneCore/Profiling/TransferCollector.h"

#include <iosfwd>

namespace Corvane::Core {

/// The process-wide collector of the storage profiler, made on first use.
struct StorageScopeManager
{
    static TransferCollector& Instance();
};

} // namespace Corvane::Core
