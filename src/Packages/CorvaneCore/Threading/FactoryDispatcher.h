#pragma once

#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneCore/Threading/IHeartBeatFactory.h"
#include "Packages/CorvaneCore/Threading/ITimer.h"
#include "Packages/CorvaneCore/Threading/ITimerFactory.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

namespace Corvane::Core {

/// The timers and heartbeats of a plain dispatcher: each timer's action and each tick goes through the dispatcher.
class FactoryDispatcher : public ThreadDispatcherBase
{
public:
    std::shared_ptr<ITimer> StartTimer(TimeSpan delay, Action action) override;
    /// A new heartbeat that ticks every 0.1 s through this dispatcher.
    std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;

protected:
    FactoryDispatcher(std::shared_ptr<ITimerFactory> timerFactory, std::shared_ptr<IHeartBeatFactory> heartBeatFactory);

private:
    std::shared_ptr<ITimerFactory> _timerFactory;
    std::shared_ptr<IHeartBeatFactory> _heartBeatFactory;
};

} // namespace Corvane::Core
