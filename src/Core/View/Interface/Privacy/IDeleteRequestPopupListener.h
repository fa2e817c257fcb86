/*
 * Reports the press of the deletion notice's one button.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IDeleteRequestPopupListener : public virtual Object
{
public:
    virtual void OnControlButtonClicked() = 0;
};

} // namespace Quadrel::Core
