/*
 * Makes heartbeats that raise their event through the dispatcher passed in.
 */
#pragma once

#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneCore/Threading/IHeartBeatFactory.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Packages/CorvaneCore/Threading/TimerHeartBeat.h"

#include <memory>

namespace Corvane::Core {

class TimerHeartBeatFactory final : public IHeartBeatFactory
{
public:
    std::shared_ptr<IHeartBeat> CreateTimerHeartBeat(std::shared_ptr<ThreadDispatcherBase> threadDispatcher,
                                                     TimeSpan delay) override
    {
        // The constructor schedules the first tick, so the heartbeat is already running when the
        // caller gets it and needs no start call.
        return New<TimerHeartBeat>(std::move(threadDispatcher), delay);
    }
};

} // namespace Corvane::Core
