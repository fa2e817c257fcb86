/*
 * Reports the rating prompt's two answers, a star count or "later".
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IRateUsListener : public virtual Object
{
public:
    virtual void OnRateUsButtonClicked(int starRate) = 0;
    virtual void OnLaterButtonClicked() = 0;
};

} // namespace Quadrel::Core
