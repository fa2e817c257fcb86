/*
 * Turns readings of a reachability function into an online flag and three transition events. A
 * reading taken by ActiveCheck goes through SetReachability, which stores it, updates the flag and
 * raises at most one event. Starting and stopping the periodic check are idempotent, guarded by
 * one monitoring flag.
 */
#include "Packages/CorvaneCore/Net/ReachabilityNetStatus.h"

#include "Packages/CorvaneCore/Util/Option.h"

#include <arpa/inet.h>
#include <netdb.h>

namespace Corvane::Core {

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
    // The new value is stored before anything is raised, so a listener that asks for Reachability
    // sees it. Going from carrier data to the local network raises only GainedLocalAreaNet, with
    // no loss in between; a repeated value raises none of the three events.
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
    // This reading updates only the online flag; the stored reachability and its events are left
    // alone.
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
    // Without a function the last known state stands.
    if (_internetReachabilityFunc)
        SetReachability(_internetReachabilityFunc());
    return Task<>::Completed();
}

} // namespace Corvane::Core
