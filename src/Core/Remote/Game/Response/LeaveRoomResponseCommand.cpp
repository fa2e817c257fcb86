#include "Core/Remote/Game/Response/LeaveRoomResponseCommand.h"

#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Session/ISessionService.h"

namespace Quadrel::Core {

LeaveRoomResponseCommand::LeaveRoomResponseCommand(const ServiceLocatorPtr& locator) :
    _currentRoom(RequireService<CurrentRoomModel>(locator, "the current room")),
    _session(OptionalService<ISessionService>(locator)), _leaderboards(OptionalService<LeaderboardCategories>(locator))
{}

void LeaveRoomResponseCommand::ExecuteCommand(LeaveRoomResponse& reply)
{
    if (reply.ErrorCode == ResultCode::Ok && _session)
        _session->SetLobbyBeforeGame(LobbyState::None);
    // The room's players are those of the room just left; the next look at that section asks again.
    if (reply.ErrorCode == ResultCode::Ok && _leaderboards) {
        if (const auto room = _leaderboards->GetCategory(LeaderboardType::Room))
            room->Clear();
    }
    _currentRoom->LeaveRoom(reply.ErrorCode);
}

} // namespace Quadrel::Core
