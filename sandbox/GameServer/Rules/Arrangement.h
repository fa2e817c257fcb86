#pragma once

#include <optional>
#include <span>
#include <vector>

namespace Sandbox {

/// A rack laid out in sets, with the tiles that fit in none.
struct Arrangement
{
    std::vector<std::vector<int>> Sets;
    std::vector<int> Loose;

    int Covered() const;
};

/// The layout in runs and groups that leaves the fewest tiles loose. Runs come out ascending, as a finish sends them.
Arrangement ArrangeInSets(std::span<const int> tiles, int indicator);

/// The layout in pairs that leaves the fewest tiles loose.
Arrangement ArrangeInPairs(std::span<const int> tiles, int indicator);

/// How to finish with fifteen tiles: the tile to finish with and the fourteen laid out, or none.
struct Finish
{
    int LastThrown = -1;
    std::vector<std::vector<int>> Sets;
};
std::optional<Finish> FindFinish(std::span<const int> rack, int indicator, bool inPairs);
/// The same, from the rack's best layout already found.
std::optional<Finish> FindFinish(std::span<const int> rack, int indicator, bool inPairs, const Arrangement& whole);

} // namespace Sandbox
