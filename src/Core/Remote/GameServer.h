#pragma once

#include <string>

namespace Platform {
class JsonFields;
}

namespace Quadrel::Core {

/// One game server as the web login names it.
struct GameServer
{
    std::string Host;
    int Port = 0;
    bool Tls = false;

    void MapJson(Platform::JsonFields& json);
};

} // namespace Quadrel::Core
