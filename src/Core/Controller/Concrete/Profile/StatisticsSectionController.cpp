/*
 * Shows the games played, games won and win ratio of a profile, computed afresh from its counts at
 * each Show, and hides the section on Clear.
 */
#include "Core/Controller/Concrete/Profile/StatisticsSectionController.h"

#include "Core/Model/Vip/VipGrade.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"

#include <algorithm>

namespace Quadrel::Core {

float StatisticsSectionController::WinRatio(std::int64_t wins, std::int64_t games)
{
    // Raising the divisor to at least 1 avoids a division by zero: 30 wins in 120 games give 0.25,
    // and a player without games gets 0 / 1 = 0.
    return static_cast<float>(wins) / static_cast<float>(std::max<std::int64_t>(games, 1));
}

void StatisticsSectionController::Show(const UserProfile& userProfile, const UserProfileOpenData&,
                                       const ProfileViewData&)
{
    if (!_view)
        return;
    _view->SetSectionActive(true);
    _view->Fill(userProfile.GameCount, userProfile.WinCount, WinRatio(userProfile.WinCount, userProfile.GameCount));
}

void StatisticsSectionController::Clear()
{
    if (_view)
        _view->SetSectionActive(false);
}

} // namespace Quadrel::Core
