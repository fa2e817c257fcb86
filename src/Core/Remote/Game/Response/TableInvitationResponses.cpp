/*
 * Binds the members of the table-invitation messages to their JSON keys. Both replies map the
 * shared IResponse fields before their own, while a user entry has no such base and maps only
 * itself.
 */
#include "Core/Remote/Game/Response/TableInvitationResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void InvitableUserEntry::MapJson(Platform::JsonFields& json)
{
    json("uid", Uid);
    json("chips", Chips);
    json("level", Level);
    json("name", Name);
    json("isVip", IsVip);
}

void RoomInvitableUserListUpdateResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("userList", InvitableUsers);
    json("count", Count);
    json("totalCount", TotalCount);
}

void InvitedToTableResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("inviter", InviterUid);
    json("gameCost", GameCost);
    json("gameSafe", GameSafe);
    json("isPlus", IsPlus);
    json("maxPlayerCount", MaxPlayerCount);
    json("players", Players);
}

} // namespace Quadrel::Core
