/*
 * Receives the message popup's button presses, told apart only by side.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IBasicPopupListener : public virtual Object
{
public:
    virtual void OnLeftButtonPressed() = 0;
    virtual void OnRightButtonPressed() = 0;
};

} // namespace Quadrel::Core
