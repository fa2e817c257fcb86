/*
 * Adds the leaderboard categories and the current and previous Top 25 models to the shared
 * locator, each default-constructed and under its own type.
 */
#include "Core/Contexts/Registrations/Registrations.h"

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/PreviousTop25Model.h"
#include "Core/Model/Leaderboard/Top25Model.h"

namespace Quadrel::Core::Registrations {

void RegisterLeaderboardModels(Locator& common)
{
    common.Add(New<LeaderboardCategories>());
    common.Add(New<Top25Model>());
    common.Add(New<PreviousTop25Model>());
}

} // namespace Quadrel::Core::Registrations
