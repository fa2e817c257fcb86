/*
 * Compares room cards by class and by the four base fields, so that two card lists can be checked
 * for a change. The list check rests on the card check, and the hash reads the same four fields.
 */
#include "Core/Model/Rooms/RoomCardBaseEqualityComparer.h"

#include "Core/Model/Rooms/RoomCardBase.h"

#include <functional>
#include <typeinfo>

namespace Quadrel::Core {

bool RoomCardBaseEqualityComparer::operator()(const RoomCardBase* left, const RoomCardBase* right) const
{
    if (left == right)
        return true;
    // Of two null cards the line above has already said equal; here one null makes them differ,
    // and typeid needs both pointers to be set.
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
    // These are the fields that equality compares, so equal cards get equal hashes.
    for (const int part : {static_cast<int>(card->CardId), card->Order, card->MinLevelForEntry})
        hash = hash * 31 + std::hash<int>()(part);
    return hash;
}

bool RoomCardBaseEqualityComparer::SameLists(const RoomCardList& left, const RoomCardList& right) const
{
    if (left.size() != right.size())
        return false;
    for (std::size_t index = 0; index < left.size(); ++index)
        if (!(*this)(left[index].get(), right[index].get()))
            return false;
    return true;
}

} // namespace Quadrel::Core
