/*
 * Declares the dispatcher that has no queue: it adds only the way actions run and leaves timers
 * and heartbeats to its base.
 */
#pragma once

#include "Packages/CorvaneCore/Threading/FactoryDispatcher.h"
#include "Packages/CorvaneCore/Threading/ThreadedTimerFactory.h"
#include "Packages/CorvaneCore/Threading/TimerHeartBeatFactory.h"

#include <memory>

namespace Corvane::Core {

/// Runs every action at once on the calling thread.
class ImmediateThreadDispatcher final : public FactoryDispatcher
{
public:
    // Default arguments are evaluated at each call, so New runs again for every dispatcher made
    // without factories.
    ImmediateThreadDispatcher(std::shared_ptr<ITimerFactory> timerFactory = New<ThreadedTimerFactory>(),
                              std::shared_ptr<IHeartBeatFactory> heartBeatFactory = New<TimerHeartBeatFactory>()) :
        FactoryDispatcher(std::move(timerFactory), std::move(heartBeatFactory))
    {}

    void Invoke(Action action) override;

protected:
    void OnDispose(bool disposing) override;
};

} // namespace Corvane::Core
