#pragma once

#include "Core/Utils/PlayerColor.h"

#include <string>

namespace Quadrel::Core {

struct PlayerColorUtils
{
    /// Seats 0 to 3 are Cyan, Orange, Green and Yellow, the spectator Magenta, anything else White.
    static PlayerColor ColorForPosition(int position)
    {
        const int color = position + 1;
        return color >= 0 && color <= 4 ? static_cast<PlayerColor>(color) : PlayerColor::White;
    }
    /// "#RRGGBB", or empty for a value outside the enumeration.
    static std::string HexColor(PlayerColor color);
};

} // namespace Quadrel::Core
