#include "Packages/CorvaneCore/Profiling/Profilers.h"

namespace Corvane::Core::Detail {

TransferCollector& NetworkCollector()
{
    static TransferCollector collector(false);
    return collector;
}

TransferCollector& StorageCollector()
{
    static TransferCollector collector(true);
    return collector;
}

} // namespace Corvane::Core::Detail
