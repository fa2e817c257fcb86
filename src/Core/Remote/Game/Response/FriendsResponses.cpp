/*
 * Binds the JSON keys of the friend messages to their fields. Each mapping runs the base
 * response's mapping first and then adds its own keys, which must match the server's spelling.
 */
#include "Core/Remote/Game/Response/FriendsResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void FriendsListResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("roster", FriendResponseEntryList);
}

void FriendStatusResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("uid", UId);
    json("status", Status);
}

void AddFriendResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    // "fuid" is the one being asked and "uid" the one asking; swapping them would turn incoming
    // requests into outgoing ones.
    json("fuid", TargetUid);
    json("uid", SourceUid);
    json("chips", SourceChips);
    json("name", SourceName);
}

void ApproveFriendResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    // In this message "uid" is the one who answered, not the one who asked.
    json("uid", Uid);
    json("chips", Chips);
    json("name", Name);
    json("deny", IsDenied);
}

void RemoveFriendResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("uid", Uid);
}

} // namespace Quadrel::Core
