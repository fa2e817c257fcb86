/*
 * Reports the ban notice's two presses, the data request and the close.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IBanPopupListener : public virtual Object
{
public:
    virtual void OnDataRequestPressed() = 0;
    virtual void OnClosePressed() = 0;
};

} // namespace Quadrel::Core
