/*
 * Callbacks for the two ways out of a finished Vured hand.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVuredGameEndListener : public virtual Object
{
public:
    virtual void OnClickNewGame() = 0;
    virtual void OnClickLeaveTable() = 0;
};

} // namespace Quadrel::Core
