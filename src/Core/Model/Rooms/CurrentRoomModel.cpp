/*
 * Carries the current room through joining, table updates and leaving. A room being joined waits
 * in PendingRoom until ConfirmPendingRoom copies it in through FillRoomData. LeaveRoom resets the
 * filter and tells the listeners, while Clear is what drops the room data and the tables.
 */
#include "Core/Model/Rooms/CurrentRoomModel.h"

#include "Core/Logging/Logger.h"
#include "Core/Remote/Game/ResultCode.h"

namespace Quadrel::Core {

void CurrentRoomModel::FillRoomData(const RoomModel* room)
{
    if (!room) {
        Logger::Error("[CurrentRoomModel]::FillRoomData roomModel is null");
        return;
    }
    Logger::Debug("[CurrentRoomModel]::FillRoomData {0}", room->Id);
    Id = room->Id;
    Name = room->Name;
    MaxCost = room->MaxCost;
    Users = room->Users;
    MinCost = room->MinCost;
    Commission = room->Commission;
    FilterOptions = room->FilterOptions;
    CanJoin = room->CanJoin;
    MinChips = room->MinChips;
    MaxChips = room->MaxChips;
    MinLevel = room->MinLevel;
    MaxLevel = room->MaxLevel;
    LogicRuleEqualToAnd = room->LogicRuleEqualToAnd;
    // Worked out from the id, not copied from the room.
    SpecialRoomType = TypeOf(room->Id);
}

void CurrentRoomModel::ConfirmPendingRoom(std::int32_t result, const std::string&)
{
    if (result == ResultCode::Ok && PendingRoom) {
        Logger::Debug("[CurrentRoomModel]::ConfirmPendingRoom");
        // The pending room may be this model itself when a join repeats the room the player is in.
        const RoomModelPtr pending = PendingRoom;
        FillRoomData(pending.get());
    }
    // Dropped on failure too, so that a later reply cannot confirm an old room.
    PendingRoom.reset();
}

void CurrentRoomModel::SetTables(TableList tables)
{
    *Tables = std::move(tables);
    // Raised after the swap, so listeners find the new tables in place.
    OnTablesUpdated.RaiseGuarded();
}

TableList CurrentRoomModel::CreateHollowTables() const
{
    // The room's own costs and four seats serve when there are no filter options.
    BetRange range{MinCost, MaxCost};
    int players = HollowTableSeats;
    if (FilterOptions) {
        range = FilterOptions->GetCurrentBetRange();
        if (FilterOptions->PlayerCountFilter != TablePlayerCountFilter::All)
            players = ToUnderlying(FilterOptions->PlayerCountFilter);
    }
    // Integer division, and the top of the range is not reached: 100 to 1100 gives step 100 and
    // costs from 100 to 1000. A range narrower than ten gives step 0, so the tables all cost the
    // minimum.
    const std::int64_t step = (range.Max - range.Min) / HollowTableCount;
    TableList tables;
    for (int k = 0; k < HollowTableCount; ++k) {
        auto table = std::make_shared<TableModel>();
        table->IsHollowTable = true;
        table->GameCost = range.Min + k * step;
        // The ids run from -1 to -10, which keeps the placeholders distinct.
        table->Id = -(k + 1);
        table->MaxPlayerCount = players;
        // Users gets four entries even when the filter sets another MaxPlayerCount.
        table->Users.resize(HollowTableSeats);
        tables.push_back(std::move(table));
    }
    return tables;
}

void CurrentRoomModel::LeaveRoom(std::int32_t errorCode)
{
    // Done before the event, so handlers see the filter already reset.
    if (FilterOptions)
        FilterOptions->ResetFilters();
    OnLeaveRoom.RaiseGuarded(errorCode);
}

void CurrentRoomModel::Clear()
{
    Logger::Debug("[CurrentRoomModel]::Clear");
    // Lets go of the shared options without resetting them.
    FilterOptions.reset();
    // IsInLobby compares with this value.
    Id = -1;
    Name.clear();
    PendingRoom.reset();
    MaxCost = 0;
    Users = 0;
    MinCost = 0;
    MaxChips = -2;
    Commission = 0;
    LogicRuleEqualToAnd = true;
    SpecialRoomType = RoomModel::SpecialRoomType::None;
    // Emptied in place, so holders of the list object see it empty; OnTablesUpdated is not raised.
    Tables->clear();
}

} // namespace Quadrel::Core
