/*
 * Defines the comparison of room cards and the mapping between card ids and menu item types. Both
 * work on the card data alone and keep no state. A card's id takes part in the comparison, and the
 * same id, once mapped, names its card on the main screen.
 */
#include "Core/Model/Rooms/RoomCards.h"

#include <functional>
#include <typeinfo>

namespace Quadrel::Core {

bool RoomCardBaseEqualityComparer::operator()(const RoomCardBase* left, const RoomCardBase* right) const
{
    if (left == right)
        return true;
    // The class is compared too: a regular card and a cross-promo card differ whatever their
    // fields hold.
    if (!left || !right || typeid(*left) != typeid(*right))
        return false;
    return left->CardType == right->CardType && left->CardId == right->CardId && left->Order == right->Order &&
           left->MinLevelForEntry == right->MinLevelForEntry;
}

std::size_t RoomCardBaseEqualityComparer::Hash(const RoomCardBase* card) const
{
    if (!card)
        return 0;
    std::size_t hash = std::hash<int>()(static_cast<int>(card->CardType));
    // Order matters in this sum, as each step multiplies the earlier result by 31 before the next
    // field is added.
    for (const int part : {static_cast<int>(card->CardId), card->Order, card->MinLevelForEntry})
        hash = hash * 31 + std::hash<int>()(part);
    return hash;
}

bool RoomCardBaseEqualityComparer::SameLists(const RoomCardList& left, const RoomCardList& right) const
{
    if (left.size() != right.size())
        return false;
    // The same cards in another order count as a different list.
    for (std::size_t index = 0; index < left.size(); ++index)
        if (!(*this)(left[index].get(), right[index].get()))
            return false;
    return true;
}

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
    case RoomCardId::QuilletXPromo: return static_cast<MenuItemType>(ToUnderlying(cardId));
    case RoomCardId::Vured: return MenuItemType::Vured;
    // An id without a case becomes None, which is INT32_MIN because 0 is taken by Vured.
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
    // The numbers differ here, 0 against 4, so this pair is named by hand.
    case MenuItemType::Vured: return RoomCardId::Vured;
    default: return RoomCardId::None;
    }
}

} // namespace Quadrel::Core
