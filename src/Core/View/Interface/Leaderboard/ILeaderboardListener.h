/*
 * Carries the leaderboard popup's presses out to its listener: a section by its type, a player by
 * the numeric id.
 */
#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Runtime/Object.h"

#include <cstdint>

namespace Quadrel::Core {

class ILeaderboardListener : public virtual Object
{
public:
    virtual void OnLeaderBoardSectionPressed(LeaderboardType type) = 0;
    virtual void OnPlayerDetailButtonPressed(std::int64_t userId) = 0;
    virtual void OnCloseButtonPressed() = 0;
};

} // namespace Quadrel::Core
