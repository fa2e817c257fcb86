/*
 * Binds JSON keys to the fields of the lobby's messages. Full replies map the shared IResponse
 * fields first, while the card records, which are no responses themselves, map only their own. One
 * mapping serves both directions, so a changed key affects parsing as well as the logged text of
 * GetRoomsResponse.
 */
#include "Core/Remote/Game/Response/RoomResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void GetRoomsResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("userCount", UserCount);
    json("rooms", Rooms);
    json("extraRooms", ExtraRooms);
}

void GetRoomDataResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("waitingCount", WaitingCount);
    json("playingCount", PlayingCount);
    json("gameList", GameListEntries);
}

void JoinRoomResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("msg", Message);
}

void RegularCardData::MapJson(Platform::JsonFields& json)
{
    json("userCount", UserCount);
}

void WatchAndPlayCardData::MapJson(Platform::JsonFields& json)
{
    json("remaining", Remaining);
}

void CrossPromoCardData::MapJson(Platform::JsonFields& json)
{
    json("url", Url);
    json("gameId", GameId);
}

void RoomCardInfoResponse::Card::MapJson(Platform::JsonFields& json)
{
    json("id", Id);
    json("name", Name);
    json("type", Type);
    // Kept as generic JSON here; the room card handler reads it again once the type is known.
    json("data", Data);
    json("order", Order);
    json("minLevel", MinLevelForEntrance);
}

void RoomCardInfoResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("cards", Cards);
}

} // namespace Quadrel::Core
