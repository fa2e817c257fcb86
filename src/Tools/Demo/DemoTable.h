#pragma once

#include "Runtime/Task.h"

namespace Quadrel::Tools {

/// Lays a demonstration table into the scene: felt, a rack of tiles that can be dragged between its cells, and a
/// banner on a canvas. Escape quits. Completes once every view has loaded.
Runtime::Task<> ShowDemoTable();

} // namespace Quadrel::Tools
