/*
 * Ties the three wire names of a server entry to its members.
 */
#include "Core/Remote/GameServer.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void GameServer::MapJson(Platform::JsonFields& json)
{
    json("host", Host);
    json("port", Port);
    json("tls", Tls);
}

} // namespace Quadrel::Core
