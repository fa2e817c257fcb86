#pragma once

#include "Runtime/Exception.h"

namespace Quadrel::Core {

/// The base of the game's own failures, so that a caller can tell them from the platform's.
QUADREL_EXCEPTION(TarvoException, Exception);

/// A tile asked for by identifier is not on the rack.
QUADREL_EXCEPTION(TileIndexNotFoundException, TarvoException);

} // namespace Quadrel::Core
