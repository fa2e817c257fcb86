#pragma once

#include <utility>
#include <vector>

namespace Quadrel::Core {

/// Which table each recycled card of the Vured lobby shows as the carousel turns. The carousel counts whole turns,
/// so its index may be negative or beyond the cards; card and table are that index wrapped into their counts.
class VuredCarousel
{
public:
    /// A card and the table it is to show.
    using Assignment = std::pair<int, int>;

    VuredCarousel(int cards, int tables) : _cards(cards), _tables(tables) {}

    /// The assignments that turning from `from` to `to` needs, in order: one position before `from` up to `to`.
    std::vector<Assignment> Fill(int from, int to) const
    {
        std::vector<Assignment> filled;
        if (from == to || _cards < 1 || _tables < 1)
            return filled;
        const int step = to > from ? 1 : -1;
        for (int position = from - step; position != to + step; position += step)
            filled.emplace_back(Wrap(position, _cards), Wrap(position, _tables));
        return filled;
    }

    /// The assignments of a move of the index to `index` from `previous`: the neighbours on both sides are filled
    /// too, so that the cards beside the front one show the right tables.
    std::vector<Assignment> Turn(int previous, int index) const
    {
        std::vector<Assignment> filled = Fill(index, index - 1);
        for (const auto& part : {Fill(previous, index), Fill(index, index + 1)})
            filled.insert(filled.end(), part.begin(), part.end());
        return filled;
    }

    static int Wrap(int position, int count) { return ((position % count) + count) % count; }

private:
    int _cards;
    int _tables;
};

} // namespace Quadrel::Core
