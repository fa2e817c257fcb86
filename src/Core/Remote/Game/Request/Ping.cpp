/*
 * Builds the heartbeat text {"command":6002} on the first call and returns that same string
 * afterwards.
 */
#include "Core/Remote/Game/Request/Ping.h"

#include <cstdlib>

namespace Quadrel::Core {

const std::string& Ping::PingRequest()
{
    static const std::string text = "{\"command\":" + std::to_string(Command) + "}";
    return text;
}

} // namespace Quadrel::Core
