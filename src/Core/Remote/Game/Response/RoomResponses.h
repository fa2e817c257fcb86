#pragma once

#include "Core/Remote/Game/Response/IResponse.h"
#include "Core/Remote/Game/Response/TableRecords.h"
#include "Platform/Json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

// The lobby's messages: the rooms, a room's tables, entering and leaving a room and the main menu's mode cards.

/// GetRooms.
struct GetRoomsResponse final : IResponse
{
    std::int64_t UserCount = 0;
    std::optional<std::vector<RoomData>> Rooms;
    std::optional<std::vector<RoomData>> ExtraRooms;

    void MapJson(Platform::JsonFields& json);
};

/// GetRoomData: the tables of the room the user is in.
struct GetRoomDataResponse final : IResponse
{
    int WaitingCount = 0;
    int PlayingCount = 0;
    /// An entry may be null.
    std::optional<std::vector<std::optional<TableResponseEntry>>> GameListEntries;

    void MapJson(Platform::JsonFields& json);
};

/// JoinRoom: the answer to entering a room.
struct JoinRoomResponse final : IResponse
{
    std::optional<std::string> Message;

    void MapJson(Platform::JsonFields& json);
};

/// LeaveRoom: the answer to leaving a room.
struct LeaveRoomResponse final : IResponse
{};

/// The per-player count of a classic, plus, tournament or timed-mode card.
struct RegularCardData
{
    int UserCount = 0;

    void MapJson(Platform::JsonFields& json);
};

struct WatchAndPlayCardData
{
    int Remaining = 0;

    void MapJson(Platform::JsonFields& json);
};

/// The other game that a cross-promotion card offers.
struct CrossPromoCardData
{
    std::optional<std::string> Url;
    int GameId = 0;

    void MapJson(Platform::JsonFields& json);
};

/// RoomCardInfo: the main menu's mode cards.
struct RoomCardInfoResponse final : IResponse
{
    struct Card
    {
        int Id = 0;
        std::optional<std::string> Name;
        std::optional<std::string> Type;
        /// The record of the card's kind.
        Platform::JsonValue Data;
        int Order = 0;
        int MinLevelForEntrance = 0;

        void MapJson(Platform::JsonFields& json);
    };

    std::optional<std::vector<Card>> Cards;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
