#pragma once

#include "sandbox/GameServer/Rules/Arrangement.h"

#include <optional>
#include <span>

namespace Sandbox {

/// How a bot plays to win: it takes a discard that fits its sets, goes double when its rack leans to pairs, finishes
/// as soon as it can, and otherwise lets go of the loose tile that has the fewest neighbours.
namespace BotBrain {

/// Whether to take `offered` from the previous seat's stack rather than draw from the pile.
bool TakesDiscard(std::span<const int> rack, int offered, int indicator, bool goingDouble);

struct Decision
{
    bool GoDouble = false;
    /// Set when the bot finishes; otherwise it discards `Discard`.
    std::optional<Finish> Finishing;
    int Discard = -1;
};

/// The move for a rack of fifteen tiles.
Decision Decide(std::span<const int> rack, int indicator, bool goingDouble);

} // namespace BotBrain
} // namespace Sandbox
