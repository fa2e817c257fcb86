/*
 * Holds the tiles of one hand and moves them between the pile, the racks and the discard stacks.
 * The constructor shuffles, sets the indicator aside and deals; after that a turn is Draw, then
 * Discard or a successful Finish. Which of them is due follows from the size of the rack whose
 * turn it is, not from a flag. The hand ends by a finish or by a discard made with the pile empty,
 * and _over then refuses every further move.
 */
#include "Hand.h"

#include "sandbox/GameServer/Rules/Tiles.h"

#include <algorithm>

namespace Sandbox {

// The starter must be a seated place: the deal skips the others, yet the turn begins there
// regardless.
Hand::Hand(std::array<bool, MostSeats> seated, int starter, std::mt19937_64& random) : _seated(seated), _turn(starter)
{
    std::vector<int> deck(Tiles::Count);
    for (int tile = 0; tile < Tiles::Count; ++tile)
        deck[static_cast<std::size_t>(tile)] = tile;
    // Fisher-Yates with our own unbiased index draws, so that a seed deals the same hands on every standard library.
    const auto below = [&](std::uint64_t bound) {
        // Draws at or above the largest usable multiple of bound are repeated, or small remainders
        // would come up more often. If the maximum were 10 and bound 3, the limit would be 9: 0 to
        // 8 give each remainder three times, and 9 and 10 are drawn again.
        const std::uint64_t limit = std::mt19937_64::max() - std::mt19937_64::max() % bound;
        std::uint64_t draw = random();
        while (draw >= limit)
            draw = random();
        return draw % bound;
    };
    for (std::size_t index = deck.size() - 1; index > 0; --index)
        std::swap(deck[index], deck[static_cast<std::size_t>(below(index + 1))]);
    const auto indicator = std::ranges::find_if(deck, [](int tile) { return !Tiles::IsFakeJoker(tile); });
    _indicator = *indicator;
    // The indicator leaves the deck before the deal. With four seats, 57 of the remaining 105
    // tiles are dealt and 48 form the pile.
    deck.erase(indicator);
    for (int seat = 0; seat < MostSeats; ++seat) {
        if (!_seated[static_cast<std::size_t>(seat)])
            continue;
        const std::size_t count = seat == starter ? RackSize + 1 : RackSize;
        std::vector<int>& rack = _racks[static_cast<std::size_t>(seat)];
        rack.assign(deck.end() - static_cast<std::ptrdiff_t>(count), deck.end());
        deck.resize(deck.size() - count);
    }
    _pile = std::move(deck);
}

int Hand::NextSeat(int seat) const
{
    // The last step comes back to the seat itself, so a lone player follows itself. With seats 0
    // and 2 taken, each follows the other.
    for (int step = 1; step <= MostSeats; ++step) {
        const int next = (seat + step) % MostSeats;
        if (_seated[static_cast<std::size_t>(next)])
            return next;
    }
    return seat;
}

int Hand::PreviousSeat(int seat) const
{
    for (int step = 1; step <= MostSeats; ++step) {
        // Adding MostSeats keeps the value from going negative, where % would give a negative
        // index: from seat 0, step 1 leads to 3.
        const int previous = (seat - step + MostSeats) % MostSeats;
        if (_seated[static_cast<std::size_t>(previous)])
            return previous;
    }
    return seat;
}

std::optional<int> Hand::Draw(int seat, bool fromPile)
{
    // HasDrawn refuses a second draw, and also the starter's first, who was dealt fifteen tiles
    // and begins with a discard.
    if (_over || seat != _turn || HasDrawn())
        return std::nullopt;
    std::vector<int>& source = fromPile ? _pile : _stacks[static_cast<std::size_t>(PreviousSeat(seat))];
    if (source.empty())
        return std::nullopt;
    const int tile = source.back();
    source.pop_back();
    _racks[static_cast<std::size_t>(seat)].push_back(tile);
    return tile;
}

bool Hand::Discard(int seat, int tile)
{
    if (_over || seat != _turn || !HasDrawn())
        return false;
    std::vector<int>& rack = _racks[static_cast<std::size_t>(seat)];
    const auto held = std::ranges::find(rack, tile);
    if (held == rack.end())
        return false;
    rack.erase(held);
    _stacks[static_cast<std::size_t>(seat)].push_back(tile);
    _hasDiscarded[static_cast<std::size_t>(seat)] = true;
    _turn = NextSeat(seat);
    // Checked after the discard, not at the draw, so whoever takes the last tile can still finish
    // with it.
    if (_pile.empty())
        _over = true;
    return true;
}

FinishVerdict Hand::Finish(int seat, int lastThrown, const std::vector<std::vector<int>>& sets)
{
    if (_over)
        return FinishVerdict::NoGame;
    if (seat != _turn || !HasDrawn())
        return FinishVerdict::NotYourTurn;
    std::vector<int>& rack = _racks[static_cast<std::size_t>(seat)];
    const FinishVerdict verdict = JudgeFinish(rack, lastThrown, sets, IsGoingDouble(seat), _indicator);
    // A refused finish changes nothing; the seat keeps its turn and can try again or discard.
    if (verdict != FinishVerdict::Success)
        return verdict;
    // Relies on a success meaning that the rack holds lastThrown, since erasing the end iterator
    // is undefined.
    rack.erase(std::ranges::find(rack, lastThrown));
    _stacks[static_cast<std::size_t>(seat)].push_back(lastThrown);
    _over = true;
    return verdict;
}

std::optional<int> Hand::FinishWithoutJudging(int seat)
{
    // The turn is not checked: any seated place with tiles can be made the winner.
    if (_over || !IsSeated(seat) || Rack(seat).empty())
        return std::nullopt;
    std::vector<int>& rack = _racks[static_cast<std::size_t>(seat)];
    const int last = rack.back();
    rack.pop_back();
    _stacks[static_cast<std::size_t>(seat)].push_back(last);
    _over = true;
    return last;
}

bool Hand::GoDouble(int seat)
{
    // Going double is not tied to the turn, and there is no way back within the hand.
    if (_over || !IsSeated(seat) || _double[static_cast<std::size_t>(seat)])
        return false;
    _double[static_cast<std::size_t>(seat)] = true;
    return true;
}

bool Hand::ShowIndicator(int seat)
{
    // A seat's first discard ends its chance, and one successful showing ends it for everyone.
    if (_over || _indicatorShown || seat != _turn || _hasDiscarded[static_cast<std::size_t>(seat)])
        return false;
    const std::vector<int>& rack = Rack(seat);
    // Compares faces because the two copies of a tile have different numbers, and the indicator
    // itself is in no rack.
    const bool holdsTwin =
        std::ranges::any_of(rack, [&](int tile) { return Tiles::Face(tile) == Tiles::Face(_indicator); });
    _indicatorShown = holdsTwin;
    return holdsTwin;
}

bool Hand::TilesAccountedFor() const
{
    std::array<int, Tiles::Count> seen{};
    const auto count = [&](const std::vector<int>& tiles) {
        for (const int tile : tiles)
            if (Tiles::IsValid(tile))
                ++seen[static_cast<std::size_t>(tile)];
            else
                return false;
        return true;
    };
    bool valid = count(_pile);
    for (int seat = 0; seat < MostSeats; ++seat)
        valid =
            count(_racks[static_cast<std::size_t>(seat)]) && count(_stacks[static_cast<std::size_t>(seat)]) && valid;
    // The indicator lies outside the pile, racks and stacks, so it is counted on its own. A lost
    // tile then shows as 0 and a doubled one as 2, and both fail.
    ++seen[static_cast<std::size_t>(_indicator)];
    return valid && std::ranges::all_of(seen, [](int times) { return times == 1; });
}

} // namespace Sandbox
