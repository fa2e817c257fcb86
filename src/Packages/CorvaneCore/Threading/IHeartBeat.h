#pragma once

#include "Runtime/Event.h"

namespace Corvane::Core {

/// A tick source that periodic work subscribes to.
class IHeartBeat : public virtual Object
{
public:
    virtual Event<>& HeartBeat() = 0;
};

} // namespace Corvane::Core
