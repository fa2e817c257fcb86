/*
 * Reports the VIP center's close and FAQ buttons to its handler.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVipCenterListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
    virtual void OnFaqButtonPressed() = 0;
};

} // namespace Quadrel::Core
