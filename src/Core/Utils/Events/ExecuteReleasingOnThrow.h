#pragma once

#include "Core/Utils/Events/QueueableEvent.h"

namespace Quadrel::Core {

/// Runs `Execute`; when it throws and the event is still the running one, frees the executor before passing the
/// exception on, so that one broken event does not block every later one.
template <class Release> void ExecuteReleasingOnThrow(const QueueableEventPtr& event, Release release)
{
    try {
        event->Execute();
    } catch (...) {
        release(event);
        throw;
    }
}

} // namespace Quadrel::Core
