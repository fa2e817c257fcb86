/*
 * Static conversions between the server's card ids and the main screen's card types; no instance
 * can be made.
 */
#pragma once

#include "Core/Model/Rooms/RoomCardBase.h"

#include <climits>

namespace Quadrel::Core {

class RoomCardIdExtension
{
public:
    RoomCardIdExtension() = delete;

    static MenuItemType GetMenuItemType(RoomCardId cardId);
    static RoomCardId GetRoomCardId(MenuItemType menuItemType);
};

} // namespace Quadrel::Core
