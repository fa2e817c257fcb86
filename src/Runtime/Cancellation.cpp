/*
 * Carries a stop request from sources to tokens through one shared state. A token reads the flag
 * or registers an action; the first `Cancel` sets the flag, runs the registered actions and drops
 * them. The state's mutex orders the two, so an action is either listed before the raise or run by
 * `Register` itself.
 */
#include "Runtime/Cancellation.h"

#include "Runtime/MainLoop.h"

#include <atomic>

namespace Runtime {

struct Detail::CancellationState
{
    std::mutex Mutex;
    std::atomic<bool> Canceled = false;
    Event<> OnCanceled;
};

bool CancellationToken::IsCanceled() const
{
    return _state && _state->Canceled;
}

void CancellationToken::ThrowIfCanceled() const
{
    if (IsCanceled())
        throw CanceledException("The operation was canceled.");
}

SubscriptionId CancellationToken::Register(Action action) const
{
    if (!_state)
        return SubscriptionId::None;
    {
        const std::scoped_lock lock(_state->Mutex);
        if (!_state->Canceled)
            return _state->OnCanceled.Add(std::move(action));
    }
    // Runs outside the lock, since the action may use this same token and the mutex is not
    // recursive.
    action();
    return SubscriptionId::None;
}

void CancellationToken::Unregister(SubscriptionId id) const
{
    if (_state && id != SubscriptionId::None)
        _state->OnCanceled.Remove(id);
}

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
    state->OnCanceled.RaiseGuarded();
    state->OnCanceled.Clear();
}

void CancellationSource::CancelAfter(TimeSpan delay) const
{
    MainLoop::Schedule(delay, [source = *this] { source.Cancel(); });
}

CancellationToken CancellationSource::Restart()
{
    // The fresh state is in place, and its token taken, before the old one is cancelled, as a
    // listener may change this source.
    const CancellationSource previous = std::exchange(*this, {});
    CancellationToken token = Token();
    previous.Cancel();
    return token;
}

} // namespace Runtime
