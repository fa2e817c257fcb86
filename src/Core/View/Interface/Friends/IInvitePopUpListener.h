/*
 * Reports the invite offer's two buttons; neither says how many chips were offered.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IInvitePopUpListener : public virtual Object
{
public:
    virtual void OnInviteButtonPressed() = 0;
    virtual void OnCloseButtonPressed() = 0;
};

} // namespace Quadrel::Core
