/*
 * Maps room card ids to main-screen card types and back through two switches that mirror each
 * other; a new card needs a case in both.
 */
#include "Core/Model/Rooms/RoomCardIdExtension.h"

#include "Core/Model/Rooms/RoomCardBase.h"

namespace Quadrel::Core {

MenuItemType RoomCardIdExtension::GetMenuItemType(RoomCardId cardId)
{
    switch (cardId) {
    case RoomCardId::Classic:
    case RoomCardId::Plus:
    case RoomCardId::Vedozo:
    case RoomCardId::WatchAndPlay:
    case RoomCardId::ContinuousPlay:
    case RoomCardId::TesmorXPromo:
    case RoomCardId::DrovaneXPromo:
    // Here both enums share the number, so a cast is enough: Plus is 2 and so is SpecialRooms.
    case RoomCardId::QuilletXPromo: return static_cast<MenuItemType>(ToUnderlying(cardId));
    // Vured is 4 as a card id but 0 as a menu type, so a cast would give the wrong value.
    case RoomCardId::Vured: return MenuItemType::Vured;
    default: return MenuItemType::None;
    }
}

RoomCardId RoomCardIdExtension::GetRoomCardId(MenuItemType menuItemType)
{
    switch (menuItemType) {
    case MenuItemType::ClassicRooms:
    case MenuItemType::SpecialRooms:
    case MenuItemType::Vedozo:
    case MenuItemType::WatchAndPlay:
    case MenuItemType::ContinuousPlay:
    case MenuItemType::CrossPromoTesmor:
    case MenuItemType::CrossPromoDrovane:
    case MenuItemType::CrossPromoQuillet: return static_cast<RoomCardId>(ToUnderlying(menuItemType));
    case MenuItemType::Vured: return RoomCardId::Vured;
    default: return RoomCardId::None;
    }
}

} // namespace Quadrel::Core
