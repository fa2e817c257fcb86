#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

// The keys under which the menu context registers the Vured screens, so that a service or another screen opens and
// closes them without knowing their classes.

/// The Vured lobby: the tables of the period and matchmaking.
class IVuredLobbyController : public virtual Object
{};

/// The rules of the Vured mode.
class IVuredInfoController : public virtual Object
{};

/// The popup that ends a Vured hand, in the game context.
class IVuredGameEndPopupController : public virtual Object
{};

/// The pages that introduce the Vured mode.
class IVuredTutorialController : public virtual Object
{};

} // namespace Quadrel::Core
