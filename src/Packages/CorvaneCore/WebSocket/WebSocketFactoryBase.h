/*
 * Lets code obtain WebSocket connections without naming the class that implements them.
 */
#pragma once

#include "Packages/CorvaneCore/WebSocket/WebSocketBase.h"

#include "Runtime/Object.h"

#include <memory>

namespace Corvane::Core {

class WebSocketFactoryBase : public virtual Object
{
public:
    virtual std::shared_ptr<WebSocketBase> New() = 0;
};

} // namespace Corvane::Core
