#include "Core/View/Concrete/Leaderboard/SocialViews.h"

#include "Core/View/Concrete/Leaderboard/LeaderboardView.h"
#include "Core/View/Concrete/Privacy/BanPopupView.h"

namespace Quadrel::Core {

std::vector<ViewRefPair> SocialViews()
{
    return {
        {ViewName::Leaderboard, ViewOf<LeaderboardView>("Leaderboard", "Leaderboard")},
        {ViewName::BanPopup, ViewOf<BanPopupView>("Privacy", "BanPopup")},
    };
}

} // namespace Quadrel::Core
