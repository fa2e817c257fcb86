/*
 * Applies the server's room replies to the lobby: room lists and menu cards go to the rooms
 * service, tables to the current room, and join and leave results to the objects that track them.
 * Each handler looks up its services in its constructor, with OptionalService for those it tests
 * for null before use. The execute methods turn reply records into model objects and hand over the
 * finished list in one call. Menu cards take one step more: the type string becomes a RoomCardId,
 * which selects the record that the card's JSON is read as.
 */
#include "Core/Remote/Game/Response/RoomCommands.h"

#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/RoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Platform/Json/Json.h"

#include <array>
#include <utility>

namespace Quadrel::Core {

namespace {

/// The card's data as its kind's record.
template <class Record> Record DataOf(const RoomCardInfoResponse::Card& card)
{
    // The data was kept as generic JSON because its shape depends on the card's type, so it is
    // written back to text and parsed again as Record. An exception from here passes through
    // MakeCard to the per-card catch in RoomCardInfoResponseCommand::ExecuteCommand.
    return Platform::FromJson<Record>(card.Data.ToString());
}

// Builds the card object for a kind, or returns null for None. The continuous-play case does not
// read the card's data, so malformed data cannot cost that card its place.
RoomCardPtr MakeCard(RoomCardId id, const RoomCardInfoResponse::Card& card)
{
    switch (id) {
    case RoomCardId::Classic:
    case RoomCardId::Plus:
    case RoomCardId::Vedozo:
    case RoomCardId::Vured:
        // Four kinds share this class, so the id is passed along to tell them apart.
        return std::make_shared<RegularRoomCard>(id, card.Order, card.MinLevelForEntrance,
                                                 DataOf<RegularCardData>(card).UserCount);
    case RoomCardId::WatchAndPlay:
        return std::make_shared<WatchAndPlayRoomCard>(card.Order, card.MinLevelForEntrance,
                                                      DataOf<WatchAndPlayCardData>(card).Remaining);
    case RoomCardId::ContinuousPlay:
        return std::make_shared<ContiniousPlayRoomCard>(card.Order, card.MinLevelForEntrance);
    case RoomCardId::TesmorXPromo:
    case RoomCardId::DrovaneXPromo:
    case RoomCardId::QuilletXPromo: {
        const auto data = DataOf<CrossPromoCardData>(card);
        // A missing address becomes an empty string. The minimum level is not passed on for these
        // cards.
        return std::make_shared<CrossPromoRoomCard>(id, card.Order, data.Url.value_or(""), data.GameId);
    }
    // There is no default label, so a compiler that checks switches over enums can report a new
    // RoomCardId that has no case here.
    case RoomCardId::None: break;
    }
    return nullptr;
}

} // namespace

GetRoomsResponseCommand::GetRoomsResponseCommand(const ServiceLocatorPtr& locator) :
    _rooms(RequireService<IRoomsService>(locator, "the rooms service"))
{}

void GetRoomsResponseCommand::ExecuteCommand(GetRoomsResponse& reply)
{
    Logger::Info("Response for Rooms: {0}", Platform::ToJson(reply));
    RoomList rooms;
    // Main rooms come first, then the extra ones, in the server's order. Either list may be
    // absent; if both are, UpdateRooms still runs with an empty list.
    for (const auto* list : {&reply.Rooms, &reply.ExtraRooms}) {
        if (*list) {
            for (const RoomData& room : **list)
                rooms.push_back(room.ToRoomModel(false));
        }
    }
    _rooms->SetTotalCcu(reply.UserCount);
    _rooms->UpdateRooms(rooms);
}

GetRoomDataResponseCommand::GetRoomDataResponseCommand(const ServiceLocatorPtr& locator) :
    _currentRoom(RequireService<CurrentRoomModel>(locator, "the current room")),
    _user(RequireService<UserModel>(locator, "the user model")), _pictures(OptionalService<IFacebookService>(locator))
{}

void GetRoomDataResponseCommand::ExecuteCommand(GetRoomDataResponse& reply)
{
    // The old tables are dropped before the new list is built, so they are already gone when
    // CreateHollowTables is called below.
    _currentRoom->SetTables({});
    // Both counts are ints from the server, and a plain sum such as 2147483647 + 1 would be signed
    // overflow, which is undefined in C++.
    _currentRoom->Users = SaturatingAdd(reply.WaitingCount, reply.PlayingCount);
    TableList tables;
    for (const std::optional<TableResponseEntry>& entry :
         reply.GameListEntries.value_or(std::vector<std::optional<TableResponseEntry>>{})) {
        if (!entry)
            continue;
        // A seat may be null, so the pointer-like test must come before the read of Uid.
        const bool isUsersTable = std::ranges::any_of(
            entry->Players, [this](const auto& player) { return player && IsSameUser(_user->UserId, player->Uid); });
        if (isUsersTable)
            continue;
        auto table = std::make_shared<TableModel>();
        table->Id = entry->Id;
        table->Name = entry->Name.value_or("");
        table->GameCost = entry->GameCost;
        table->ChipsForTarvo = entry->ChipsForTarvo;
        table->OnlineUserCount = entry->UserCount;
        table->MaxPlayerCount = entry->MaxPlayerCount;
        for (const std::optional<TablePlayerResponseEntry>& player : entry->Players) {
            // An empty seat still gets an entry, which keeps list positions equal to seat
            // positions: players A, null, B give three users with B at index 2.
            if (!player) {
                table->Users.emplace_back();
                continue;
            }
            TableSeatPlayerModel seat;
            seat.UserId = std::to_string(player->Uid);
            seat.Name = player->Name.value_or("");
            // Without the picture service, or with an id below 1, the picture address keeps its
            // default.
            if (_pictures && player->Uid >= 1)
                seat.FacebookImageUrl = _pictures->GetProfilePictureUrl(seat.UserId, SeatPictureSize, SeatPictureSize);
            table->Users.emplace_back(std::move(seat));
        }
        tables.push_back(std::move(table));
    }
    // This looks at the filtered list, not at the reply: a reply whose only table is the user's
    // own also ends with placeholders.
    if (tables.empty())
        tables = _currentRoom->CreateHollowTables();
    _currentRoom->SetTables(std::move(tables));
}

JoinRoomResponseCommand::JoinRoomResponseCommand(const ServiceLocatorPtr& locator) :
    _currentRoom(OptionalService<CurrentRoomModel>(locator)),
    _rooms(RequireService<IRoomsService>(locator, "the rooms service"))
{}

void JoinRoomResponseCommand::ExecuteCommand(JoinRoomResponse& reply)
{
    // The room is confirmed or refused before the rooms service hears the result, so whoever
    // reacts to the result finds the current room already settled. The service call stays outside
    // the null test, because the enter request has to end even when there is no current room
    // model.
    if (_currentRoom)
        _currentRoom->ConfirmPendingRoom(reply.ErrorCode, reply.Message.value_or(""));
    _rooms->OnJoinRoomResulted(reply.ErrorCode);
}

LeaveRoomResponseCommand::LeaveRoomResponseCommand(const ServiceLocatorPtr& locator) :
    _currentRoom(RequireService<CurrentRoomModel>(locator, "the current room")),
    _session(OptionalService<ISessionService>(locator)), _leaderboards(OptionalService<LeaderboardCategories>(locator))
{}

void LeaveRoomResponseCommand::ExecuteCommand(LeaveRoomResponse& reply)
{
    // Only a successful leave resets the lobby state and the room leaderboard. The current room
    // gets the code either way and is told last, after those resets.
    if (reply.ErrorCode == 0 && _session)
        _session->SetLobbyBeforeGame(LobbyState::None);
    // The room's players are those of the room just left; the next look at that section asks again.
    if (reply.ErrorCode == 0 && _leaderboards) {
        if (const auto room = _leaderboards->GetCategory(LeaderboardType::Room))
            room->Clear();
    }
    _currentRoom->LeaveRoom(reply.ErrorCode);
}

RoomCardInfoResponseCommand::RoomCardInfoResponseCommand(const ServiceLocatorPtr& locator) :
    _rooms(RequireService<IRoomsService>(locator, "the rooms service"))
{}

// Finds the kind by exact, case-sensitive comparison: "PLUS_ROOMS" gives Plus, while "plus_rooms"
// or an unknown type gives None, which makes ExecuteCommand pass over the card.
RoomCardId RoomCardInfoResponseCommand::CardIdOf(std::string_view type)
{
    // The stated size has to match the number of rows. With ten stated for nine rows, the last
    // would be value-initialised with an empty name, and a card without a type would match it.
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
    // The list returned by value_or is a temporary that the range-for keeps alive until the loop
    // ends, so the card references stay valid.
    for (const RoomCardInfoResponse::Card& card : reply.Cards.value_or(std::vector<RoomCardInfoResponse::Card>{})) {
        const RoomCardId id = CardIdOf(card.Type.value_or(""));
        if (id == RoomCardId::None)
            continue;
        // The try block sits inside the loop so that a failure costs one card: if the third of
        // five has unreadable data, the other four still go through.
        try {
            if (RoomCardPtr made = MakeCard(id, card))
                cards.push_back(std::move(made));
        } catch (const std::exception& e) {
            Logger::Error("[RoomCardInfoResponseCommand]::ExecuteCommand skipped a {0} card: {1}",
                          card.Type.value_or(""), e.what());
        }
    }
    _rooms->OnRoomInfoReceived(std::move(cards));
}

} // namespace Quadrel::Core
