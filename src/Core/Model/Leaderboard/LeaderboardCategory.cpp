/*
 * Stamps the time before raising the event, so listeners already read the new one.
 */
#include "Core/Model/Leaderboard/LeaderboardCategory.h"

namespace Quadrel::Core {

void LeaderboardCategory::UpdateRefreshTime()
{
    _lastUpdatedTime = DateTime::Now();
    OnPlayersUpdated.Raise(_type);
}

} // namespace Quadrel::Core
