#pragma once

#include "Packages/CorvaneAds/Managed/AdEntities.h"
#include "Runtime/Event.h"
#include "Runtime/MainLoop.h"
#include "Runtime/TimeSpan.h"

#include <concepts>
#include <functional>

namespace Corvane::Ads::Managed {

/// A one-shot timer on the main loop that a controller owns: arming it again replaces the last, and it is cancelled
/// when its owner goes.
class SlotTimer
{
public:
    SlotTimer() = default;
    SlotTimer(const SlotTimer&) = delete;
    SlotTimer& operator=(const SlotTimer&) = delete;
    ~SlotTimer() { Cancel(); }

    /// A delay below zero counts as none.
    void Arm(Runtime::TimeSpan delay, std::function<void()> action);
    /// Whether it was armed.
    bool Cancel();
    bool Armed() const { return _id != Runtime::TimerId::None; }

private:
    Runtime::TimerId _id = Runtime::TimerId::None;
};

} // namespace Corvane::Ads::Managed
