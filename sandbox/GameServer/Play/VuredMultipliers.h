#pragma once

#include <set>
#include <vector>

namespace Sandbox {

/// The multipliers of a Vured hand. A Vured tile carries the wild tile's number in any colour, or is a fake joker;
/// each one raises the table's multiplier once, when it is first discarded, and the winning hand counts those it
/// holds and the tile it finished with (two for the wild tile itself).
class VuredMultipliers
{
public:
    static constexpr int StartingTableMultiplier = 1;
    static constexpr int WildFinish = 2;

    explicit VuredMultipliers(int indicator) : _indicator(indicator) {}

    bool IsVuredTile(int tile) const;
    /// A discard; true when it raised the table's multiplier.
    bool Discarded(int tile);

    int Table() const { return StartingTableMultiplier + static_cast<int>(_spent.size()); }
    /// The Vured tiles of the winner's sets that have not counted yet, the finishing tile left out.
    int WinnerHand(const std::vector<std::vector<int>>& sets, int lastThrown) const;
    /// Two for the wild tile, one for another Vured tile, else none.
    int Thrown(int lastThrown) const;
    /// What a loser pays, in stakes.
    int Total(const std::vector<std::vector<int>>& sets, int lastThrown) const
    {
        return Table() + WinnerHand(sets, lastThrown) + Thrown(lastThrown);
    }
    /// The Vured tiles of a rack that still count, for a client that signs in again.
    std::vector<int> Active(const std::vector<int>& rack) const;

private:
    int _indicator;
    std::set<int> _spent;
};

} // namespace Sandbox
