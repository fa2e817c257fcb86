/*
 * Called when the server-update bar has filled, possibly more than once.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IServerUpdateListener : public virtual Object
{
public:
    virtual void OnServerReconnect() = 0;
};

} // namespace Quadrel::Core
