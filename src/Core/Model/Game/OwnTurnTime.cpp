#include "Core/Model/Game/OwnTurnTime.h"

#include "Runtime/MainLoop.h"

#include <algorithm>

namespace Quadrel::Core {

void OwnTurnTime::Start(TimeSpan left)
{
    _startedAt = Runtime::MainLoop::RealTime();
    _length = std::max(left, TimeSpan::Zero());
    OnChanged.Raise();
}

void OwnTurnTime::Stop()
{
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

} // namespace Quadrel::Core
