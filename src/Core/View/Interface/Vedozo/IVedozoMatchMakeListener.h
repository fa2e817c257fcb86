#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVedozoMatchMakeListener : public virtual Object
{
public:
    virtual void OnCancelButtonPressed() = 0;
    /// Filling the table with bots; the screen offers no control for it.
    virtual void OnFillTableButtonPressed() = 0;
};

} // namespace Quadrel::Core
