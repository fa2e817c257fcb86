/*
 * Keeps two separate collectors as function-local statics, constructed with false for the network
 * and true for storage.
 */
#include "Packages/CorvaneCore/Profiling/Profilers.h"

namespace Corvane::Core {

TransferCollector& NetworkScopeManager::Instance()
{
    static TransferCollector collector(false);
    return collector;
}

TransferCollector& StorageScopeManager::Instance()
{
    static TransferCollector collector(true);
    return collector;
}

} // namespace Corvane::Core
