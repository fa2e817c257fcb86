#pragma once

#include "Runtime/Object.h"

#include <functional>

namespace Corvane::Core {

/// One step of an engine routine, run once a frame on the main thread; it answers whether the routine goes on.
using NovumRoutine = std::function<bool()>;

/// Runs engine routines once a frame.
class INovumTaskRunner : public virtual Object
{
public:
    /// Steps `routine` once a frame, from the next one on, until it answers false.
    virtual void StartCoroutine(NovumRoutine routine) = 0;
};

} // namespace Corvane::Core
