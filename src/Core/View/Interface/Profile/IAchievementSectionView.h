/*
 * Describes what the achievements section is given: rows grouped by achievement type with the
 * atlas for their sprites, and a pair of counts for each type.
 */
#pragma once

#include "Core/Service/Profile/Gift.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/View/Interface/Profile/IProfileSectionView.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Quadrel::Core {

/// One row of the achievements section.
struct AchievementStatus
{
    std::int32_t UserCount = 0;
    DateTime Date;
    bool IsCompleted = false;
    // Separate from IsCompleted, so a row can also be neither completed nor in progress, as it is
    // by default.
    bool IsInprogress = false;
    Achievement AchievementInfo;
    std::int64_t Reward = 0;
};

class IAchievementSectionView : public IProfileSectionView
{
public:
    // The rows are taken by value, so a caller that is done with them can move them in.
    virtual void InstantiateCells(std::map<AchievementType, std::vector<AchievementStatus>> rows,
                                  SpriteAtlasPtr atlas) = 0;
    /// Completed and total by grade.
    virtual void SetAchievementCategoryProgress(const std::map<AchievementType, std::pair<int, int>>& progress) = 0;
};

} // namespace Quadrel::Core
