#pragma once

#include "Runtime/IDisposable.h"
#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

#include <memory>

namespace Quadrel::Core {

struct IntervalOptions
{
    /// Also runs the action once at once, inside the call.
    bool InvokeInStart = false;
};

/// Delayed and repeating calls on the main thread, in real time. The owner disposes the handle it gets; dropping the
/// handle cancels nothing.
class ITimingManager : public virtual Object
{
public:
    virtual std::shared_ptr<IDisposable> SetDelayed(TimeSpan delay, Action action) = 0;
    /// Runs `action` after every `interval` until the handle is disposed; the first call comes one interval after.
    virtual std::shared_ptr<IDisposable> SetInterval(TimeSpan interval, Action action,
                                                     IntervalOptions options = {}) = 0;
};

} // namespace Quadrel::Core
