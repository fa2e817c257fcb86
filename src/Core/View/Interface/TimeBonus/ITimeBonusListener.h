#pragma once

#include "Platform/Scene/Vector3.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// What the chest reports to its controller.
class ITimeBonusListener : public virtual Object
{
public:
    virtual void OnClick() = 0;
    /// The chips of a claim have reached the seat.
    virtual void OnFinishAnimation() = 0;
    virtual Platform::Vector3 GetTargetPosition() const = 0;
    virtual void OnTimerCompleted() = 0;
    virtual void OnTick(int remaining, int interval) = 0;
};

} // namespace Quadrel::Core
