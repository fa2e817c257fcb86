/*
 * Rebuilds the current room's table list from the server's answer. The constructor looks up the
 * models, and each answer then clears the old list, stores the head count, turns the entries into
 * table models and hands the finished list over in one call. The user's own table is left out, and
 * a list that ends up empty is replaced by placeholders.
 */
#include "Core/Remote/Game/Response/GetRoomDataResponseCommand.h"

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/IFacebookService.h"

#include <utility>

namespace Quadrel::Core {

GetRoomDataResponseCommand::GetRoomDataResponseCommand(const ServiceLocatorPtr& locator) :
    _currentRoom(RequireService<CurrentRoomModel>(locator, "the current room")),
    _user(RequireService<UserModel>(locator, "the user model")), _pictures(OptionalService<IFacebookService>(locator))
{}

void GetRoomDataResponseCommand::ExecuteCommand(GetRoomDataResponse& reply)
{
    _currentRoom->SetTables({});
    _currentRoom->Users = SaturatingAdd(reply.WaitingCount, reply.PlayingCount);
    TableList tables;
    for (const std::optional<TableResponseEntry>& entry :
         reply.GameListEntries.value_or(std::vector<std::optional<TableResponseEntry>>{})) {
        // An entry can be empty in the answer; it yields no table.
        if (!entry)
            continue;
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
        // An empty seat still adds a blank player, so later players keep their index: with seats
        // A, empty, B, the last stays at index 2.
        for (const std::optional<TablePlayerResponseEntry>& player : entry->Players) {
            if (!player) {
                table->Users.emplace_back();
                continue;
            }
            TableSeatPlayerModel seat;
            seat.UserId = std::to_string(player->Uid);
            seat.Name = player->Name.value_or("");
            // Pictures need the optional service and a user id of 1 or more; other seats keep
            // their default URL.
            if (_pictures && player->Uid >= 1)
                seat.FacebookImageUrl = _pictures->GetProfilePictureUrl(seat.UserId, SeatPictureSize, SeatPictureSize);
            table->Users.emplace_back(std::move(seat));
        }
        tables.push_back(std::move(table));
    }
    // This also happens when the only table listed was the user's own.
    if (tables.empty())
        tables = _currentRoom->CreateHollowTables();
    _currentRoom->SetTables(std::move(tables));
}

} // namespace Quadrel::Core
