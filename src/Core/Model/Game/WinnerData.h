#pragma once

#include "Core/Remote/Game/TablePlayer.h"

#include <optional>
#include <vector>

namespace Quadrel::Core {

/// The result of one finished game.
struct WinnerData
{
    WinnerData(std::optional<std::vector<std::vector<int>>> winnerTileIds, TablePlayerPtr winner, int lastThrownTile,
               bool isFinishedWithTarvo, bool isDouble, bool isLeft) :
        WinnerTileIds(std::move(winnerTileIds)), Winner(std::move(winner)), LastThrownTile(lastThrownTile),
        IsFinishedWithTarvo(isFinishedWithTarvo), IsDouble(isDouble), IsLeft(isLeft)
    {}

    /// The winning hand in groups of tile identifiers; absent when the game ended because the others left.
    const std::optional<std::vector<std::vector<int>>> WinnerTileIds;
    const TablePlayerPtr Winner;
    /// The tile the winner finished with: -1 when the table made the record because one player was left, 0 when a
    /// departure ended the game.
    const int LastThrownTile;
    const bool IsFinishedWithTarvo;
    const bool IsDouble;
    /// Every other player left.
    const bool IsLeft;
};

} // namespace Quadrel::Core
