#pragma once

#include "Packages/CorvaneCore/Net/NetSettings.h"
#include "Packages/CorvaneCore/Net/NetStatusBase.h"
#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include "Runtime/Event.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>

namespace Corvane::Core {

/// The state, events, waits and lag measurement that both net statuses share. A request counts as lagging once a
/// fraction of its time-out has passed; one request is watched at a time.
class NetStatusCommon : public NetStatusBase
{
public:
    NetStatusCommon(NetSettings settings, std::shared_ptr<ThreadDispatcherBase> threadDispatcher);

    bool IsOnline() const override;
    void SetIsOnline(bool online) override;
    bool IsLagging() const override;
    Task<> WaitUntilOnline() override;
    Task<> RunWhenOnline(std::function<void(bool)> action, TimeSpan timeout) override;
    Task<> WaitForFirstCheck() override;
    void StartPeriodicCheck() override;
    void StopPeriodicCheck() override;
    void NotifyRequestStarted(TimeSpan timeout) override;
    void NotifyRequestSuccess() override;
    void NotifyRequestSuccess(const WebRequestEventArgs& args) override;
    void NotifyRequestError() override;
    void Dispose() override { Dispose(true); }

    bool IsDisposed() const { return _disposed; }

protected:
    virtual void Dispose(bool disposing);
    /// One check of connectivity, which sets the answer.
    virtual Task<> ActiveCheck() = 0;
    /// False, with the failed precondition, once disposed.
    bool CheckNotDisposed() const;
    bool IsPeriodicCheckRunning() const { return _periodicCheckRunning; }
    void SetPeriodicCheckRunning(bool running) { _periodicCheckRunning = running; }
    void RunPeriodicCheck();

    NetSettings Settings;
    std::shared_ptr<ThreadDispatcherBase> ThreadDispatcher;

private:
    static Task<> WaitFor(Event<>& event);

    bool _disposed = false;
    bool _online = false;
    bool _firstCheckPerformed = false;
    float _lagTime = 0;
    bool _checkingRequest = false;
    bool _lagging = false;
    bool _periodicCheckRunning = false;
};

} // namespace Corvane::Core
