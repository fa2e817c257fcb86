#pragma once

#include "Runtime/Task.h"

#include <memory>

namespace Quadrel::Core {

/// Lays out the first scene (the bottom canvas, the table's layout parent, the sound mixer and the start-up
/// background), puts the entry object on it and starts the game.
Runtime::Task<> StartGame();

class MainStarter;
/// The starter of the game on the scene now, for tools and tests that look into its composition root; empty before
/// `StartGame` has put it on the scene and after the scene has ended.
std::shared_ptr<MainStarter> RunningGame();

} // namespace Quadrel::Core
