/*
 * Builds the network collector as a function-local static, which C++ initializes once even when
 * threads race.
 */
#include "Packages/CorvaneCore/Profiling/NetworkScopeManager.h"

#include "Packages/CorvaneCore/Profiling/TransferCollector.h"

namespace Corvane::Core {

TransferCollector& NetworkScopeManager::Instance()
{
    static TransferCollector collector(false);
    return collector;
}

} // namespace Corvane::Core
