#pragma once

#include <string>
#include <string_view>

namespace Corvane::Metrics::Analytics {

/// Where in the game the player is; the frame statistics are kept apart by phase.
enum class GamePhase {
    InGame = 0,
    InMainMenu = 1,
    InLevelSelection = 2,
    InLoading = 3,
    InDialog = 4,
    InCoreLoop = 5,
    InAppStartLoading = 6,
    InAppResumeLoading = 7,
    InStoreDialog = 8,
    InChatDialog = 9,
    InTradeDialog = 10,
    InLeagueDialog = 11,
    InLeaderboardDialog = 12,
    InMatchmakingDialog = 13,
    InEndOfGameDialog = 14,
    InPvPLoop = 15,
};

/// How a code flow ended; `Missing` when it never did.
enum class CodeFlowState { Success = 0, Failure = 1, Missing = 2 };

/// The phase's name ("InMainMenu"); the number itself for a value outside the enumeration.
std::string GamePhaseName(GamePhase phase);
/// The phase's name, then "-" and the user data when there is any: how the statistics label a phase.
std::string GamePhaseLabel(GamePhase phase, std::string_view userData);
/// The phase as the performance event numbers it: 1 to 15 keep their number, anything else is `InGame`.
int PerformanceEventPhase(GamePhase phase);

} // namespace Corvane::Metrics::Analytics
