/*
 * Builds the storage collector with its storage flag set, which selects the file wording and the
 * storage scope slot.
 */
#include "Packages/CorvaneCore/Profiling/StorageScopeManager.h"

#include "Packages/CorvaneCore/Profiling/TransferCollector.h"

namespace Corvane::Core {

TransferCollector& StorageScopeManager::Instance()
{
    static TransferCollector collector(true);
    return collector;
}

} // namespace Corvane::Core
