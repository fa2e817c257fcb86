#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IWatchAdPopupListener : public virtual Object
{
public:
    virtual void OnClosed() = 0;
    virtual void OnWatchAdButtonPressed() = 0;
    /// The "do not show again today" toggle changed to `isActive`.
    virtual void OnDoNotShowAgainTogglePressed(bool isActive) = 0;
};

} // namespace Quadrel::Core
