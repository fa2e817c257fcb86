/*
 * Passes each reply with last week's winners straight to a WeeklyListsWriter, with no check of the
 * result code at this level.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/WeeklyListsWriter.h"

namespace Quadrel::Core {

/// PreviousWeekLeaderboard: last week's lists.
class Top25LastWinnersResponseCommand final : public AbstractResponseCommand<Top25LastWinnersResponse>
{
public:
    explicit Top25LastWinnersResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(Top25LastWinnersResponse& reply) override { _writer.Write(reply); }

private:
    // Bound to its target model in the constructor; that choice is what makes the command write
    // last week's lists.
    WeeklyListsWriter _writer;
};

} // namespace Quadrel::Core
