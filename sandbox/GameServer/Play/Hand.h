#pragma once

#include "sandbox/GameServer/Rules/Finish.h"

#include <array>
#include <optional>
#include <random>
#include <vector>

namespace Sandbox {

/// One hand of play: the pile, each seat's rack and discard stack, the indicator and whose turn it is. It enforces the
/// order of moves and keeps every one of the 106 tiles in exactly one place; it sends nothing and knows no players.
class Hand
{
public:
    static constexpr int MostSeats = 4;
    static constexpr int RackSize = 14;

    /// Shuffles and deals to the seats marked in `seated`; `starter` gets the fifteenth tile and moves first.
    Hand(std::array<bool, MostSeats> seated, int starter, std::mt19937_64& random);

    int Indicator() const { return _indicator; }
    int Turn() const { return _turn; }
    /// The seat that played before `seat`, whose stack `seat` may draw from.
    int PreviousSeat(int seat) const;
    int NextSeat(int seat) const;
    bool IsSeated(int seat) const { return seat >= 0 && seat < MostSeats && _seated[seat]; }
    /// The seat whose turn it is has fifteen tiles and must discard or finish.
    bool HasDrawn() const { return Rack(_turn).size() == RackSize + 1; }
    int PileCount() const { return static_cast<int>(_pile.size()); }
    const std::vector<int>& Rack(int seat) const { return _racks.at(static_cast<std::size_t>(seat)); }
    const std::vector<int>& Stack(int seat) const { return _stacks.at(static_cast<std::size_t>(seat)); }
    bool IsGoingDouble(int seat) const { return _double.at(static_cast<std::size_t>(seat)); }

    /// The drawn tile, or none when the move is not allowed.
    std::optional<int> Draw(int seat, bool fromPile);
    bool Discard(int seat, int tile);
    /// Ends the hand when the verdict is a success.
    FinishVerdict Finish(int seat, int lastThrown, const std::vector<std::vector<int>>& sets);
    /// Ends the hand as a win of `seat` without judging its rack, for a test that needs a chosen outcome: the seat's
    /// last tile goes to its stack as the finishing tile, which is answered, and the rest stays as the winner's set.
    std::optional<int> FinishWithoutJudging(int seat);
    /// Once per hand; from then on the seat can only finish in pairs.
    bool GoDouble(int seat);
    /// The indicator's twin may be shown by the seat whose first turn it is.
    bool ShowIndicator(int seat);

    bool IsOver() const { return _over; }

    /// Every tile in exactly one place: pile, racks, stacks, or the indicator.
    bool TilesAccountedFor() const;

private:
    std::array<bool, MostSeats> _seated;
    std::array<std::vector<int>, MostSeats> _racks;
    std::array<std::vector<int>, MostSeats> _stacks;
    std::array<bool, MostSeats> _double{};
    std::array<bool, MostSeats> _hasDiscarded{};
    std::vector<int> _pile;
    int _indicator = 0;
    int _turn = 0;
    bool _over = false;
    bool _indicatorShown = false;
};

} // namespace Sandbox
