/*
 * Receives the leave and start presses and the countdown's start and finish from the popup between
 * hands.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IStartGamePopUpListener : public virtual Object
{
public:
    virtual void OnLeaveButtonPressed() = 0;
    virtual void OnStartGameButtonPressed() = 0;
    virtual void OnCountdownStarted() = 0;
    virtual void OnTimerFinished() = 0;
};

} // namespace Quadrel::Core
