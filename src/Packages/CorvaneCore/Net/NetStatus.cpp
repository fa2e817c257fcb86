#include "Packages/CorvaneCore/Net/NetStatus.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Packages/CorvaneCore/Tasks/VTaskExtensions.h"
#include "Packages/CorvaneCore/Threading/TimeUtil.h"
#include "Runtime/MainLoop.h"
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
    auto id = std::make_shared<SubscriptionId>();
    *id = event.Add([&event, id, done] {
        event.Remove(*id);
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

NetStatus::NetStatus(std::shared_ptr<WebClientBase> webClient, std::shared_ptr<ThreadDispatcherBase> threadDispatcher,
                     NetSettings settings) : NetStatusCommon(std::move(settings), threadDispatcher)
{
    if (!Preconditions::NotNull(webClient, "webClient") ||
        !Preconditions::NotNull(threadDispatcher, "threadDispatcher"))
        return;
    _webClient = std::move(webClient);
    _outcomes.Add(_webClient->OnError, this, &NetStatus::HandleOnError);
    _outcomes.Add(_webClient->OnSuccess, this, &NetStatus::HandleOnSuccess);
    _outcomes.Add(_webClient->OnRequestStarted, this, &NetStatus::HandleOnRequestStarted);
    _testConnectUrl = Format("https://{0}/", ToUpper(Settings.ActiveCheckUrl()));
}

void NetStatus::HandleOnRequestStarted(const WebRequestEventArgs& args)
{
    if (args.Request)
        NotifyRequestStarted(args.Request->TimeoutTimeSpan());
}

void NetStatus::HandleOnSuccess(const WebRequestEventArgs& args)
{
    NotifyRequestSuccess(args);
}

void NetStatus::HandleOnError(const WebRequestEventArgs& args)
{
    if (args.Result && !args.Result->PeekSuccessful()) {
        const WebError kind = args.Result->Kind();
        const ErrorInfoPtr error = args.Result->ErrorInfo();
        const std::string message = error ? error->Message() : std::string();
        const bool connectivity =
            kind == WebError::SslError || kind == WebError::ProgressTimeout || kind == WebError::Timeout ||
            kind == WebError::NoDns || kind == WebError::NoInternet ||
            (kind == WebError::UnknownError &&
             (Contains(message, "Cannot connect to destination host") || Contains(message, "No Internet Connection")));
        if (connectivity) {
            NotifyRequestError();
            return;
        }
    }
    NotifyRequestSuccess(args);
}

Task<> NetStatus::ActiveCheck()
{
    if (IsDisposed()) {
        SetIsOnline(false);
        return Task<>::Completed();
    }
    const std::shared_ptr<WebRequestBase> request =
        _webClient ? _webClient->CreateRequest(_testConnectUrl, std::nullopt) : nullptr;
    if (!request) {
        SetIsOnline(false);
        return Task<>::Completed();
    }
    request->SetMethod(WebMethod::Get);
    request->SetTimeoutTimeSpan(Settings.ActiveCheckTimeoutTimeSpan());
    return request->Send().Callback([self = Self(this), request](const Task<WebResult>& sent) {
        request->Dispose();
        bool reachable = false;
        if (sent.IsSucceeded()) {
            const WebResult& result = sent.Result();
            const HtmlStatus status = result.Response() ? result.Response()->GetHtmlStatus() : HtmlStatus::Undefined;
            reachable =
                result.IsSuccessful() && result.Response() && (status == HtmlStatus::Ok || status == HtmlStatus::Empty);
        }
        self->SetIsOnline(!self->IsDisposed() && reachable && !self->ForceFailPeriodicCheck);
    });
}

void NetStatus::Dispose(bool disposing)
{
    if (IsDisposed())
        return;
    SetIsOnline(false);
    NetStatusCommon::Dispose(disposing);
    if (disposing)
        _outcomes.Clear();
}

ReachabilityNetStatus::ReachabilityNetStatus(std::function<NetworkReachability()> internetReachabilityFunc,
                                             NetSettings settings,
                                             std::shared_ptr<ThreadDispatcherBase> threadDispatcher) :
    NetStatusCommon(std::move(settings), std::move(threadDispatcher)),
    _internetReachabilityFunc(std::move(internetReachabilityFunc))
{}

NetworkReachability ReachabilityNetStatus::Reachability() const
{
    return CheckNotDisposed() ? _reachability : NetworkReachability::NotReachable;
}

void ReachabilityNetStatus::SetReachability(NetworkReachability reachability)
{
    if (IsDisposed())
        return;
    const NetworkReachability old = _reachability;
    _reachability = reachability;
    SetIsOnline(reachability != NetworkReachability::NotReachable);
    if (old == reachability)
        return;
    if (old != NetworkReachability::NotReachable && reachability == NetworkReachability::NotReachable)
        LostReachability.Raise();
    else if (reachability == NetworkReachability::ReachableViaLocalAreaNetwork)
        GainedLocalAreaNet.Raise();
    else if (reachability == NetworkReachability::ReachableViaCarrierDataNetwork)
        GainedCarrierDataNet.Raise();
}

bool ReachabilityNetStatus::GetLatestOnlineStatus()
{
    if (IsDisposed())
        return false;
    if (!_monitoring && _internetReachabilityFunc)
        SetIsOnline(_internetReachabilityFunc() != NetworkReachability::NotReachable);
    return IsOnline();
}

void ReachabilityNetStatus::StartPeriodicCheck()
{
    if (IsDisposed() || _monitoring)
        return;
    _monitoring = true;
    SetPeriodicCheckRunning(true);
    RunPeriodicCheck();
}

void ReachabilityNetStatus::StopPeriodicCheck()
{
    if (!_monitoring)
        return;
    _monitoring = false;
    SetPeriodicCheckRunning(false);
}

Task<> ReachabilityNetStatus::ActiveCheck()
{
    if (_internetReachabilityFunc)
        SetReachability(_internetReachabilityFunc());
    return Task<>::Completed();
}

Task<std::vector<std::string>> DnsResolver::GetHostAddressesAsync(std::string host)
{
    const TaskCompletionSource<std::vector<std::string>> done;
    MainLoop::PostToWorker([host = std::move(host), done] {
        addrinfo* found = nullptr;
        if (getaddrinfo(host.c_str(), nullptr, nullptr, &found) != 0) {
            done.TrySetException(IoException("Cannot resolve " + host));
            return;
        }
        std::vector<std::string> addresses;
        for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
            char text[INET6_ADDRSTRLEN] = {};
            const void* address =
                entry->ai_family == AF_INET6
                    ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(entry->ai_addr)->sin6_addr)
                    : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(entry->ai_addr)->sin_addr);
            if (inet_ntop(entry->ai_family, address, text, sizeof text) &&
                std::ranges::find(addresses, text) == addresses.end())
                addresses.emplace_back(text);
        }
        freeaddrinfo(found);
        done.TrySetResult(std::move(addresses));
    });
    return done.GetTask();
}

} // namespace Corvane::Core
