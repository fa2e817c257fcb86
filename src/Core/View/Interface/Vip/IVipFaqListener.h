/*
 * Callback by which the VIP questions view reports its close button.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVipFaqListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
};

} // namespace Quadrel::Core
