#pragma once

#include <cstdint>
#include <string>

namespace Sandbox {

/// Where a total of experience stands on the ladder of levels, in the terms of the level blocks on the wire.
struct LevelProgress
{
    int Level = 1;
    std::string LevelName;
    /// Experience gained within the level, and what the level needs in all.
    std::int64_t Exp = 0;
    std::int64_t RequiredExp = 0;
    std::int64_t TotalExp = 0;
    int Percentage = 0;
    /// Chips that reaching this level was worth, and what reaching the next one will be; 0 past the top level.
    std::int64_t ChipPrize = 0;
    std::int64_t NextChipPrize = 0;
};

/// Level n needs 100 x n experience to pass; the ladder ends at `MaxLevel`, whose bar stays full.
LevelProgress ProgressOf(std::int64_t totalExperience);

inline constexpr int MaxLevel = 100;

} // namespace Sandbox
