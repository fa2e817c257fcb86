#pragma once

#include "Core/Utils/Constants.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

class Gift;

/// One seat or spectator of a table as the game server describes it. The table model keeps these records as its seat
/// and spectator lists, and later messages and the seat controllers change them in place while the user stays at the
/// table, so they are shared, not copied.
struct TablePlayer
{
    std::int64_t UserId = 0;
    std::optional<std::string> UserName;
    std::int64_t Chips = 0;
    int Position = Constants::TablePlayer::SpectatorPosition;
    int Level = 0;
    /// The kind of leaderboard badge shown at the seat.
    std::optional<std::string> LeaderboardReward;
    bool IsGoingDouble = false;
    /// The gift shown at the seat for good; 0 and -1 mean none.
    int PermanentGift = 0;
    /// The last gift received; above 0 the seat shows it.
    int LastGiftId = 0;
    std::int64_t ChipChange = 0;
    int GiftId = 0;
    bool HasVedozoCrown = false;
    std::int64_t TotalExperience = 0;
    /// Experience within the current level.
    std::int64_t Experience = 0;

    // Filled by the client, never by the server.
    std::int64_t RequiredExperience = 0;
    std::int64_t GainedExperienceAmount = 0;
    std::optional<std::string> PpImageUrl;
    std::shared_ptr<const Gift> CurrentGift;
    bool IsLevelUp = false;
    std::int64_t TotalExpBeforeLevelUp = 0;

    bool IsSpectator() const { return Position == Constants::TablePlayer::SpectatorPosition; }
    /// The user id as the user model writes it, in decimal.
    std::string UserIdText() const { return std::to_string(UserId); }

    /// The wire fields; the client's own members have no wire name.
    void MapJson(Platform::JsonFields& json);
};

using TablePlayerPtr = std::shared_ptr<TablePlayer>;

} // namespace Quadrel::Core
