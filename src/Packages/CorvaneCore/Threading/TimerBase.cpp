/*
 * Keeps a flag that marks a timer as disposed and checks it before a restart or cancel, while
 * derived classes do the scheduling in `StartTimer`.
 */
#include "Packages/CorvaneCore/Threading/TimerBase.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Core {

void TimerBase::RestartWithTime(TimeSpan newTime)
{
    if (!Preconditions::False(_disposed, "disposed"))
        return;
    Cancel();
    StartTimer(newTime);
}

void TimerBase::Cancel()
{
    static_cast<void>(Preconditions::False(_disposed, "disposed"));
}

void TimerBase::OnDispose(bool disposing)
{
    if (_disposed)
        return;
    if (disposing)
        Cancel();
    _disposed = true;
}

} // namespace Corvane::Core
