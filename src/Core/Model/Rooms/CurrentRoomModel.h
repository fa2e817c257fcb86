#pragma once

#include "Core/Model/Rooms/RoomModel.h"
#include "Core/Utils/IClearable.h"
#include "Runtime/Event.h"

namespace Quadrel::Core {

/// The room the player is in, with its table list. Being in a room means `Id` is not -1. The room fields are copied
/// from the rooms service's room; the filter options are the same object as there.
class CurrentRoomModel final : public RoomModel, public IClearable
{
public:
    static constexpr int HollowTableCount = 10;
    static constexpr int HollowTableSeats = 4;

    CurrentRoomModel() { Clear(); }

    Event<> OnTablesUpdated;
    /// The game server reports that the player left the room, with its code.
    Event<std::int32_t> OnLeaveRoom;
    Event<> OnFilterOptionsChanged;

    /// The room a join is on its way for.
    RoomModelPtr PendingRoom;
    /// The list object stays for the model's life; new lists replace its contents.
    const std::shared_ptr<TableList> Tables = std::make_shared<TableList>();
    RoomModel::SpecialRoomType SpecialRoomType = RoomModel::SpecialRoomType::None;

    const std::shared_ptr<TableFilterOptions>& GetFilterOptions() const { return FilterOptions; }
    void FillRoomData(const RoomModel* room);
    /// The join-room reply: on success the pending room becomes the current one; the pending room goes either way.
    void ConfirmPendingRoom(std::int32_t result, const std::string& message);
    void SetTables(TableList tables);
    /// Ten placeholder tables spread over the selected stake range; not stored.
    TableList CreateHollowTables() const;
    bool IsInLobby() const { return Id != -1; }
    /// Resets the filter and raises `OnLeaveRoom`; the room data stays until the next fill or clear.
    void LeaveRoom(std::int32_t errorCode);
    void InvokeFilterChanged() { OnFilterOptionsChanged.RaiseGuarded(); }
    void Clear() override;
};

} // namespace Quadrel::Core
