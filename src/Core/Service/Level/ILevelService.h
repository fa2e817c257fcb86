#pragma once

#include "Runtime/Event.h"

#include <cstdint>
#include <string>

namespace Quadrel::Core {

/// The user's level and experience at one moment.
struct ExperienceHistory
{
    std::int64_t TotalExperience = 0;
    std::int64_t Experience = 0;
    std::int32_t Percentage = 0;
    std::int32_t Level = 0;
    std::int64_t RequiredExperience = 0;

    std::string ToString() const;
    bool operator==(const ExperienceHistory&) const = default;
};

/// Writes the user's level and experience as the game server reports them, and remembers what changed since the
/// user last sat down at a table.
class ILevelService : public virtual Object
{
public:
    /// (total experience, level, percentage, experience, level name).
    virtual Event<std::int64_t, std::int32_t, std::int32_t, std::int64_t, std::string>& OnExperienceUpdate() = 0;
    /// (previous level, new level, chips of the prize).
    virtual Event<std::int32_t, std::int32_t, std::int64_t>& OnLevelUp() = 0;

    virtual void UpdateExperience(std::int64_t totalExp, std::int32_t level, std::int32_t percentage,
                                  std::int64_t experience, std::string levelName, std::int64_t requiredExp) = 0;
    virtual void OnLevelUpdated(std::int64_t prize, std::int32_t newLevel, std::string newLevelName,
                                std::int64_t newExperience, std::int64_t newRequiredExperience,
                                std::int32_t percentage) = 0;
    virtual bool HasLeveledUp() const = 0;
    virtual void ClearGainedExperienceHistory() = 0;
    virtual void ClearLevelUpHistory() = 0;
    /// The state before the first and after the last change; false, with zeros, when nothing changed.
    virtual bool TryGetExperienceDelta(ExperienceHistory& beforeGame, ExperienceHistory& afterGame,
                                       std::int64_t& increaseDelta) const = 0;
};

} // namespace Quadrel::Core
