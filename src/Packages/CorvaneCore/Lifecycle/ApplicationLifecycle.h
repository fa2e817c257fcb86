#pragma once

#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleConsumer.h"
#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleProducer.h"

#include "Runtime/Event.h"

#include <vector>

namespace Corvane::Core {

/// Turns the host's notifications into events for the kit's services. It keeps no state of its own and checks no
/// order: each call of the producer raises its event. A subscriber or handler that throws is skipped, unlogged, and
/// the others still hear. Nothing in this system drives the producer side.
class ApplicationLifecycle final : public IApplicationLifecycleProducer, public IApplicationLifecycleConsumer
{
public:
    void Start() override;
    /// Raises `Updated`, then calls the handlers in the order added.
    void Update(float deltaTimeSeconds) override;
    void Pause(bool paused) override;
    void Stop() override;

    Event<>& Started() override { return _started; }
    Event<bool>& Paused() override { return _paused; }
    Event<>& Stopped() override { return _stopped; }
    /// Not part of the consumer's view.
    Event<float>& Updated() { return _updated; }

    HandlerId AddUpdateHandler(UpdateHandler action) override;
    void RemoveUpdateHandler(HandlerId handler) override;

private:
    Event<> _started;
    Event<float> _updated;
    Event<bool> _paused;
    Event<> _stopped;
    std::vector<std::pair<HandlerId, UpdateHandler>> _updateDelegates;
    std::uint64_t _lastHandler = 0;
};

} // namespace Corvane::Core
