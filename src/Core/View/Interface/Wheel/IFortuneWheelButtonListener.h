/*
 * Callbacks of the main screen's wheel button: presses, and the super wheel's timer running out.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IFortuneWheelButtonListener : public virtual Object
{
public:
    virtual void OnFreeWheelButtonPressed() = 0;
    virtual void OnSuperWheelButtonPressed() = 0;
    virtual void OnSuperWheelTimerFinished() = 0;
};

} // namespace Quadrel::Core
