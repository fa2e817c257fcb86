#pragma once

#include "Core/Utils/Events/Error.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

/// The game's entry to the ads SDK for the sign-in, the purchase flow and the interstitial rules: it starts the SDK
/// for the signed-in account, shows the after-game interstitial and refreshes the ad configuration.
class IAdService : public virtual Object
{
public:
    /// The maker account of a web login: starts the ads SDK, or updates its account once started.
    virtual void OnUserAuthenticated(const std::string& vyid, const std::string& vToken) = 0;
    /// Shows the loaded interstitial; true when a show was started, and only then is `onClosed` called, once.
    virtual bool ShowInterstitial(std::function<void()> onClosed) = 0;
    virtual bool CanShowInterstitial() = 0;
    /// Refreshes the ad configuration; the task gives the failure, or null.
    virtual Task<ErrorPtr> RequestAdStatusAsync() = 0;
    /// A new ad configuration fetch, not yet run.
    virtual QueueableEventPtr GetAdStatusEvent() = 0;
    /// Completes when the ads SDK's start for the current account has ended, started or not; at once when no start
    /// runs.
    virtual Task<> StartUpEnded() { return Task<>::Completed(); }
};

} // namespace Quadrel::Core
