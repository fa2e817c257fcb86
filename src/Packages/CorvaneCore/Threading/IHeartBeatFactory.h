/*
 * Interface for making a heartbeat that belongs to a given dispatcher and interval.
 */
#pragma once

#include "Packages/CorvaneCore/Threading/IHeartBeat.h"

#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

#include <memory>

namespace Corvane::Core {

// A forward declaration is enough here, since only a shared_ptr to the type is named.
class ThreadDispatcherBase;

class IHeartBeatFactory : public virtual Object
{
public:
    virtual std::shared_ptr<IHeartBeat> CreateTimerHeartBeat(std::shared_ptr<ThreadDispatcherBase> threadDispatcher,
                                                             TimeSpan delay) = 0;
};

} // namespace Corvane::Core
