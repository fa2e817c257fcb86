/*
 * Sorts players into bots, guests and social-network users by the number in their text id, and
 * fills a player from a seat record.
 */
#include "Core/Model/Player.h"

#include "Runtime/Strings.h"

namespace Quadrel::Core {

namespace {

/// An id that is no number counts as no user of any kind.
std::optional<std::int64_t> NumericId(const std::string& userId)
{
    return ParseInt64(userId);
}

} // namespace

bool Player::IsAIPlayer() const
{
    // A bot id such as -3 passes IsGuestUser too, so test for bots first to tell them apart.
    const auto id = NumericId(UserId);
    return id && *id >= FirstBotId && *id <= LastBotId;
}

bool Player::IsGuestUser() const
{
    const auto id = NumericId(UserId);
    return id && *id < 1;
}

bool Player::IsFacebookUser() const
{
    const auto id = NumericId(UserId);
    return id && *id > 0;
}

Player& Player::ConvertFromTablePlayer(const TablePlayer& tablePlayer)
{
    // Gift, Tickets, LevelGroup and Status are not touched and keep their old values.
    Position = tablePlayer.Position;
    UserId = tablePlayer.UserIdText();
    Name = tablePlayer.UserName.value_or("");
    Level = tablePlayer.Level;
    Experience = tablePlayer.Experience;
    Chips = tablePlayer.Chips;
    return *this;
}

} // namespace Quadrel::Core
