/*
 * Works out the time left from a start stamp and a length on each call, so nothing has to tick.
 */
#include "Core/Model/Game/OwnTurnTime.h"

#include "Runtime/MainLoop.h"

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

void OwnTurnTime::Start(TimeSpan left)
{
    _startedAt = Runtime::MainLoop::RealTime();
    _length = std::max(left, TimeSpan::Zero());
    OnChanged.Raise();
}

void OwnTurnTime::Stop()
{
    // A second stop in a row raises no event.
    if (!_startedAt)
        return;
    _startedAt.reset();
    OnChanged.Raise();
}

std::optional<double> OwnTurnTime::SecondsLeft() const
{
    if (!_startedAt)
        return std::nullopt;
    return std::max(0.0, _length.TotalSeconds() - (Runtime::MainLoop::RealTime() - *_startedAt));
}

int OwnTurnTime::WholeSeconds(double secondsLeft)
{
    // The small slack keeps rounding noise from adding a second: 5.0000001 gives 5, while 4.2
    // still gives 5.
    return std::max(0, static_cast<int>(std::ceil(secondsLeft - 1e-6)));
}

} // namespace Quadrel::Core
