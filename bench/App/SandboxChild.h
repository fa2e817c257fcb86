#pragma once

#include <string>

namespace Bench {

/// The sandbox's web and game servers in a process of their own, so that their work is not counted as the game's,
/// which can still be told what a test tells the servers. It is forked before anything else starts (`Start` comes
/// first in `main`), serves until this process ends, and answers one line for each line asked:
/// - "turn": "mine" on the signed-in player's turn, "other" on another seat's, "none" without a hand in play;
/// - "win": "1" when the hand ended at once, won by the player on their own turn, "0" otherwise;
/// - "hands": the hands dealt so far at the player's table;
/// - "pace fast", "pace usual": every table plays at the sandbox's fast pace from now on, or at the road's again.
class SandboxChild
{
public:
    /// A player's turn there, shorter than the real one, so that the road reaches every screen sooner.
    static constexpr int TurnSeconds = 15;
    /// How long the bots at the player's table look at their racks before a move, on average: 1.5 s, as people who
    /// think over their moves, not the sandbox's brisker default. The table's figure is what watching others play
    /// costs; with quicker bots it would count more moves, glides and frames a second, and drift with the sandbox.
    static constexpr double BotThinkSeconds = 1.5;

    static void Start();
    /// The settings that the game lays over its packaged ones to reach the servers.
    static std::string SettingsFile();
    static std::string Ask(const std::string& command);
};

} // namespace Bench
