/*
 * Lets the race result popup ask its handler to leave the table.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVedozoGameEndPopUpListener : public virtual Object
{
public:
    virtual void LeaveTable() = 0;
};

} // namespace Quadrel::Core
