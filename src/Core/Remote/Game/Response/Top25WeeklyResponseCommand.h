/*
 * Passes each weekly reply straight to a WeeklyListsWriter, with no check of the result code at
 * this level.
 */
#pragma once

#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/WeeklyListsWriter.h"

namespace Quadrel::Core {

/// WeeklyLeaderboard: this week's lists.
class Top25WeeklyResponseCommand final : public AbstractResponseCommand<WeeklyTop25Response>
{
public:
    explicit Top25WeeklyResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(WeeklyTop25Response& reply) override { _writer.Write(reply); }

private:
    // The same writer type serves last week's command too; the model given in the constructor
    // tells the two apart.
    WeeklyListsWriter _writer;
};

} // namespace Quadrel::Core
