/*
 * Makes timers and heartbeats through the two factories it was given and sends timer actions to
 * the Invoke of the derived class. Both methods return null once CheckNotDisposed fails, so
 * callers must be ready for that.
 */
#include "Packages/CorvaneCore/Threading/FactoryDispatcher.h"

#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneCore/Threading/IHeartBeatFactory.h"
#include "Packages/CorvaneCore/Threading/ITimer.h"
#include "Packages/CorvaneCore/Threading/ITimerFactory.h"
#include "Runtime/Handle.h"

namespace Corvane::Core {

FactoryDispatcher::FactoryDispatcher(std::shared_ptr<ITimerFactory> timerFactory,
                                     std::shared_ptr<IHeartBeatFactory> heartBeatFactory) :
    _timerFactory(std::move(timerFactory)), _heartBeatFactory(std::move(heartBeatFactory))
{}

std::shared_ptr<ITimer> FactoryDispatcher::StartTimer(TimeSpan delay, Action action)
{
    if (!CheckNotDisposed())
        return nullptr;
    // The callback locks its Handle at firing time and skips the action if the dispatcher can no
    // longer be reached.
    return _timerFactory->CreateTimerBase(delay, [self = Handle<FactoryDispatcher>(this), action = std::move(action)] {
        if (const auto dispatcher = self.Lock())
            dispatcher->Invoke(action);
    });
}

std::shared_ptr<IHeartBeat> FactoryDispatcher::GenerateHeartBeat()
{
    if (!CheckNotDisposed())
        return nullptr;
    return _heartBeatFactory->CreateTimerHeartBeat(Self(this), HeartBeatInterval);
}

} // namespace Corvane::Core
