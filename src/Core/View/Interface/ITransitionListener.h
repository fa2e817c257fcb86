/*
 * Receives the ends of the transition curtain's covering and uncovering animations.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class ITransitionListener : public virtual Object
{
public:
    virtual void OnOpenAnimationEnded() = 0;
    virtual void OnCloseAnimationEnded() = 0;
};

} // namespace Quadrel::Core
