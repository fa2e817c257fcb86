#pragma once

#include "Core/Service/Profile/UserProfile.h"
#include "Core/View/Interface/Profile/IProfileSectionView.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// A VIP grade as the level section shows it: its number from 1, its name and the level-up bonus.
struct ProfileVipGrade
{
    int Grade = 0;
    std::string GradeName;
    std::int32_t LevelBonusGiftPercentage = 0;
};

class ILevelProfileSectionView : public IProfileSectionView
{
public:
    /// Fills and animates once per view; later calls do nothing.
    virtual void Fill(const UserProfile& profile) = 0;
    virtual void SetVip(const ProfileVipGrade& grade) = 0;
};

} // namespace Quadrel::Core
