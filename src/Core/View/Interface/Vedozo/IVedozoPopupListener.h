/*
 * Reports the race popup's close, without saying which content was showing.
 */
#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVedozoPopupListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
};

} // namespace Quadrel::Core
