#include "Packages/CorvaneCore/Threading/TimerHeartBeat.h"

namespace Corvane::Core {

void Detail::RaiseHeartBeat(const Event<>& heartBeat) noexcept
{
    try {
        heartBeat.Raise();
    } catch (...) {
        // The listeners after the one that failed wait for the next tick.
    }
}

TimerHeartBeat::TimerHeartBeat(std::shared_ptr<ThreadDispatcherBase> threadDispatcher, TimeSpan delay) :
    _threadDispatcher(std::move(threadDispatcher)), _delay(delay)
{
    const std::scoped_lock lock(_mutex);
    _timer = MainLoop::Schedule(TimeSpan::Zero(), Weak(this, &TimerHeartBeat::Tick));
}

TimerHeartBeat::~TimerHeartBeat()
{
    Dispose();
}

void TimerHeartBeat::Tick()
{
    {
        const std::scoped_lock lock(_mutex);
        if (_disposed)
            return;
        _timer = MainLoop::Schedule(_delay, Weak(this, &TimerHeartBeat::Tick));
    }
    // Outside the lock: an immediate dispatcher runs the listeners here, and one of them may dispose this heartbeat.
    if (_threadDispatcher)
        _threadDispatcher->Invoke([heartBeat = _heartBeat] { Detail::RaiseHeartBeat(*heartBeat); });
}

void TimerHeartBeat::Dispose()
{
    const std::scoped_lock lock(_mutex);
    if (_disposed)
        return;
    _disposed = true;
    MainLoop::Unschedule(_timer);
}

} // namespace Corvane::Core
