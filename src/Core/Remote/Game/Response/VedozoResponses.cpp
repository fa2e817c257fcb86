/*
 * Binds the members of the tournament replies to their JSON keys. Each reply runs the base mapping
 * first and then adds its own keys. Where a reply carries the user's run, the run stays a raw JSON
 * value, so a malformed one is only noticed when a handler reads it.
 */
#include "Core/Remote/Game/Response/VedozoResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void VedozoEnterResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("userData", VedozoUser);
    json("treasure", VedozoData);
}

// Also serves the six reply types derived from VedozoRunResponse, which add no fields.
void VedozoRunResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("userData", UserData);
}

void VedozoAnnouncementResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("remaining", Remaining);
}

void VedozoUserUpdatedStatusResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("userData", UserData);
}

void VedozoAnnouncementStatisticsResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("stats", VedozoStatistics);
}

// An entry inside the players list, not a reply of its own, so no base mapping is called.
void VedozoMatchMakeResultResponse::Opponent::MapJson(Platform::JsonFields& json)
{
    json("uid", Uid);
    json("name", Name);
}

void VedozoMatchMakeResultResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("players", Players);
}

void VedozoGameResultResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("userData", VedozoUser);
    json("winnerName", WinnerName);
    json("winnerUid", WinnerUid);
    json("gameResult", GameResult);
    // The key and the member differ in name: the lists of tile ids arrive as "hand".
    json("hand", TileIds);
    json("lastThrown", LastThrown);
    json("winnerExperience", WinnerExperience);
    json("loserExperience", LoserExperience);
}

void VedozoBuyOptionsResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("userData", UserData);
    json("option", BoughtOption);
    json("finalPrize", FinalPrize);
}

} // namespace Quadrel::Core
