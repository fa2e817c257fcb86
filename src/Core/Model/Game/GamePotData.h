#pragma once

#include <cstdint>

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

} // namespace Quadrel::Core
