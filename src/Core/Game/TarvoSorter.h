#pragma once

#include "Core/Game/Tile.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Quadrel::Core {

/// A sort's answer: lists of tile identifiers, the sets or pairs in the order they were found, then exactly one list
/// of leftover tiles, which may be empty.
using SortResult = std::vector<std::vector<int>>;

/// The rack's auto-sort into sets or pairs. The sort into sets finds, by a bounded exhaustive search, the first
/// arrangement in a fixed search order that leaves the fewest tiles over; it depends only on the hand, the indicator
/// and the order of the tiles. The sorter remembers its last input and answer of each kind, so it serves one thread at
/// a time.
class TarvoSorter
{
public:
    enum class SortType { None = 0, Regular = 1, Pair = 2 };

    /// The most tiles that one sort takes; more than a rack can hold.
    static constexpr int MaxSortedTiles = 64;

    /// Null when there are fewer tiles than `maxTilesInResult` (or more than `MaxSortedTiles`) or the sort type is
    /// neither kind. The same input of the same kind gets the remembered answer, the very same object, whatever the
    /// indicator.
    std::shared_ptr<const SortResult> Sort(std::span<const int> tiles, int indicator, int maxTilesInResult,
                                           SortType sortType);

    /// Sets covering as many tiles as they can, up to `maxTilesInResult`, followed by the leftovers in number order.
    static SortResult SmartSort(std::span<const int> tiles, int indicator, int maxTilesInResult);
    /// Pairs of equal faces, then the wild tiles paired with the highest tiles left, followed by the leftovers.
    static SortResult PairSort(std::span<const int> tiles, int indicator);

private:
    std::optional<std::vector<int>> _lastSortedSet;
    std::shared_ptr<const SortResult> _lastSortedResult;
    std::optional<std::vector<int>> _lastPairSortedSet;
    std::shared_ptr<const SortResult> _lastPairSortedResult;
};
QUADREL_ENUM(TarvoSorter::SortType, None, Regular, Pair)

} // namespace Quadrel::Core
