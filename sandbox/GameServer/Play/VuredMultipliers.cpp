/*
 * Scores one hand's Vured tiles, with _spent as the shared record: a tile that Discarded has put
 * there adds to Table and is skipped by the other counts.
 */
#include "VuredMultipliers.h"

#include "sandbox/GameServer/Rules/Tiles.h"

namespace Sandbox {

bool VuredMultipliers::IsVuredTile(int tile) const
{
    if (!Tiles::IsValid(tile))
        return false;
    if (Tiles::IsFakeJoker(tile))
        return true;
    return Tiles::Number(tile) == Tiles::Number(Tiles::WildFace(_indicator));
}

bool VuredMultipliers::Discarded(int tile)
{
    // The Vured test runs first because Table adds the size of _spent; a repeated tile fails to
    // insert and returns false.
    return IsVuredTile(tile) && _spent.insert(tile).second;
}

int VuredMultipliers::WinnerHand(const std::vector<std::vector<int>>& sets, int lastThrown) const
{
    int count = 0;
    for (const std::vector<int>& set : sets)
        for (const int tile : set)
            if (tile != lastThrown && IsVuredTile(tile) && !_spent.contains(tile))
                ++count;
    return count;
}

int VuredMultipliers::Thrown(int lastThrown) const
{
    if (!IsVuredTile(lastThrown) || _spent.contains(lastThrown))
        return 0;
    // With a wild face, that face gives 2; a fake joker or the same number on another face gives
    // 1.
    return !Tiles::IsFakeJoker(lastThrown) && Tiles::Face(lastThrown) == Tiles::WildFace(_indicator) ? WildFinish : 1;
}

std::vector<int> VuredMultipliers::Active(const std::vector<int>& rack) const
{
    std::vector<int> active;
    for (const int tile : rack)
        if (IsVuredTile(tile) && !_spent.contains(tile))
            active.push_back(tile);
    return active;
}

} // namespace Sandbox
