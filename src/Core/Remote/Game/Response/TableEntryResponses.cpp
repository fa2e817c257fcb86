/*
 * Ties the fields of the table-entry messages to the server's JSON keys. Every MapJson maps the
 * base fields first, among them the error code that the join, create and sit handlers test.
 * Several keys differ from the field names, so a renamed field must keep its key text.
 */
#include "Core/Remote/Game/Response/TableEntryResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void JoinGameResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("room", RoomId);
    json("players", Players);
    json("spectators", Spectators);
    json("gameCost", GameCost);
    // The same key fills SafeChip in the create answer; both values end up as the pot's reward.
    json("chipsForTARVO", GameCash);
    json("gameActive", GameActive);
    json("pileCount", PileCount);
    json("gosterge", Trump);
    json("ownerPos", OwnerPosition);
    json("tableId", TableId);
    json("currentGameId", GameId);
    json("maxPlayerCount", MaxPlayerCount);
    json("minPlayerCountForJackpot", MinPlayerCountForSafe);
    json("pos", Position);
    json("gameType", GameType);
    json("currentPlayerPos", CurrentPlayerPos);
    // The handler converts the entries one by one, so a single unreadable discard does not spoil
    // the list.
    json("lastTiles", LastTiles);
    json("maxJackpot", MaxJackpot);
    json("requiredGameForJackpot", RequiredGameForJackpot);
}

void CreateTableResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("owner", IsOwner);
    json("tableId", TableId);
    json("currentGameId", GameId);
    json("maxPlayerCount", MaxPlayerCount);
    json("minPlayerCountForJackpot", MinPlayerCountForSafe);
    json("room", RoomId);
    json("gameCost", GameCost);
    json("maxJackpot", MaxJackpot);
    json("gameType", GameType);
    json("player", TablePlayer);
    json("chipsForTARVO", SafeChip);
    json("requiredGameForJackpot", RequiredGameForJackpot);
}

void SitResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("pos", Position);
    json("owner", IsOwner);
}

void StandResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    // 0 means that play goes on; any other value ends the hand.
    json("gamePot", GamePot);
    json("cause", Reason);
    // The seat that was left, which the handler compares with the user's own.
    json("from", Position);
    json("ownerUid", OwnerUid);
    json("experience", Exp);
}

void PlayerJoinTableResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("player", TablePlayer);
}

void PlayerLeftTableResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("pos", Position);
    json("ownerUid", OwnerUid);
    // The leaver's id, by which the handler tells whether it was the user; the seat in "pos" is
    // not used for that.
    json("uid", Uid);
    json("gamePot", GamePot);
    json("experience", Exp);
}

void SpectatorJoinedGameResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    // The spectator arrives under the same key as a seated player does in the join message.
    json("player", Spectator);
}

void ReturnToRoomResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("room", Room);
}

} // namespace Quadrel::Core
