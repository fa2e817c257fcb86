#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The key under which the menu and game contexts register the store. Whoever opens it sets `StoreData` first: the
/// tab, the source for tracking and, for "not_enough", the reason.
class IStoreController : public virtual Object
{};

} // namespace Quadrel::Core
