/*
 * Reports the two answers to a table invitation, neither with data.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IInviteFromTableListener : public virtual Object
{
public:
    virtual void OnAcceptPressed() = 0;
    virtual void OnClosePressed() = 0;
};

} // namespace Quadrel::Core
