#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// Keeps the player from acting twice while a request that changes the screen waits for its reply.
class INetworkUILocker : public virtual Object
{
public:
    virtual void SetRequest(int requestCommand) = 0;
    virtual void SetResponse(int responseCommand) = 0;
    virtual void ForceClose() = 0;
};

} // namespace Quadrel::Core
