/*
 * Reports a press of the main screen's reward center button.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IRewardCenterButtonListener : public virtual Object
{
public:
    virtual void OnRewardCenterButtonPressed() = 0;
};

} // namespace Quadrel::Core
