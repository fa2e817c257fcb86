#pragma once

#include "sandbox/GameServer/Wire.h"
#include "sandbox/State/Levels.h"

namespace Sandbox {

/// The level block that sign-in, profiles and the end of a hand carry.
inline Json LevelJson(const LevelProgress& level)
{
    return Json{{"level", level.Level},         {"percentage", level.Percentage},
                {"levelName", level.LevelName}, {"exp", level.Exp},
                {"totalExp", level.TotalExp},   {"requiredExp", level.RequiredExp},
                {"chipPrize", level.ChipPrize}};
}

} // namespace Sandbox
