#pragma once

#include <span>
#include <vector>

namespace Sandbox {

/// How the server judges the sets of a finishing hand. Runs are read in the order given (ascending, 12-13-1 allowed);
/// wild tiles stand for any tile and fake jokers for the wild tile's face.
namespace Sets {

bool IsRun(std::span<const int> tiles, int indicator);
bool IsGroup(std::span<const int> tiles, int indicator);
bool IsPair(std::span<const int> tiles, int indicator);

} // namespace Sets
} // namespace Sandbox
