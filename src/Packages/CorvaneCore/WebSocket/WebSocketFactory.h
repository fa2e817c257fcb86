/*
 * Hands out each connection as a new WebSocketClientWrapper, which has no host client and reads
 * Closed until its Connect is called.
 */
#pragma once

#include "Packages/CorvaneCore/WebSocket/WebSocketBase.h"
#include "Packages/CorvaneCore/WebSocket/WebSocketClientWrapper.h"
#include "Packages/CorvaneCore/WebSocket/WebSocketFactoryBase.h"

#include <memory>

namespace Corvane::Core {

class WebSocketFactory final : public WebSocketFactoryBase
{
public:
    std::shared_ptr<WebSocketBase> New() override { return Runtime::New<WebSocketClientWrapper>(); }
};

} // namespace Corvane::Core
