#pragma once

#include "Runtime/Enum.h"

#include <array>
#include <string_view>

namespace Quadrel::Core {

/// The colour of a name in the table chat: one to a seat, one for spectators and one for the table's own lines.
enum class PlayerColor { Magenta = 0, Cyan = 1, Orange = 2, Green = 3, Yellow = 4, LightGray = 5, White = 6 };
QUADREL_ENUM(PlayerColor, Magenta, Cyan, Orange, Green, Yellow, LightGray, White)

struct PlayerColorUtils
{
    /// Spectators (-1) are magenta and seats 0 to 3 cyan, orange, green and yellow; anything else is white.
    static constexpr PlayerColor ColorForPosition(int position)
    {
        const int color = position + 1;
        return color >= 0 && color <= 4 ? static_cast<PlayerColor>(color) : PlayerColor::White;
    }

    /// The colour as rich text writes it; empty for a value that is no colour.
    static constexpr std::string_view HexColor(PlayerColor color)
    {
        constexpr std::array<std::string_view, 7> texts{"#FF00FF", "#00FFFF", "#FF7F00", "#00FF00",
                                                        "#FFFF00", "#D3D3D3", "#FFFFFF"};
        const auto index = static_cast<std::size_t>(ToUnderlying(color));
        return index < texts.size() ? texts[index] : std::string_view();
    }
};

} // namespace Quadrel::Core
