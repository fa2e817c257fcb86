#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

// The keys under which the contexts register the race's screens, so that another screen opens and closes them
// without knowing their classes.

/// The race lobby with its ladder.
class IVedozoLobbyController : public virtual Object
{};

/// The search for an opponent.
class IVedozoMatchMakeController : public virtual Object
{};

/// The race's rules.
class IVedozoRulesController : public virtual Object
{};

/// The pages shown once to introduce the race.
class IVedozoTutorialController : public virtual Object
{};

/// The final chest's opening, which holds the turn of the automatic popups while it plays.
class IVedozoFinalPrizeAnimController : public virtual Object
{};

/// The result of a race game, in the game context.
class IVedozoGameEndController : public virtual Object
{};

} // namespace Quadrel::Core
