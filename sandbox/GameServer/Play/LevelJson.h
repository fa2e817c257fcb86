#pragma once

#include "sandbox/GameServer/Wire.h"
#include "sandbox/State/Levels.h"

namespace Sandbox {

/// The level block that sign-in, profiles and the end of a hand carry. Its chip prize is the next level's, what the
/// profile shows the player to play for.
inline Json LevelJson(const LevelProgress& level)
{
    return Json{{"level", level.Level},
                {"percentage", level.Percentage},
                {"levelName", level.LevelName},
                {"exp", level.Exp},
                {"totalExp", level.TotalExp},
                {"requiredExp", level.RequiredExp},
                {"chipPrize", level.NextChipPrize}};
}

} // namespace Sandbox
