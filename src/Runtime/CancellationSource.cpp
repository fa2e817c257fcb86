/*
 * Flags a shared state as cancelled once, then runs and drops its listeners: now, after a delay or
 * on a restart.
 */
#include "Runtime/CancellationSource.h"

#include "Runtime/CancellationState.h"
#include "Runtime/MainLoop.h"

namespace Runtime {

CancellationSource::CancellationSource() : _state(std::make_shared<Detail::CancellationState>()) {}

void CancellationSource::Cancel() const
{
    // A listener may replace or destroy this source.
    const auto state = _state;
    {
        const std::scoped_lock lock(state->Mutex);
        if (state->Canceled.exchange(true))
            return;
    }
    // Raised without the mutex, which a listener that registers or cancels again would need.
    state->OnCanceled.RaiseGuarded();
    state->OnCanceled.Clear();
}

void CancellationSource::CancelAfter(TimeSpan delay) const
{
    // The copy ties the timer to the present state, so work begun by a later `Restart` is not
    // cancelled by it.
    MainLoop::Schedule(delay, [source = *this] { source.Cancel(); });
}

CancellationToken CancellationSource::Restart()
{
    const CancellationSource previous = std::exchange(*this, {});
    CancellationToken token = Token();
    previous.Cancel();
    return token;
}

} // namespace Runtime
