/*
 * Merges the two room lists of the lobby's answer into one and passes it, with the total user
 * count, to the rooms service.
 */
#include "Core/Remote/Game/Response/GetRoomsResponseCommand.h"

#include "Core/Service/Rooms/IRoomsService.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

GetRoomsResponseCommand::GetRoomsResponseCommand(const ServiceLocatorPtr& locator) :
    _rooms(RequireService<IRoomsService>(locator, "the rooms service"))
{}

void GetRoomsResponseCommand::ExecuteCommand(GetRoomsResponse& reply)
{
    Logger::Info("Response for Rooms: {0}", Platform::ToJson(reply));
    RoomList rooms;
    // Rooms come before extra rooms. A list the answer lacks is skipped, and a room present in
    // both is added twice.
    for (const auto* list : {&reply.Rooms, &reply.ExtraRooms}) {
        if (*list) {
            for (const RoomData& room : **list)
                rooms.push_back(room.ToRoomModel(false));
        }
    }
    _rooms->SetTotalCcu(reply.UserCount);
    _rooms->UpdateRooms(rooms);
}

} // namespace Quadrel::Core
