/*
 * Declares the command that handles the answer to leaving a room, with the current room model
 * required and the other two services optional.
 */
#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Remote/Game/AbstractResponseCommand.h"
#include "Core/Remote/Game/Response/ResponseServices.h"
#include "Core/Remote/Game/Response/RoomResponses.h"

namespace Quadrel::Core {

class CurrentRoomModel;
class ISessionService;

class LeaveRoomResponseCommand final : public AbstractResponseCommand<LeaveRoomResponse>
{
public:
    explicit LeaveRoomResponseCommand(const ServiceLocatorPtr& locator);

protected:
    void ExecuteCommand(LeaveRoomResponse& reply) override;

private:
    std::shared_ptr<CurrentRoomModel> _currentRoom;
    // May be null; the lobby state is then left as it is.
    std::shared_ptr<ISessionService> _session;
    // May be null; there is then no room list to clear.
    std::shared_ptr<LeaderboardCategories> _leaderboards;
};

} // namespace Quadrel::Core
