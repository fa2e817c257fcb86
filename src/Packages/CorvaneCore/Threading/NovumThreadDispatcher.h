#pragma once

#include "Packages/CorvaneCore/Threading/ManualHeartBeat.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcherScript.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

namespace Corvane::Core {

/// The dispatcher of the engine's main thread: work handed to it from the main thread runs at once, from any other
/// thread in the next frame. Its one heartbeat ticks once per frame. Made on the main thread, with the loop running.
class NovumThreadDispatcher final : public ThreadDispatcherBase
{
public:
    NovumThreadDispatcher();
    ~NovumThreadDispatcher() override;

    void Invoke(Action action) override;
    /// Runs `action` after `delay` of scaled game time, on the main thread.
    std::shared_ptr<ITimer> StartTimer(TimeSpan delay, Action action) override;
    /// The same heartbeat every time.
    std::shared_ptr<IHeartBeat> GenerateHeartBeat() override;

    const std::shared_ptr<NovumThreadDispatcherScript>& Script() const { return _script; }

protected:
    void OnDispose(bool disposing) override;

private:
    std::shared_ptr<ManualHeartBeat> _heartBeat;
    std::shared_ptr<NovumThreadDispatcherScript> _script;
};

} // namespace Corvane::Core
