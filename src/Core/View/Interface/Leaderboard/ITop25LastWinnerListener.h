/*
 * Tells the listener that the popup with last week's winners closed.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class ITop25LastWinnerListener : public virtual Object
{
public:
    virtual void OnClosed() = 0;
};

} // namespace Quadrel::Core
