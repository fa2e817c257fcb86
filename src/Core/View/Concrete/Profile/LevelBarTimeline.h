#pragma once

#include "Core/View/Interface/Profile/IAchievementSectionView.h"
#include "Core/View/Interface/Profile/IGiftSectionView.h"
#include "Core/View/Interface/Profile/ILevelProfileSectionView.h"
#include "Platform/Tween/Tween.h"

namespace Quadrel::Core {

/// When the level section's three animations begin and how long the bar fills, for a progress of 0 to 1.
struct LevelBarTimeline
{
    bool PlaysStart = false;
    bool PlaysEnd = false;
    TimeSpan FillDuration;
    TimeSpan EndStarDelay;
    TimeSpan BigStarDelay;

    static LevelBarTimeline For(float progress);
};

} // namespace Quadrel::Core
