#pragma once

#include "Core/Model/Rooms/RoomCards.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

// The keys under which the menu context registers the lobby's screens, so that one screen opens another without
// knowing its class.

class ISelectRoomController : public virtual Object
{};

/// A room's table list.
class ILobbyController : public virtual Object
{};

/// Open data of the room selection card.
struct SelectRoomControllerData
{
    bool IsFromRoomCard = false;
    MenuItemType CardType = MenuItemType::ClassicRooms;
};

} // namespace Quadrel::Core
