#pragma once

#include "Core/Remote/Game/MessageId.h"

#include <string>

namespace Quadrel::Core {

/// The heartbeat request, written once.
class Ping
{
public:
    static constexpr int Command = MessageId::Ping;
    static const std::string& PingRequest();
};

} // namespace Quadrel::Core
