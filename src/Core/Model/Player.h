#pragma once

#include "Core/Remote/Game/TablePlayer.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quadrel::Core {

/// A table player as end-of-game data.
struct Player
{
    /// The four table bots have the user ids -4 to -1.
    static constexpr std::int64_t FirstBotId = -4;
    static constexpr std::int64_t LastBotId = -1;
    static constexpr int AdminStatus = 3;

    int Position = 0;
    int Gift = 0;
    std::string UserId;
    std::string Name;
    std::int64_t Chips = 0;
    std::int64_t Tickets = 0;
    int Level = 0;
    std::string LevelGroup;
    std::int64_t Experience = 0;
    std::optional<int> Status;

    bool IsAIPlayer() const;
    /// Guests and bots have ids below 1.
    bool IsGuestUser() const;
    bool IsFacebookUser() const;
    bool IsSpectator() const { return Position < 0; }
    bool IsAdmin() const { return Status == AdminStatus; }

    /// Takes the seat, the user id, the name, the level, the experience and the chips of a seat record.
    Player& ConvertFromTablePlayer(const TablePlayer& tablePlayer);
};

/// What the end of a game shows about one player.
class EndGameModel
{
public:
    explicit EndGameModel(Player player) : _player(std::move(player)) {}

    const Player& GetPlayer() const { return _player; }

private:
    Player _player;
};

} // namespace Quadrel::Core
