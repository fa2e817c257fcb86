/*
 * Age alone makes the lists stale, from exactly 30 seconds on, even in an unexpired week.
 */
#include "Core/Model/Leaderboard/Top25Model.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

bool Top25Model::IsUpdateRequired() const
{
    return DateTime::Now() - LastUpdateTime() >= RefreshInterval || HasExpired();
}

} // namespace Quadrel::Core
