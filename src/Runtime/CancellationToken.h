#pragma once

#include "Runtime/Event.h"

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

} // namespace Runtime
