#pragma once

#include "Packages/CorvaneCore/Threading/IHeartBeat.h"
#include "Runtime/IDisposable.h"

namespace Corvane::Core {

/// A heartbeat that ticks when its owner pumps it. A listener's exception ends that tick: the later listeners miss it.
class ManualHeartBeat final : public IHeartBeat, public IDisposable
{
public:
    Event<>& HeartBeat() override { return _heartBeat; }
    void Pump();
    void Dispose() override {}

private:
    Event<> _heartBeat;
};

} // namespace Corvane::Core
