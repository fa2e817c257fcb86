/*
 * Binds the overall leaderboard reply to a filler for the Top25 category; the filler decides
 * whether the reply is used and how the list is replaced.
 */
#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardFiller.h"
#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

/// Leaderboard: the overall chip list.
class LeaderboardResponseCommand final : public AbstractResponseCommand<LeaderboardResponse>
{
public:
    explicit LeaderboardResponseCommand(const ServiceLocatorPtr& locator) : _filler(locator, LeaderboardType::Top25) {}

protected:
    void ExecuteCommand(LeaderboardResponse& reply) override { _filler.Fill(reply, reply.Players); }

private:
    // Built from the locator together with the command, and reused for each reply.
    LeaderboardFiller _filler;
};

} // namespace Quadrel::Core
