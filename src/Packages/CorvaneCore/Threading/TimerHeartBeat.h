#pragma once

#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Runtime/IDisposable.h"

#include "Runtime/MainLoop.h"

namespace Corvane::Core {

/// Ticks at once and then every `delay` of real time, each tick raised through the dispatcher.
class TimerHeartBeat final : public IHeartBeat, public IDisposable
{
public:
    TimerHeartBeat(std::shared_ptr<ThreadDispatcherBase> threadDispatcher, TimeSpan delay);
    ~TimerHeartBeat() override;

    Event<>& HeartBeat() override { return *_heartBeat; }
    void Dispose() override;

private:
    void Tick();

    std::shared_ptr<ThreadDispatcherBase> _threadDispatcher;
    TimeSpan _delay;
    std::shared_ptr<Event<>> _heartBeat = std::make_shared<Event<>>();
    std::mutex _mutex;
    TimerId _timer = TimerId::None;
    bool _disposed = false;
};

namespace Detail {

/// Raises a heartbeat; a listener's exception ends the tick and is dropped.
void RaiseHeartBeat(const Event<>& heartBeat) noexcept;

} // namespace Detail

} // namespace Corvane::Core
