/*
 * Ties the fields of the hand and chat messages to their JSON keys. Each message maps the fields
 * of its base first, which include the result code the handlers test; the records nested in the
 * end-of-hand message have no such base. Several keys differ from the field names, so a field can
 * be renamed freely, but a key must match the server's.
 */
#include "Core/Remote/Game/Response/HandResponses.h"

namespace Quadrel::Core {

void GameStartResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("gosterge", Indicator);
    // The same key carries the jackpot at the end of a hand, where it fills Cash.
    json("chipsForTARVO", SafeChip);
    json("starterPos", StarterPos);
    json("deck", TileIds);
    json("t", Timestamp);
    json("gameId", GameId);
    json("requiredGameForJackpot", RequiredGameForJackpot);
    json("gameCountForJackpot", GameCountForJackpot);
}

void GameStartedByOwnerResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("countdown", Countdown);
}

void TrumpResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("pos", Position);
}

void DrawTileResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    // All three are optional fields, so a missing key can be told from a real 0, which in From
    // means the discard stack.
    json("from", From);
    json("pileCount", PileCount);
    json("token", Tile);
}

void ThrowTileResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("token", Tile);
    json("from", From);
    json("pileCount", PileCount);
    json("autoplay", AutoPlayCount);
    json("nextPos", NextPos);
    json("timer", Timer);
    json("multiplier", Multiplier);
}

void GoToDoubleResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("pos", Position);
}

void EndGamePlayers::MapJson(Platform::JsonFields& json)
{
    json("userChips", Chips);
    json("userPos", Position);
    // Here the key holds one seat's level block, and it may be absent.
    json("experience", Experience);
}

void PlayerList::MapJson(Platform::JsonFields& json)
{
    json("users", EndGamePlayerList);
}

void GameEndResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("gamePot", GamePot);
    json("chipsForTARVO", Cash);
    json("balance", LastChipBalance);
    // At this level the same key holds the wrapper around all seats' results, whose own "users"
    // key has the list.
    json("experience", Players);
    json("hand", TileIds);
    json("lastThrown", LastThrownTileId);
    json("finishedWithTarvo", IsFinishedWithTarvo);
    json("double", IsDouble);
    json("safeAmount", EarnedSafeAmount);
    // Sent as text: "DRAW" maps to Draw.
    json("gameEndType", GameEndType);
}

void ChatMessageResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("text", Message);
    json("senderUid", SenderUid);
    json("senderName", SenderName);
    json("senderPos", SenderPos);
    // Kept unchanged as the line's id.
    json("signedChatData", MessageUniqueId);
}

} // namespace Quadrel::Core
