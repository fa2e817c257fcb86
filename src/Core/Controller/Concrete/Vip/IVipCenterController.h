#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The key under which a context registers the VIP center.
class IVipCenterController : public virtual Object
{};

} // namespace Quadrel::Core
