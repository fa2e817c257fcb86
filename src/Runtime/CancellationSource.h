#pragma once

#include "Runtime/CancellationToken.h"
#include "Runtime/TimeSpan.h"

namespace Runtime {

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
