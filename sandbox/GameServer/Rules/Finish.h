#pragma once

#include <span>
#include <vector>

namespace Sandbox {

/// The answer to a player's claim to have finished, as the result code of the hand's end message.
enum class FinishVerdict {
    Success = 0,
    NotYourTurn = 1,
    /// The sets laid out are not all runs and groups, or leave tiles of the rack out.
    HandIsNotValid = 2,
    NoGame = 3,
    /// The player went double and laid out something other than pairs.
    NotAllPairs = 41,
    /// The player laid out pairs without having gone double.
    PairsWithoutDouble = 42,
    /// The tiles named are not the player's tiles.
    WrongTile = 98,
};

/// Judges a finish: `rack` is the player's fifteen tiles, `lastThrown` the tile finished with, and `sets` the other
/// fourteen as laid out. Turn and game state are the caller's to check.
FinishVerdict JudgeFinish(std::span<const int> rack, int lastThrown, const std::vector<std::vector<int>>& sets,
                          bool goingDouble, int indicator);

} // namespace Sandbox
