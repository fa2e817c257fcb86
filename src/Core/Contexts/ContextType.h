#pragma once

#include "Runtime/Enum.h"

namespace Quadrel::Core {

/// The contexts of the service locator: the master context, parent of the three screen contexts.
enum class ContextInitializerType { Master = 0, Login = 1, Menu = 2, Game = 3 };
QUADREL_ENUM(ContextInitializerType, Master, Login, Menu, Game)

/// The screen kinds as the user model records them; the same numbers as the switch targets, and 0 before the first
/// switch, which has no name.
enum class ContextType { Login = 1, Menu = 2, Game = 3 };
QUADREL_ENUM(ContextType, Login, Menu, Game)

} // namespace Quadrel::Core
