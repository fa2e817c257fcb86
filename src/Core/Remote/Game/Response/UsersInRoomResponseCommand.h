/*
 * Hands each users-in-room reply to a LeaderboardFiller, which the constructor fixes to the room
 * category.
 */
#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardFiller.h"
#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

/// UsersInRoom: the users of the room, by rank.
class UsersInRoomResponseCommand final : public AbstractResponseCommand<UsersInRoomResponse>
{
public:
    explicit UsersInRoomResponseCommand(const ServiceLocatorPtr& locator) : _filler(locator, LeaderboardType::Room) {}

protected:
    // The player list goes in beside the whole reply, because the filler takes it as an argument
    // of its own.
    void ExecuteCommand(UsersInRoomResponse& reply) override { _filler.Fill(reply, reply.Players); }

private:
    LeaderboardFiller _filler;
};

} // namespace Quadrel::Core
