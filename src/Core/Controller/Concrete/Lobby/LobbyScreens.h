#pragma once

#include "Core/Model/Rooms/RoomCardBase.h"
#include "Core/Model/Rooms/RoomModel.h"
#include "Runtime/Object.h"

#include <string>

namespace Quadrel::Core {

// The keys under which the menu context registers the lobby's screens, so that one screen opens another without
// knowing its class.

class ISelectRoomController : public virtual Object
{};

/// A room's table list.
class ILobbyController : public virtual Object
{};

/// The friends panel that the lobby screens open beside them.
class IFriendsController : public virtual Object
{};

/// "special_room" or "classic_room": the page name of a room's table list, the kingdom of its analytics.
inline std::string LobbyTrackingName(RoomModel::SpecialRoomType roomType)
{
    return roomType != RoomModel::SpecialRoomType::None ? "special_room" : "classic_room";
}

/// The game's source for analytics when the player makes a table from a room's table list: "create_table_" and the
/// page name without "_room".
inline std::string CreateTableSource(std::string page)
{
    for (auto at = page.find("_room"); at != std::string::npos; at = page.find("_room"))
        page.erase(at, 5);
    return "create_table_" + page;
}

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
