#pragma once

#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Runtime/IDisposable.h"

#include "Runtime/Event.h"
#include "Runtime/Task.h"

#include <functional>

namespace Corvane::Core {

/// The one answer to whether the device is online and whether the network is slow. Queued web clients wait on it,
/// and anybody can listen to its changes. Used on the main thread.
class NetStatusBase : public IDisposable
{
public:
    Event<> WentOnline;
    Event<> WentOffline;
    Event<> StatusChanged;
    /// Raised by every assignment of the answer, also one that changes nothing.
    Event<> ConnectionUpdated;
    Event<> FirstCheckPerformed;

    virtual bool IsOnline() const = 0;
    virtual void SetIsOnline(bool online) = 0;
    virtual bool IsLagging() const = 0;
    virtual Task<> WaitUntilOnline() = 0;
    /// Calls `action(true)` once online, or `action(false)` when `timeout` passes first.
    virtual Task<> RunWhenOnline(std::function<void(bool)> action, TimeSpan timeout) = 0;
    virtual Task<> WaitForFirstCheck() = 0;
    virtual void StartPeriodicCheck() = 0;
    virtual void StopPeriodicCheck() = 0;
    virtual void NotifyRequestStarted(TimeSpan timeout) = 0;
    virtual void NotifyRequestSuccess() = 0;
    virtual void NotifyRequestSuccess(const WebRequestEventArgs& args) = 0;
    virtual void NotifyRequestError() = 0;
};

} // namespace Corvane::Core
