/*
 * Lets work poll a shared cancelled flag or hang an action on it; a token without state counts as
 * never cancelled.
 */
#include "Runtime/CancellationToken.h"

#include "Runtime/CancellationState.h"

namespace Runtime {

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
        // `Cancel` sets the flag under this mutex, so no action can slip in between the check and
        // the raise and be missed.
        const std::scoped_lock lock(_state->Mutex);
        if (!_state->Canceled)
            return _state->OnCanceled.AddOwnedBy(nullptr, std::move(action));
    }
    action();
    return SubscriptionId::None;
}

void CancellationToken::Unregister(SubscriptionId id) const
{
    if (_state && id != SubscriptionId::None)
        _state->OnCanceled.Remove(id);
}

} // namespace Runtime
