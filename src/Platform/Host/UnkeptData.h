#pragma once

#include "Runtime/Event.h"

namespace Platform {

/// Whether this run failed to write something that the player would miss at the next start: his guest identity on
/// this install, or the sign-in that brings him back. Reach it with `Find<UnkeptData>()`. Main thread only.
class UnkeptData
{
public:
    /// Records a failed write of such data; the first one of the run is announced through `OnReported`.
    void Report()
    {
        if (!_reported) {
            _reported = true;
            OnReported.RaiseGuarded();
        }
    }

    bool IsReported() const { return _reported; }

    Event<> OnReported;

private:
    bool _reported = false;
};

} // namespace Platform
