/*
 * Binds the daily reply to a filler for the daily category, so the command itself holds no list
 * logic; checking the result, clearing and refilling are the filler's work.
 */
#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardFiller.h"
#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

/// LeaderboardDaily: the daily chip list.
class LeaderboardDailyResponseCommand final : public AbstractResponseCommand<LeaderboardDailyResponse>
{
public:
    explicit LeaderboardDailyResponseCommand(const ServiceLocatorPtr& locator) :
        _filler(locator, LeaderboardType::Daily)
    {}

protected:
    void ExecuteCommand(LeaderboardDailyResponse& reply) override { _filler.Fill(reply, reply.Players); }

private:
    // Its category is fixed at construction, so this command cannot touch another list.
    LeaderboardFiller _filler;
};

} // namespace Quadrel::Core
