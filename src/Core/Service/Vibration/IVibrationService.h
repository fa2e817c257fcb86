#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IVibrationService : public virtual Object
{
public:
    /// Vibrates once, unless the player switched vibration off.
    virtual void Vibrate() = 0;
};

} // namespace Quadrel::Core
