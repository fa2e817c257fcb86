#pragma once

#include "Packages/CorvaneCore/Logging/Logger.h"
#include "Runtime/Event.h"

#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Core {

/// How the host reports the application's life: started, one update a frame, paused and resumed, stopped.
class IApplicationLifecycleProducer : public virtual Object
{
public:
    virtual void Start() = 0;
    virtual void Update(float deltaTimeSeconds) = 0;
    virtual void Pause(bool paused) = 0;
    virtual void Stop() = 0;
};

/// How the kit's services hear of it. An update handler is removed by the id that adding it gave.
class IApplicationLifecycleConsumer : public virtual Object
{
public:
    using UpdateHandler = std::function<void(float deltaTimeSeconds)>;
    enum class HandlerId : std::uint64_t { None = 0 };

    virtual Event<>& Started() = 0;
    virtual Event<bool>& Paused() = 0;
    virtual Event<>& Stopped() = 0;
    virtual HandlerId AddUpdateHandler(UpdateHandler action) = 0;
    /// Nothing happens for an id that is not registered.
    virtual void RemoveUpdateHandler(HandlerId handler) = 0;
};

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
