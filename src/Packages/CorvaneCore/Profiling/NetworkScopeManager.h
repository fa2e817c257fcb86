#pragma once

#include "Packages/CorvaneCore/Profiling/TransferCollector.h"

#include <iosfwd>

namespace Corvane::Core {

/// The process-wide collector of the network profiler, made on first use.
struct NetworkScopeManager
{
    static TransferCollector& Instance();
};

} // namespace Corvane::Core
