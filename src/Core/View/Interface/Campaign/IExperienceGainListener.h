#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IExperienceGainListener : public virtual Object
{
public:
    /// The star has landed and the popup may go.
    virtual void OnAnimationEnded() = 0;
};

} // namespace Quadrel::Core
