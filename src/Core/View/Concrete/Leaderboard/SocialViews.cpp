#include "Core/View/Concrete/Leaderboard/SocialViews.h"

#include "Core/View/Concrete/Leaderboard/LeaderboardView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> SocialViews()
{
    return {
        {ViewName::Leaderboard, ViewOf<LeaderboardView>("Leaderboard", "Leaderboard")},
    };
}

} // namespace Quadrel::Core
