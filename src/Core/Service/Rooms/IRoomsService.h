#pragma once

#include "Core/Model/Rooms/RoomCardBase.h"
#include "Core/Model/Rooms/RoomModel.h"
#include "Core/Service/Rooms/RoomResults.h"
#include "Runtime/Event.h"
#include "Runtime/Task.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

using RoomList = std::vector<RoomModelPtr>;

/// The lobby's memory of the game server's rooms and room cards, their periodic refresh, and the three lobby requests
/// that expect one reply each: at most one of each kind is in flight, and a second call shares its task.
class IRoomsService : public virtual Object
{
public:
    /// The room-card reply.
    virtual void OnRoomInfoReceived(RoomCardList cards) = 0;
    /// `forced` drops a request in flight and sends a new one.
    virtual Task<RoomCardList> RequestRoomCardInfo(bool forced) = 0;
    /// The request in flight, or the cards at hand, or a new request.
    virtual Task<RoomCardList> GetRoomCardsAsync() = 0;
    virtual Task<CreateTableStatus> CreateTable(std::string name, std::int32_t playerCount, std::int64_t bet) = 0;
    virtual Event<>& OnRoomsUpdated() = 0;
    virtual MenuItemType SelectedItemType() const = 0;
    virtual void SetSelectedItemType(MenuItemType type) = 0;
    virtual std::int64_t TotalCcu() const = 0;
    virtual void SetTotalCcu(std::int64_t count) = 0;
    /// Every room, from the authentication reply.
    virtual void SetRooms(const RoomList& rooms) = 0;
    /// A refresh: known rooms take the new values in place; unknown ones wait for the next `SetRooms`.
    virtual void UpdateRooms(const RoomList& updatedRooms) = 0;
    virtual RoomList GetRooms() const = 0;
    virtual RoomList GetRooms(MenuItemType itemType) const = 0;
    virtual void StartInterval() = 0;
    virtual void StopInterval() = 0;
    virtual std::int64_t GetActiveUserCount(MenuItemType menuItemType) const = 0;
    /// Absent before the first card reply.
    virtual const std::optional<RoomCardList>& GetRoomCards() const = 0;
    virtual bool HasAnyRoomForJoin(MenuItemType itemType) const = 0;
    virtual RoomList GetJoinableRooms(MenuItemType itemType) const = 0;
    /// The create-table reply.
    virtual void OnCreateTableResulted(std::int32_t code) = 0;
    virtual Event<CreateTableStatus>& OnCreateTableResult() = 0;
    virtual Task<JoinRoomResult> JoinRoom(std::int32_t roomId) = 0;
    /// The join-room reply.
    virtual void OnJoinRoomResulted(std::int32_t code) = 0;
    virtual RoomModelPtr GetRoomById(std::int32_t roomId) const = 0;
    virtual void HandleTableClosed() = 0;
    virtual Event<>& OnTableClosed() = 0;
    virtual void KillRoomCardRequest() = 0;
    virtual Event<>& OnRoomCardsInfoChanged() = 0;
    /// Sitting down failed; `gameType` is the name of the table's game mode.
    virtual void JoinError(JoinTableError code, std::string gameType) = 0;
    virtual Event<JoinTableError, std::string>& OnJoinError() = 0;
};

} // namespace Quadrel::Core
