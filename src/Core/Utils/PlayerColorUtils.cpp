/*
 * Maps each colour to a fixed text through a switch with no default, so a value cast from outside
 * the enumeration reaches the empty return.
 */
#include "Core/Utils/PlayerColorUtils.h"

namespace Quadrel::Core {

std::string PlayerColorUtils::HexColor(PlayerColor color)
{
    switch (color) {
    case PlayerColor::Magenta: return "#FF00FF";
    case PlayerColor::Cyan: return "#00FFFF";
    case PlayerColor::Orange: return "#FF7F00";
    case PlayerColor::Green: return "#00FF00";
    case PlayerColor::Yellow: return "#FFFF00";
    case PlayerColor::LightGray: return "#D3D3D3";
    case PlayerColor::White: return "#FFFFFF";
    }
    return {};
}

} // namespace Quadrel::Core
