#pragma once

#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Tools {

/// One screen of the race, filled with a sample race in one language: the lobby before joining, climbing, opening
/// a chest or at the top, and each of the race's popups over the lobby. It talks to no server and lives until it
/// is destroyed.
class VedozoScenario final : public Runtime::Object
{
public:
    enum class Kind {
        LobbyNotJoined,
        LobbyClimbing,
        LobbyChest,
        LobbyTop,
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
