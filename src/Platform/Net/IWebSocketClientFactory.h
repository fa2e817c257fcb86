/*
 * Hands out WebSocket clients behind an interface, so that callers need not name a concrete class.
 */
#pragma once

#include "Platform/Net/IWebSocketClient.h"
#include "Runtime/Object.h"

#include <memory>

namespace Platform {

class IWebSocketClientFactory : public virtual Object
{
public:
    virtual std::shared_ptr<IWebSocketClient> CreateClient() = 0;
};

} // namespace Platform
