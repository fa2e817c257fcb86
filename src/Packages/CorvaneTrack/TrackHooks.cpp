/*
 * Raises the three tracking events for their observers. Every raise method first checks that the
 * hooks are not disposed and then goes through one helper, which shields the caller from whatever
 * a listener throws.
 */
#include "Packages/CorvaneTrack/TrackHooks.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Services::Track {

namespace {

// `Args` may be a reference type, so the track-calls event hands its arguments on without a copy.
template <class Args> void RaiseQuietly(const Event<Args>& event, Args args)
{
    if (!event.HasListeners())
        return;
    try {
        event.RaiseToAll(args);
    } catch (...) {
        // A listener's failure is not the tracking call's.
    }
}

} // namespace

void TrackHooks::RaiseAppLoadIdInitialized(std::int64_t appLoadId)
{
    if (Core::Preconditions::False(mDisposed,
                                   "TrackHooks was already disposed when calling RaiseAppLoadIdInitialized()"))
        RaiseQuietly<std::int64_t>(AppLoadIdInitialized, appLoadId);
}

void TrackHooks::RaiseAppLoadIdRefreshed(std::int64_t appLoadId)
{
    if (Core::Preconditions::False(mDisposed, "TrackHooks was already disposed when calling RaiseAppLoadIdRefreshed()"))
        RaiseQuietly<std::int64_t>(AppLoadIdRefreshed, appLoadId);
}

void TrackHooks::RaiseTrackCallsGenerated(std::string trackType, int count)
{
    // The temporary arguments object lives only until this raise returns, so a listener that needs
    // them later must copy them.
    if (Core::Preconditions::False(mDisposed,
                                   "TrackHooks was already disposed when calling RaiseTrackCallsGenerated()"))
        RaiseQuietly<const TrackCallsGeneratedEventArgs&>(TrackCallsGenerated,
                                                          TrackCallsGeneratedEventArgs{std::move(trackType), count});
}

} // namespace Corvane::Services::Track
