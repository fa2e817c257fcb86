#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVipLevelUpListener : public virtual Object
{
public:
    /// The badge is back in the top bar and the popup may go.
    virtual void OnCloseAnimationFinished() = 0;
};

} // namespace Quadrel::Core
