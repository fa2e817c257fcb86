#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Runtime/Task.h"

namespace Quadrel::Core {

/// The chip leaderboards of the menu, fetched from the game server when the cached list is stale.
class ILeaderboardService : public virtual Object
{
public:
    /// The players of one section; the task ends when the list is fresh, which may take a server answer.
    virtual Task<std::vector<LeaderboardPlayer>> GetPlayers(LeaderboardType type) = 0;
};

} // namespace Quadrel::Core
