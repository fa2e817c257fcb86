#pragma once

#include "Core/Remote/Game/TablePlayer.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quadrel::Core {

/// The table safe: a jackpot that builds up over the games of a table.
class GamePotData
{
public:
    /// Chips in the safe; -1 when the table has none.
    std::int64_t Reward() const { return _reward; }
    /// A new amount is shown as it stands until `AnimateSafeChips` is asked for again.
    void SetReward(std::int64_t reward)
    {
        _reward = reward;
        AnimateSafeChips = false;
    }
    bool IsFull() const { return MaxReward != 0 && _reward == MaxReward; }

    int PlayerCount = 0;
    int MaxPlayerCount = 0;
    int MinPlayerCountForSafe = 0;
    /// The safe of the next game, after this one was paid out.
    std::int64_t NewGameSafeAmount = 0;
    /// The ceiling of the safe; 0 when it has none.
    std::int64_t MaxReward = 0;
    /// Games played toward the safe.
    int PlayerHandCount = 0;
    /// Games required before the safe can be won; 0 or less when none are.
    int RequiredPlayerHandCount = 0;
    /// The next display of the safe animates the change of `Reward`.
    bool AnimateSafeChips = false;

private:
    std::int64_t _reward = 0;
};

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
