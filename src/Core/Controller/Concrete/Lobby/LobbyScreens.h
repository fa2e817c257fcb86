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

/// The private table creation popup.
class ICreateTableController : public virtual Object
{};

/// The table filter popup of a room's table list.
class ITableFilterController : public virtual Object
{};

/// Open data of the table creation popup: `None` from a room's table list, for the current room; a room kind from
/// the main screen, for the rooms of that kind that the player may join.
struct CreateTableControllerData
{
    MenuItemType Source = MenuItemType::None;
};

/// Open data of the room selection card.
struct SelectRoomControllerData
{
    bool IsFromRoomCard = false;
    MenuItemType CardType = MenuItemType::ClassicRooms;
};

} // namespace Quadrel::Core
