#pragma once

#include "Runtime/Event.h"
#include "Runtime/TimeSpan.h"

namespace Runtime {

namespace Detail {
struct CancellationState;
}

/// Tells a piece of work that it should stop. A default token is never cancelled.
class CancellationToken
{
public:
    CancellationToken() = default;

    bool IsCanceled() const;
    void ThrowIfCanceled() const;

    /// Runs `action` on the cancelling thread, or at once when the token is cancelled already.
    SubscriptionId Register(Action action) const;
    void Unregister(SubscriptionId id) const;

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<Detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<Detail::CancellationState> _state;
};

/// The cancelling end of a token. Copies share one state, and dropping a source cancels nothing.
class CancellationSource
{
public:
    CancellationSource();

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCanceled() const { return Token().IsCanceled(); }

    void Cancel() const;
    void CancelAfter(TimeSpan delay) const;

    /// Cancels the work under way and gives the token for the work that replaces it.
    CancellationToken Restart();

private:
    std::shared_ptr<Detail::CancellationState> _state;
};

} // namespace Runtime
