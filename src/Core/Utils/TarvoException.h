#pragma once

#include "Runtime/Exception.h"

namespace Quadrel::Core {

/// The base of the game's own failures that are raised as exceptions.
QUADREL_EXCEPTION(TarvoException, Exception);

/// A tile asked of the rack grid is not on the rack.
QUADREL_EXCEPTION(TileIndexNotFoundException, TarvoException);
QUADREL_EXCEPTION(FortuneWheelPurchaseGenericError, TarvoException);
QUADREL_EXCEPTION(NoAdAvailableForFortuneWheelClaim, TarvoException);
/// Declared for the auto-display queue's refusals; nothing raises it.
QUADREL_EXCEPTION(DisplayNotPermittedException, TarvoException);

// These two are never thrown: they are made only to be handed to the crash reporter, and deliberately stand outside
// the game's own hierarchy.
QUADREL_EXCEPTION(ConnectionAttemptFailedException, Exception);
QUADREL_EXCEPTION(PurchaseFailedException, Exception);

} // namespace Quadrel::Core
