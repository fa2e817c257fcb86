#pragma once

#include "Runtime/DateTime.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// An achievement that the player has started.
struct AchievementProgress
{
    std::int32_t Id = 0;
    std::int32_t UserCount = 0;
    /// The count that completes it.
    std::int32_t Limit = 0;
    /// Chips.
    std::int64_t Reward = 0;
};

struct CompletedAchievement
{
    std::int32_t Id = 0;
    /// UTC.
    DateTime Date;
};

/// One player's profile as the game server sent it. Built once per reply and never changed.
struct UserProfile
{
    /// Level progress.
    struct Experience
    {
        std::int32_t Level = 0;
        /// Towards the next level, 0 to 100.
        std::int32_t Percentage = 0;
        std::string LevelName;
        /// Chips on reaching the next level.
        std::int32_t ChipPrize = 0;
        std::int32_t CurrentExp = 0;
        /// -1 at the top level.
        std::int32_t RequiredExp = 0;
    };

    bool IsMe = false;
    /// Above 0 for social-network accounts; negative ids have no picture.
    std::int64_t Uid = 0;
    std::string Name;
    std::int32_t Level = 0;
    std::int64_t Chips = 0;
    std::int64_t GameCount = 0;
    std::int64_t WinCount = 0;
    /// UTC.
    DateTime JoinDate;
    /// By achievement id.
    std::map<std::int32_t, AchievementProgress> WaitingAchievements;
    std::map<std::int32_t, CompletedAchievement> CompletedAchievements;
    /// Absent when the reply had no experience block.
    std::optional<Experience> ExperienceInfo;
};

} // namespace Quadrel::Core
