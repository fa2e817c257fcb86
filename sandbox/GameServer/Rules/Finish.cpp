#include "Finish.h"

#include "Sets.h"
#include "Tiles.h"

#include <algorithm>

namespace Sandbox {

FinishVerdict JudgeFinish(std::span<const int> rack, int lastThrown, const std::vector<std::vector<int>>& sets,
                          bool goingDouble, int indicator)
{
    std::vector<int> claimed{lastThrown};
    for (const std::vector<int>& set : sets)
        claimed.insert(claimed.end(), set.begin(), set.end());
    std::vector<int> held(rack.begin(), rack.end());
    std::ranges::sort(claimed);
    std::ranges::sort(held);
    // Only a tile that is not the player's is a wrong tile. The client lays out only its sets and leaves the loose
    // tiles out, so a hand that leaves some of the rack out is an arrangement that does not finish.
    if (!std::ranges::includes(held, claimed))
        return FinishVerdict::WrongTile;
    if (claimed.size() != held.size())
        return FinishVerdict::HandIsNotValid;

    const bool allPairs = !sets.empty() && std::ranges::all_of(sets, [&](const std::vector<int>& set) {
        return Sets::IsPair(set, indicator);
    });
    if (goingDouble)
        return allPairs ? FinishVerdict::Success : FinishVerdict::NotAllPairs;
    if (allPairs)
        return FinishVerdict::PairsWithoutDouble;
    const bool allSets = std::ranges::all_of(sets, [&](const std::vector<int>& set) {
        return Sets::IsRun(set, indicator) || Sets::IsGroup(set, indicator);
    });
    return allSets ? FinishVerdict::Success : FinishVerdict::HandIsNotValid;
}

} // namespace Sandbox
