#include "Packages/CorvaneCore/Net/NetStatusCommon.h"

#include "Packages/CorvaneCore/Net/WebRequestBase.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"

#include "Runtime/Strings.h"

#include <arpa/inet.h>
#include <netdb.h>

namespace Corvane::Core {

NetStatusCommon::NetStatusCommon(NetSettings settings, std::shared_ptr<ThreadDispatcherBase> threadDispatcher) :
    Settings(std::move(settings)), ThreadDispatcher(std::move(threadDispatcher))
{}

bool NetStatusCommon::CheckNotDisposed() const
{
    return static_cast<bool>(Preconditions::False(_disposed, "disposed"));
}

bool NetStatusCommon::IsOnline() const
{
    return CheckNotDisposed() && _online;
}

void NetStatusCommon::SetIsOnline(bool online)
{
    if (_disposed)
        return;
    const bool hadFirstAnswer = _firstCheckPerformed;
    const bool wasOnline = _online;
    _online = online;
    _firstCheckPerformed = true;
    ConnectionUpdated.Raise();
    if (!hadFirstAnswer)
        FirstCheckPerformed.Raise();
    if (wasOnline != online) {
        (online ? WentOnline : WentOffline).Raise();
        StatusChanged.Raise();
    }
}

bool NetStatusCommon::IsLagging() const
{
    if (!CheckNotDisposed())
        return false;
    return (_checkingRequest && TimeUtil::CurrentTime() >= _lagTime) || _lagging;
}

Task<> NetStatusCommon::WaitFor(Event<>& event)
{
    const TaskCompletionSource<> done;
    // Held by the listener itself: it is for one raise, which no owner outlives to hold a scope for it.
    auto heard = std::make_shared<Subscription>();
    *heard = event.AddUntilRemoved([heard, done] {
        heard->Reset();
        done.TrySetResult();
    });
    return done.GetTask();
}

Task<> NetStatusCommon::WaitUntilOnline()
{
    if (_disposed || _online)
        return Task<>::Completed();
    return WaitFor(WentOnline);
}

Task<> NetStatusCommon::WaitForFirstCheck()
{
    if (_disposed || _firstCheckPerformed)
        return Task<>::Completed();
    return WaitFor(FirstCheckPerformed);
}

Task<> NetStatusCommon::RunWhenOnline(std::function<void(bool)> action, TimeSpan timeout)
{
    if (!CheckNotDisposed())
        return Task<>::Completed();
    const TaskCompletionSource<> done;
    CallbackWithTimeout(
        WaitUntilOnline(),
        [action = std::move(action), done](const Task<>&, bool timedOut) {
            if (action)
                action(!timedOut);
            done.TrySetResult();
        },
        timeout, ThreadDispatcher)
        .Forget();
    return done.GetTask();
}

void NetStatusCommon::StartPeriodicCheck()
{
    if (_disposed || _periodicCheckRunning)
        return;
    _periodicCheckRunning = true;
    RunPeriodicCheck();
}

void NetStatusCommon::StopPeriodicCheck()
{
    _periodicCheckRunning = false;
}

void NetStatusCommon::RunPeriodicCheck()
{
    if (_disposed || !_periodicCheckRunning)
        return;
    ActiveCheck().Callback([self = Self(this)] {
        if (self->_disposed || !self->_periodicCheckRunning)
            return;
        TaskUtil::Delay(self->Settings.PeriodicCheckDelayTimeSpan(), {}, self->ThreadDispatcher).Callback([self] {
            self->RunPeriodicCheck();
        });
    });
}

void NetStatusCommon::NotifyRequestStarted(TimeSpan timeout)
{
    if (_disposed || _checkingRequest)
        return;
    _checkingRequest = true;
    _lagTime =
        TimeUtil::CurrentTime() + Settings.LagSignalThresholdFraction() * static_cast<float>(timeout.TotalSeconds());
}

void NetStatusCommon::NotifyRequestSuccess()
{
    NotifyRequestSuccess(WebRequestEventArgs{});
}

void NetStatusCommon::NotifyRequestSuccess(const WebRequestEventArgs& args)
{
    if (_disposed)
        return;
    const bool local = args.Request && ToLower(args.Request->Url()).starts_with("file://");
    if (!local)
        SetIsOnline(true);
    _lagging = _checkingRequest && TimeUtil::CurrentTime() >= _lagTime;
    _checkingRequest = false;
}

void NetStatusCommon::NotifyRequestError()
{
    if (_disposed)
        return;
    SetIsOnline(false);
    _checkingRequest = false;
    _lagging = false;
}

void NetStatusCommon::Dispose(bool disposing)
{
    if (_disposed)
        return;
    _disposed = true;
    if (disposing)
        _periodicCheckRunning = false;
}

} // namespace Corvane::Core
