#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// Hears a fly-in's progress: 0 when the particles set off, up to 1 when the last has arrived. The VIP points' fly-in
/// reports only its start, as 0.
class ICurrencyAnimationListener : public virtual Object
{
public:
    virtual void OnAnimationProgress(float progress) = 0;
};

} // namespace Quadrel::Core
