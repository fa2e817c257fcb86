/*
 * Passes the result of a room entry on, success or failure alike: first to the current room model,
 * if there is one, then to the rooms service.
 */
#include "Core/Remote/Game/Response/JoinRoomResponseCommand.h"

#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Service/Rooms/IRoomsService.h"

namespace Quadrel::Core {

JoinRoomResponseCommand::JoinRoomResponseCommand(const ServiceLocatorPtr& locator) :
    _currentRoom(OptionalService<CurrentRoomModel>(locator)),
    _rooms(RequireService<IRoomsService>(locator, "the rooms service"))
{}

void JoinRoomResponseCommand::ExecuteCommand(JoinRoomResponse& reply)
{
    if (_currentRoom)
        _currentRoom->ConfirmPendingRoom(reply.ErrorCode, reply.Message.value_or(""));
    // Called for every result code, since refusals must arrive here too.
    _rooms->OnJoinRoomResulted(reply.ErrorCode);
}

} // namespace Quadrel::Core
