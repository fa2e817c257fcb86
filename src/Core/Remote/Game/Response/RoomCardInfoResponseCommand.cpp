/*
 * Converts the server's list of room cards into typed card objects for the rooms service. CardIdOf
 * turns each card's type name into an id, and MakeCard uses that id to choose the class and the
 * record its data is read as. Unknown or unreadable cards are dropped one by one.
 */
#include "Core/Remote/Game/Response/RoomCardInfoResponseCommand.h"

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Platform/Json/Json.h"

#include <array>
#include <utility>

namespace Quadrel::Core {

namespace {

/// The card's data as its kind's record.
template <class Record> Record DataOf(const RoomCardInfoResponse::Card& card)
{
    // The data's shape depends on the card's type, so it is kept as generic JSON, then written out
    // as text and parsed again as the record wanted. An exception from here is caught per card in
    // ExecuteCommand.
    return Platform::FromJson<Record>(card.Data.ToString());
}

RoomCardPtr MakeCard(RoomCardId id, const RoomCardInfoResponse::Card& card)
{
    switch (id) {
    case RoomCardId::Classic:
    case RoomCardId::Plus:
    case RoomCardId::Vedozo:
    case RoomCardId::Vured:
        return std::make_shared<RegularRoomCard>(id, card.Order, card.MinLevelForEntrance,
                                                 DataOf<RegularCardData>(card).UserCount);
    case RoomCardId::WatchAndPlay:
        return std::make_shared<WatchAndPlayRoomCard>(card.Order, card.MinLevelForEntrance,
                                                      DataOf<WatchAndPlayCardData>(card).Remaining);
    case RoomCardId::ContinuousPlay:
        // This kind does not read its data, so malformed data cannot cost it the card.
        return std::make_shared<ContiniousPlayRoomCard>(card.Order, card.MinLevelForEntrance);
    case RoomCardId::TesmorXPromo:
    case RoomCardId::DrovaneXPromo:
    case RoomCardId::QuilletXPromo: {
        const auto data = DataOf<CrossPromoCardData>(card);
        return std::make_shared<CrossPromoRoomCard>(id, card.Order, data.Url.value_or(""), data.GameId);
    }
    // There is no default label, so a compiler can warn when a new RoomCardId has no case here.
    case RoomCardId::None: break;
    }
    return nullptr;
}

} // namespace

RoomCardInfoResponseCommand::RoomCardInfoResponseCommand(const ServiceLocatorPtr& locator) :
    _rooms(RequireService<IRoomsService>(locator, "the rooms service"))
{}

RoomCardId RoomCardInfoResponseCommand::CardIdOf(std::string_view type)
{
    // Names match exactly, including case: "PLUS_ROOMS" gives Plus, "plus_rooms" gives None. A new
    // kind needs an entry here, a larger array size and a case in MakeCard.
    static constexpr std::array<std::pair<std::string_view, RoomCardId>, 9> kinds{{
        {"CLASSIC_ROOMS", RoomCardId::Classic},
        {"PLUS_ROOMS", RoomCardId::Plus},
        {"TREASURE_TOUR", RoomCardId::Vedozo},
        {"ZADEVI", RoomCardId::Vured},
        {"WATCH_AND_PLAY", RoomCardId::WatchAndPlay},
        {"CONTINUOUS_PLAY", RoomCardId::ContinuousPlay},
        {"TESMOR_CROSSPROMO", RoomCardId::TesmorXPromo},
        {"DROVANE_CROSSPROMO", RoomCardId::DrovaneXPromo},
        {"QUILLET_CROSSPROMO", RoomCardId::QuilletXPromo},
    }};
    for (const auto& [name, id] : kinds) {
        if (name == type)
            return id;
    }
    return RoomCardId::None;
}

void RoomCardInfoResponseCommand::ExecuteCommand(RoomCardInfoResponse& reply)
{
    RoomCardList cards;
    // The vector returned by value_or lives for the whole loop. An absent list simply gives no
    // iterations.
    for (const RoomCardInfoResponse::Card& card : reply.Cards.value_or(std::vector<RoomCardInfoResponse::Card>{})) {
        const RoomCardId id = CardIdOf(card.Type.value_or(""));
        if (id == RoomCardId::None)
            continue;
        // The try stands inside the loop: if the second of three cards fails, the first and third
        // still arrive, in the server's order.
        try {
            if (RoomCardPtr made = MakeCard(id, card))
                cards.push_back(std::move(made));
        } catch (const std::exception& e) {
            Logger::Error("[RoomCardInfoResponseCommand]::ExecuteCommand skipped a {0} card: {1}",
                          card.Type.value_or(""), e.what());
        }
    }
    // Called even when no card was kept, so the service also learns of an empty list.
    _rooms->OnRoomInfoReceived(std::move(cards));
}

} // namespace Quadrel::Core
