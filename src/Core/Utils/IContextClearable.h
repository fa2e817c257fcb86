#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// Drops what a service or model holds about the current screen. Called before every switch of screen context.
class IContextClearable : public virtual Object
{
public:
    virtual void ContextClear() = 0;
};

} // namespace Quadrel::Core
