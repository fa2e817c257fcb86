/*
 * Callbacks of the wheel screen; a swipe arrives as a start and an end index.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IFortuneWheelScrollListener : public virtual Object
{
public:
    virtual void OnClosePressed() = 0;
    virtual void OnSwiped(int startIndex, int endIndex) = 0;
    virtual void TEST_Claim() = 0;
};

} // namespace Quadrel::Core
