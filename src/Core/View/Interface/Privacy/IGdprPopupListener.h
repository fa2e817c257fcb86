/*
 * Reports the close press of the popup with the player's id and PIN.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IGdprPopupListener : public virtual Object
{
public:
    virtual void OnCloseButtonClicked() = 0;
};

} // namespace Quadrel::Core
