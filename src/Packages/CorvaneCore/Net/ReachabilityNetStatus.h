/*
 * Declares a net status that tells apart how the network is reached, not just whether it is. The
 * reachability can come from the function given at construction or be set from outside through
 * SetReachability, and both lead to the same events.
 */
#pragma once

#include "Packages/CorvaneCore/Net/NetSettings.h"
#include "Packages/CorvaneCore/Net/NetStatusCommon.h"
#include "Packages/CorvaneCore/Threading/ThreadDispatcherBase.h"

#include "Runtime/Event.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>

namespace Corvane::Core {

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

    // Raised only when the stored reachability changes: the first on a move to NotReachable, the
    // other two on arrival at their kind of network, from whichever state came before.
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
    // True between StartPeriodicCheck and StopPeriodicCheck.
    bool _monitoring = false;
};

} // namespace Corvane::Core
