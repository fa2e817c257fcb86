#pragma once

#include "Runtime/Object.h"

namespace Platform {

/// The vibration motor.
class IVibrator : public virtual Object
{
public:
    virtual void Vibrate() = 0;
};

} // namespace Platform
