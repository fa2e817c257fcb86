#pragma once

#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Tools {

/// One screen of the race, filled with a sample race in one language: the lobby before joining, climbing, opening
/// a chest, at the top or paying the final prize, each of the race's popups over the lobby, and the race's table in
/// mid-hand with the result of a game over it. It talks to no server and lives until it is destroyed.
class VedozoScenario final : public Runtime::Object
{
public:
    enum class Kind {
        LobbyNotJoined,
        LobbyClimbing,
        LobbyChest,
        LobbyTop,
        FinalPrize,
        LobbyLost,
        NotEnoughTickets,
        NotEnoughChips,
        Retry,
        InsuranceAndCheckpoint,
        InsuranceAndUpgrade,
        InsuranceAndMultiplier,
        Checkpoint,
        CheckpointUpgrade,
        Multiplier,
        ClaimPrize,
        ClaimOrAddPrize,
        AddToFinal,
        MatchMaking,
        OpponentFound,
        Rules,
        Tutorial,
        TutorialLastPage,
        Table,
        TableMenu,
        GameWon,
        GameLost,
        Announcement,
    };

    VedozoScenario(Kind kind, std::string language);
    ~VedozoScenario() override;

    /// Completes once the screen is up.
    Runtime::Task<> Show();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace Quadrel::Tools
