#pragma once

#include "Packages/CorvaneCore/Net/NetSettings.h"
#include "Packages/CorvaneCore/Net/WebClient.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"
#include "Runtime/Event.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>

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

/// Learns from the outcomes of one client's requests and, while its periodic check runs, asks the maker's service
/// host with a GET. An HTTP error status counts as online: the server answered.
class NetStatus final : public NetStatusCommon
{
public:
    NetStatus(std::shared_ptr<WebClientBase> webClient, std::shared_ptr<ThreadDispatcherBase> threadDispatcher,
              NetSettings settings);

    /// While true the periodic check reports offline whatever its outcome.
    bool ForceFailPeriodicCheck = false;

protected:
    Task<> ActiveCheck() override;
    void Dispose(bool disposing) override;

private:
    void HandleOnRequestStarted(const WebRequestEventArgs& args);
    void HandleOnSuccess(const WebRequestEventArgs& args);
    void HandleOnError(const WebRequestEventArgs& args);

    std::shared_ptr<WebClientBase> _webClient;
    /// The client's request outcomes, until disposed.
    Subscriptions _outcomes;
    std::string _testConnectUrl;
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

/// Follows the platform's reachability flag, polled every `PeriodicCheckDelayTimeSpan`.
class ReachabilityNetStatus final : public NetStatusCommon
{
public:
    ReachabilityNetStatus(std::function<NetworkReachability()> internetReachabilityFunc, NetSettings settings,
                          std::shared_ptr<ThreadDispatcherBase> threadDispatcher);

    Event<> LostReachability;
    Event<> GainedCarrierDataNet;
    Event<> GainedLocalAreaNet;

    NetworkReachability Reachability() const;
    void SetReachability(NetworkReachability reachability);
    /// Reads the flag afresh unless the periodic check is running.
    bool GetLatestOnlineStatus();

    void StartPeriodicCheck() override;
    void StopPeriodicCheck() override;

protected:
    Task<> ActiveCheck() override;

private:
    std::function<NetworkReachability()> _internetReachabilityFunc;
    NetworkReachability _reachability = NetworkReachability::NotReachable;
    bool _monitoring = false;
};

/// Host-name look-ups off the calling thread.
class DnsResolver
{
public:
    /// The addresses as texts; fails with `IoException` when the name does not resolve.
    static Task<std::vector<std::string>> GetHostAddressesAsync(std::string host);
};

} // namespace Corvane::Core
