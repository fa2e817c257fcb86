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
    if (claimed != held)
        return FinishVerdict::WrongTile;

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
