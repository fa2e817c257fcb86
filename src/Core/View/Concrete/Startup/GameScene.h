#pragma once

#include "Runtime/Task.h"

namespace Quadrel::Core {

/// Lays out the first scene (the bottom canvas, the table's layout parent, the sound mixer and the start-up
/// background), puts the entry object on it and starts the game.
Runtime::Task<> StartGame();

} // namespace Quadrel::Core
