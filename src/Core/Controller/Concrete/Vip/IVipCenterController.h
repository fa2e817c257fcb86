#pragma once

#include "Runtime/Object.h"
#include "Runtime/Task.h"

namespace Quadrel::Core {

/// The key under which a context registers the VIP center.
class IVipCenterController : public virtual Object
{
public:
    /// True once the view is loaded and wired; cancelled when the center refuses to open for want of VIP data. An
    /// opener hides its loading overlay when it ends either way.
    virtual Task<bool> ViewLoadedTask() = 0;
};

/// The key under which a context registers the VIP questions, opened from the VIP center.
class IVipFaqController : public virtual Object
{};

} // namespace Quadrel::Core
