/*
 * Chooses a bot's moves by arranging its rack in sets or in pairs and comparing how many tiles are
 * covered. TakesDiscard tests whether an offered tile raises that number; Decide settles on sets
 * or pairs, looks for a finish, and failing that picks a tile to throw by its neighbours. Nothing
 * is remembered between calls, so the caller has to carry out GoDouble and pass it back in next
 * time.
 */
#include "BotBrain.h"

#include "sandbox/GameServer/Rules/Tiles.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace Sandbox::BotBrain {
namespace {

/// A bot turns to pairs once this many of its tiles pair up and its sets lag behind.
constexpr int PairedTilesToGoDouble = 10;

Arrangement Arrange(std::span<const int> tiles, int indicator, bool inPairs)
{
    return inPairs ? ArrangeInPairs(tiles, indicator) : ArrangeInSets(tiles, indicator);
}

/// How many tiles of the rack could grow into a set with this one.
int Neighbours(int tile, std::span<const int> rack, int indicator)
{
    const Tiles::Meaning meaning = Tiles::MeaningOf(tile, indicator);
    // Another tile adds at most one point, so 100 keeps a wild tile behind every ordinary one when
    // the least useful is sought.
    if (meaning.Wild)
        return 100;
    int neighbours = 0;
    for (const int other : rack) {
        if (other == tile)
            continue;
        const Tiles::Meaning near = Tiles::MeaningOf(other, indicator);
        if (near.Wild)
            continue;
        const int gap = std::abs(near.Number - meaning.Number);
        // Gaps of 11 and 12 are close because the numbers wrap round: 13 and 1 differ by 12, 12
        // and 1 by 11.
        if (near.Colour == meaning.Colour && (gap == 1 || gap == 2 || gap == 11 || gap == 12))
            ++neighbours;
        else if (near.Colour != meaning.Colour && gap == 0)
            ++neighbours;
        else if (near.Colour == meaning.Colour && gap == 0)
            neighbours += 1; // a pair is worth keeping too
    }
    return neighbours;
}

int LeastUseful(std::span<const int> candidates, std::span<const int> rack, int indicator)
{
    return *std::ranges::min_element(candidates, {}, [&](int tile) { return Neighbours(tile, rack, indicator); });
}

} // namespace

bool TakesDiscard(std::span<const int> rack, int offered, int indicator, bool goingDouble)
{
    if (Tiles::IsWild(offered, indicator))
        return true;
    std::vector<int> with(rack.begin(), rack.end());
    with.push_back(offered);
    // A tie is not enough: a tile that covers nothing more is left for a draw from the pile.
    return Arrange(with, indicator, goingDouble).Covered() > Arrange(rack, indicator, goingDouble).Covered();
}

Decision Decide(std::span<const int> rack, int indicator, bool goingDouble)
{
    Decision decision;
    const Arrangement pairs = ArrangeInPairs(rack, indicator);
    const Arrangement sets = goingDouble ? Arrangement() : ArrangeInSets(rack, indicator);
    if (!goingDouble) {
        // With fifteen tiles this means at least 14 covered, or seven pairs. Below that, 10 paired
        // tiles suffice only if sets cover 8 or fewer.
        const bool pairsClose = pairs.Covered() >= static_cast<int>(rack.size()) - 1;
        if (pairsClose || (pairs.Covered() >= PairedTilesToGoDouble && sets.Covered() < pairs.Covered() - 1)) {
            decision.GoDouble = true;
            // Makes the finish search below use pairs within this same decision.
            goingDouble = true;
        }
    }
    const Arrangement& arrangement = goingDouble ? pairs : sets;
    decision.Finishing = FindFinish(rack, indicator, goingDouble, arrangement);
    if (decision.Finishing) {
        decision.Discard = decision.Finishing->LastThrown;
        return decision;
    }
    std::vector<int> loose = arrangement.Loose;
    // A single loose tile stays even if wild. Two loose wilds are both removed, and the choice
    // then falls to the whole rack.
    std::erase_if(loose, [&](int tile) { return Tiles::IsWild(tile, indicator) && loose.size() > 1; });
    decision.Discard = loose.empty() ? LeastUseful(rack, rack, indicator) : LeastUseful(loose, rack, indicator);
    return decision;
}

} // namespace Sandbox::BotBrain
