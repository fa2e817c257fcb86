/*
 * Gives the ranking replies their wire names, which differ between messages that share the same
 * entry type.
 */
#include "Core/Remote/Game/Response/LeaderboardResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void LeaderboardResponseEntry::MapJson(Platform::JsonFields& json)
{
    json("uid", Uid);
    json("chips", Chips);
    json("level", Level);
    json("name", Name);
    json("rank", Rank);
}

void LeaderboardResponse::MapJson(Platform::JsonFields& json)
{
    // The base mapping is not virtual, so it is called by name; without it the result code would
    // stay 0, which reads as success.
    IResponse::MapJson(json);
    json("players", Players);
}

void UsersInRoomResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("userList", Players);
}

void Top25LeaderboardModel::MapJson(Platform::JsonFields& json)
{
    json("ARN", Tournament);
    json("CHIP", Chip);
    json("SAFE", Safe);
}

void WeeklyTop25Response::MapJson(Platform::JsonFields& json)
{
    // The base mapping is not used here because it reads "resultCode".
    json("command", Command);
    json("error_code", ErrorCode);
    json("until", ExpireTime);
    json("leaderboards", Leaderboards);
}

} // namespace Quadrel::Core
