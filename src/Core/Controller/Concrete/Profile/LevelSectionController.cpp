/*
 * Shows the level tab of the profile popup: the section is switched on first, then the VIP data
 * and the progress go to the view if the profile is the user's own.
 */
#include "Core/Controller/Concrete/Profile/LevelSectionController.h"

#include "Core/Model/Vip/VipGrade.h"
#include "Core/Service/Profile/AchievementInfoProvider.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"

namespace Quadrel::Core {

void LevelSectionController::Show(const UserProfile& userProfile, const UserProfileOpenData& openData,
                                  const ProfileViewData&)
{
    if (!_view)
        return;
    _view->SetSectionActive(true);
    // Without the VIP data nothing is filled in, not even the progress, though the section stays
    // active.
    if (!userProfile.IsMe || !openData.CurrentVipLevel || !openData.UserVipInfo)
        return;
    const VipGradeType grade = openData.UserVipInfo->Level;
    // Passed one higher than the enum value, so value 0 becomes 1.
    _view->SetVip({.Grade = static_cast<int>(grade) + 1,
                   .GradeName = VipGradeExtension::GetLocalizedString(grade),
                   .LevelBonusGiftPercentage = openData.CurrentVipLevel->LevelBonusGiftPercentage});
    _view->Fill(userProfile);
}

void LevelSectionController::Clear()
{
    if (_view)
        _view->SetSectionActive(false);
}

} // namespace Quadrel::Core
