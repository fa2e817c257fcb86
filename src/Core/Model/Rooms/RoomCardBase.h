#pragma once

#include "Runtime/Enum.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

enum class RoomCardType { None = 0, Regular = 1, Crosspromo = 2 };
QUADREL_ENUM(RoomCardType, None, Regular, Crosspromo)

enum class RoomCardId {
    None = 0,
    Classic = 1,
    Plus = 2,
    Vedozo = 3,
    Vured = 4,
    WatchAndPlay = 5,
    ContinuousPlay = 6,
    TesmorXPromo = 100,
    DrovaneXPromo = 101,
    QuilletXPromo = 102
};
QUADREL_ENUM(RoomCardId, None, Classic, Plus, Vedozo, Vured, WatchAndPlay, ContinuousPlay, TesmorXPromo, DrovaneXPromo,
             QuilletXPromo)

/// The game-mode cards of the main screen, one per `MenuItemType`.
enum class MenuItemType : std::int32_t {
    None = INT32_MIN,
    Vured = 0,
    ClassicRooms = 1,
    SpecialRooms = 2,
    Vedozo = 3,
    WatchAndPlay = 5,
    ContinuousPlay = 6,
    CrossPromoTesmor = 100,
    CrossPromoDrovane = 101,
    CrossPromoQuillet = 102
};
QUADREL_ENUM(MenuItemType, None, Vured, ClassicRooms, SpecialRooms, Vedozo, WatchAndPlay, ContinuousPlay,
             CrossPromoTesmor, CrossPromoDrovane, CrossPromoQuillet)

/// One game-mode card as the game server lists it. Immutable.
class RoomCardBase
{
public:
    virtual ~RoomCardBase() = default;

    const RoomCardType CardType;
    const RoomCardId CardId;
    /// Display order.
    const std::int32_t Order;
    /// Player level needed to enter the mode.
    const std::int32_t MinLevelForEntry;

protected:
    RoomCardBase(RoomCardType cardType, RoomCardId cardId, std::int32_t order, std::int32_t minLevelForEntry) :
        CardType(cardType), CardId(cardId), Order(order), MinLevelForEntry(minLevelForEntry)
    {}
};

using RoomCardPtr = std::shared_ptr<const RoomCardBase>;
using RoomCardList = std::vector<RoomCardPtr>;

/// The classic, plus, tournament and timed-mode cards, with the players in the mode.
class RegularRoomCard final : public RoomCardBase
{
public:
    RegularRoomCard(RoomCardId cardId, std::int32_t order, std::int32_t minLevelForEntry, std::int32_t userCount) :
        RoomCardBase(RoomCardType::Regular, cardId, order, minLevelForEntry), UserCount(userCount)
    {}

    const std::int32_t UserCount;
};

class WatchAndPlayRoomCard final : public RoomCardBase
{
public:
    WatchAndPlayRoomCard(std::int32_t order, std::int32_t minLevelForEntry, std::int32_t remaining) :
        RoomCardBase(RoomCardType::Regular, RoomCardId::WatchAndPlay, order, minLevelForEntry), Remaining(remaining)
    {}

    /// Plays left.
    const std::int32_t Remaining;
};

class ContiniousPlayRoomCard final : public RoomCardBase
{
public:
    ContiniousPlayRoomCard(std::int32_t order, std::int32_t minLevelForEntry) :
        RoomCardBase(RoomCardType::Regular, RoomCardId::ContinuousPlay, order, minLevelForEntry)
    {}
};

/// A card that leads to the store page of a sister game; open to every level.
class CrossPromoRoomCard final : public RoomCardBase
{
public:
    CrossPromoRoomCard(RoomCardId cardId, std::int32_t order, std::string url, std::int32_t gameId) :
        RoomCardBase(RoomCardType::Crosspromo, cardId, order, 1), Url(std::move(url)), GameId(gameId)
    {}

    const std::string Url;
    const std::int32_t GameId;
};

} // namespace Quadrel::Core
