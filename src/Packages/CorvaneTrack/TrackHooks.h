#pragma once

#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace Corvane::Services::Track {

struct TrackCallsGeneratedEventArgs
{
    std::string TrackType;
    int Count = 0;
};

/// What the tracking package tells its observers: app-load ids made and renewed, and tracking calls generated.
/// A listener's exception is dropped; once disposed the hooks raise nothing.
class TrackHooks final : public IDisposable
{
public:
    Event<std::int64_t> AppLoadIdInitialized;
    Event<std::int64_t> AppLoadIdRefreshed;
    Event<const TrackCallsGeneratedEventArgs&> TrackCallsGenerated;

    void RaiseAppLoadIdInitialized(std::int64_t appLoadId);
    void RaiseAppLoadIdRefreshed(std::int64_t appLoadId);
    void RaiseTrackCallsGenerated(std::string trackType, int count);

    void Dispose() override { mDisposed = true; }

private:
    std::atomic<bool> mDisposed = false;
};
using TrackHooksBase = TrackHooks;

} // namespace Corvane::Services::Track
