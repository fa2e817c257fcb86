#include "Packages/CorvaneAds/Managed/Slots/SlotTimer.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/MainLoop.h"
#include "Runtime/TimeSpan.h"

#include <algorithm>

namespace Corvane::Ads::Managed {

void SlotTimer::Arm(Runtime::TimeSpan delay, std::function<void()> action)
{
    Cancel();
    // The timer forgets itself before it acts, so that the action may arm it again.
    _id = Runtime::MainLoop::Schedule(std::max(delay, Runtime::TimeSpan::Zero()), [this, action = std::move(action)] {
        _id = Runtime::TimerId::None;
        action();
    });
}

bool SlotTimer::Cancel()
{
    if (_id == Runtime::TimerId::None)
        return false;
    Runtime::MainLoop::Unschedule(std::exchange(_id, Runtime::TimerId::None));
    return true;
}

} // namespace Corvane::Ads::Managed
