#pragma once

#include "sandbox/GameServer/Wire.h"

#include <cstdint>
#include <string>

namespace Sandbox {

/// Where a total of experience puts a player: each level asks for 100 more points than the one before.
struct Level
{
    int Number = 1;
    std::string Name;
    /// Experience gathered within this level.
    std::int64_t Experience = 0;
    std::int64_t TotalExperience = 0;
    /// Experience this level asks for before the next one.
    std::int64_t Required = 0;
    int Percentage = 0;
    /// Chips paid on reaching this level.
    std::int64_t ChipPrize = 0;

    static Level Of(std::int64_t totalExperience);
    /// The level block that sign-in, profiles and the end of a hand carry.
    Json ToJson() const;
};

} // namespace Sandbox
