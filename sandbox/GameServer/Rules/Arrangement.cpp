#include "Arrangement.h"

#include "Sets.h"
#include "Tiles.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace Sandbox {
namespace {

constexpr int Faces = 52;

/// A few tiles held without the heap: the search makes and drops millions of these.
/// Plain arrays on purpose: in an unoptimised build every `std::array` subscript is a call.
template <int Capacity> struct Few
{
    int Items[Capacity] = {};
    int Size = 0;

    bool Empty() const { return Size == 0; }
    int Back() const { return Items[Size - 1]; }
    void Push(int item) { Items[Size++] = item; }
    int Pop() { return Items[--Size]; }
    bool Erase(int item)
    {
        for (int index = 0; index < Size; ++index)
            if (Items[index] == item) {
                Items[index] = Back();
                --Size;
                return true;
            }
        return false;
    }
    std::vector<int> ToVector() const { return {Items, Items + Size}; }
};

/// At most two tiles share a face (the fake jokers take the wild face, whose own tiles are wild); four leaves room.
using FaceTiles = Few<4>;
/// The longest set: a run from 1 to the 1 after 13.
using SetTiles = Few<14>;

/// The tiles of a rack sorted by what they stand for: real faces (fake jokers under the wild tile's face) and wilds.
struct Pool
{
    FaceTiles ByFace[Faces];
    FaceTiles Wilds;
    /// Two bits of count per face, and the count of wilds: what the search remembers solved remainders by.
    std::uint64_t Low = 0;
    std::uint64_t High = 0;

    Pool(std::span<const int> tiles, int indicator)
    {
        for (const int tile : tiles) {
            const Tiles::Meaning meaning = Tiles::MeaningOf(tile, indicator);
            if (meaning.Wild)
                GiveWild(tile);
            else
                Give(meaning.Colour * 13 + meaning.Number - 1, tile);
        }
    }

    bool Has(int face) const { return !ByFace[face].Empty(); }
    int Take(int face)
    {
        Count(face) -= Unit(face);
        return ByFace[face].Pop();
    }
    void Give(int face, int tile)
    {
        Count(face) += Unit(face);
        ByFace[face].Push(tile);
    }
    int TakeWild()
    {
        High -= WildUnit;
        return Wilds.Pop();
    }
    void GiveWild(int tile)
    {
        High += WildUnit;
        Wilds.Push(tile);
    }
    void Erase(int face, int tile)
    {
        if (ByFace[face].Erase(tile))
            Count(face) -= Unit(face);
    }
    void EraseWild(int tile)
    {
        if (Wilds.Erase(tile))
            High -= WildUnit;
    }

private:
    static constexpr std::uint64_t WildUnit = std::uint64_t{1} << 48;
    std::uint64_t& Count(int face) { return face < 32 ? Low : High; }
    static std::uint64_t Unit(int face) { return std::uint64_t{1} << (2 * (face % 32)); }
};

/// The most tiles that runs and groups can cover, by depth-first search over the lowest face left: leave it loose,
/// or put it in a group or a run with what follows. What is left is the same whatever was taken before, so each
/// remainder is solved once; the layout is then read back by following the choices that reach the best value.
class SetSearch
{
public:
    SetSearch(std::span<const int> tiles, int indicator) : _pool(tiles, indicator), _indicator(indicator) {}

    Arrangement Run()
    {
        Arrangement arrangement;
        Rebuild(arrangement);
        std::vector<int> wilds = _pool.Wilds.ToVector();
        if (wilds.size() >= 3) {
            arrangement.Sets.push_back(wilds);
            wilds.clear();
        }
        for (std::vector<int>& set : arrangement.Sets)
            while (!wilds.empty() && TakeWild(set, wilds.back()))
                wilds.pop_back();
        arrangement.Loose.insert(arrangement.Loose.end(), wilds.begin(), wilds.end());
        return arrangement;
    }

private:
    struct Key
    {
        std::uint64_t Low = 0;
        std::uint64_t High = 0;
        bool operator==(const Key&) const = default;
    };

    /// An open-addressing table of solved remainders; when it fills up, the search just stops remembering.
    struct Memo
    {
        static constexpr std::size_t Slots = 1 << 10;
        struct Slot
        {
            Key Of;
            int Value = -1;
        };
        std::vector<Slot> Table = std::vector<Slot>(Slots);
        std::size_t Used = 0;

        /// The top bits of a multiplicative hash: the low ones would only see the lowest faces.
        static std::size_t Start(const Key& key)
        {
            const std::uint64_t mixed = (key.Low ^ (key.High * 0x9E3779B97F4A7C15ULL)) * 0xC2B2AE3D27D4EB4FULL;
            return static_cast<std::size_t>(mixed >> 54);
        }
        int Find(const Key& key) const
        {
            const Slot* slots = Table.data();
            for (std::size_t index = Start(key);; index = (index + 1) % Slots) {
                if (slots[index].Value < 0)
                    return -1;
                if (slots[index].Of.Low == key.Low && slots[index].Of.High == key.High)
                    return slots[index].Value;
            }
        }
        void Add(const Key& key, int value)
        {
            if (Used * 2 >= Slots)
                return;
            Slot* slots = Table.data();
            std::size_t index = Start(key);
            while (slots[index].Value >= 0)
                index = (index + 1) % Slots;
            slots[index] = {key, value};
            ++Used;
        }
    };

    Key Current() const { return Key{_pool.Low, _pool.High}; }

    int LowestFace() const
    {
        int face = 0;
        while (face < Faces && !_pool.Has(face))
            ++face;
        return face;
    }

    /// The most tiles of what is left that sets can cover. Wilds left over are counted as covered: they join a set
    /// or make one; `Run` puts back as loose any that find no place.
    int Value()
    {
        const int face = LowestFace();
        if (face == Faces)
            return _pool.Wilds.Size;
        const Key key = Current();
        if (const int known = _memo.Find(key); known >= 0)
            return known;
        const int tile = _pool.Take(face);
        int best = Value();
        ForEachSet(face, tile, [&](const SetTiles& set) { best = std::max(best, set.Size + Value()); });
        _pool.Give(face, tile);
        _memo.Add(key, best);
        return best;
    }

    void Rebuild(Arrangement& arrangement)
    {
        const int face = LowestFace();
        if (face == Faces)
            return;
        const int target = Value();
        const int tile = _pool.Take(face);
        std::optional<SetTiles> chosen;
        ForEachSet(face, tile, [&](const SetTiles& set) {
            if (!chosen && set.Size + Value() == target)
                chosen = set;
        });
        if (!chosen) {
            arrangement.Loose.push_back(tile);
            Rebuild(arrangement);
            return;
        }
        for (int index = 0; index < chosen->Size; ++index)
            if (const int member = chosen->Items[index]; member != tile)
                Remove(member);
        arrangement.Sets.push_back(chosen->ToVector());
        Rebuild(arrangement);
    }

    void Remove(int tile)
    {
        if (Tiles::IsWild(tile, _indicator)) {
            _pool.EraseWild(tile);
            return;
        }
        const Tiles::Meaning meaning = Tiles::MeaningOf(tile, _indicator);
        _pool.Erase(meaning.Colour * 13 + meaning.Number - 1, tile);
    }

    /// Calls `visit` with every set that this tile can open, with the rest taken out of the pool meanwhile.
    template <class Visit> void ForEachSet(int face, int tile, const Visit& visit)
    {
        Groups(face, tile, visit);
        Runs(face, tile, visit);
        if (face % 13 == 0)
            RunsEndingInOne(face, tile, visit);
    }

    template <class Visit> void Groups(int face, int tile, const Visit& visit)
    {
        const int colour = face / 13;
        Few<3> partners;
        for (int other = colour + 1; other < 4; ++other)
            if (_pool.Has(other * 13 + face % 13))
                partners.Push(other * 13 + face % 13);
        const int choices = 1 << partners.Size;
        for (int mask = 0; mask < choices; ++mask) {
            const int real = 1 + std::popcount(static_cast<unsigned>(mask));
            for (int wilds = 0; wilds <= _pool.Wilds.Size && real + wilds <= 4; ++wilds) {
                if (real + wilds < 3)
                    continue;
                SetTiles set;
                set.Push(tile);
                for (int index = 0; index < partners.Size; ++index)
                    if (mask & (1 << index))
                        set.Push(_pool.Take(partners.Items[index]));
                for (int count = 0; count < wilds; ++count)
                    set.Push(_pool.TakeWild());
                visit(set);
                for (int count = 0; count < wilds; ++count)
                    _pool.GiveWild(set.Pop());
                for (int index = partners.Size - 1; index >= 0; --index)
                    if (mask & (1 << index))
                        _pool.Give(partners.Items[index], set.Pop());
            }
        }
    }

    /// Runs that begin at this tile, or a wild or two before it, and climb in its colour; 14 is the 1 after 13.
    template <class Visit> void Runs(int face, int tile, const Visit& visit)
    {
        const int colour = face / 13;
        const int number = face % 13 + 1;
        const int mostLeading = std::min(_pool.Wilds.Size, std::min(2, number - 1));
        for (int leading = 0; leading <= mostLeading; ++leading) {
            SetTiles set;
            Few<14> faces;
            for (int count = 0; count < leading; ++count) {
                set.Push(_pool.TakeWild());
                faces.Push(-1);
            }
            set.Push(tile);
            faces.Push(-2);
            for (int next = number + 1; next <= 14; ++next) {
                const int nextFace = colour * 13 + (next == 14 ? 0 : next - 1);
                if (_pool.Has(nextFace)) {
                    set.Push(_pool.Take(nextFace));
                    faces.Push(nextFace);
                } else if (!_pool.Wilds.Empty()) {
                    set.Push(_pool.TakeWild());
                    faces.Push(-1);
                } else {
                    break;
                }
                if (set.Size >= 3)
                    visit(set);
            }
            GiveBack(set, faces);
        }
    }

    /// Runs such as 12-13-1 that this 1 closes, grown downwards from 13.
    template <class Visit> void RunsEndingInOne(int face, int tile, const Visit& visit)
    {
        const int colour = face / 13;
        SetTiles below;
        Few<14> faces;
        for (int number = 13; number >= 2; --number) {
            const int nextFace = colour * 13 + number - 1;
            if (_pool.Has(nextFace)) {
                below.Push(_pool.Take(nextFace));
                faces.Push(nextFace);
            } else if (!_pool.Wilds.Empty()) {
                below.Push(_pool.TakeWild());
                faces.Push(-1);
            } else {
                break;
            }
            if (below.Size >= 2) {
                SetTiles set;
                for (int index = below.Size - 1; index >= 0; --index)
                    set.Push(below.Items[index]);
                set.Push(tile);
                visit(set);
            }
        }
        GiveBack(below, faces);
    }

    void GiveBack(SetTiles& set, Few<14>& faces)
    {
        while (!set.Empty()) {
            const int face = faces.Pop();
            const int tile = set.Pop();
            if (face == -1)
                _pool.GiveWild(tile);
            else if (face >= 0)
                _pool.Give(face, tile);
        }
    }

    /// Puts a wild at the end of the set, or at its front, where the set stays valid.
    bool TakeWild(std::vector<int>& set, int wild) const
    {
        set.push_back(wild);
        if (Sets::IsRun(set, _indicator) || Sets::IsGroup(set, _indicator))
            return true;
        set.pop_back();
        set.insert(set.begin(), wild);
        if (Sets::IsRun(set, _indicator))
            return true;
        set.erase(set.begin());
        return false;
    }

    Pool _pool;
    int _indicator = 0;
    Memo _memo;
};

} // namespace

int Arrangement::Covered() const
{
    int covered = 0;
    for (const std::vector<int>& set : Sets)
        covered += static_cast<int>(set.size());
    return covered;
}

Arrangement ArrangeInSets(std::span<const int> tiles, int indicator)
{
    return SetSearch(tiles, indicator).Run();
}

} // namespace Sandbox

namespace Sandbox {

Arrangement ArrangeInPairs(std::span<const int> tiles, int indicator)
{
    Pool pool(tiles, indicator);
    Arrangement arrangement;
    std::vector<int> singles;
    for (FaceTiles& face : pool.ByFace) {
        while (face.Size >= 2) {
            const int first = face.Pop();
            arrangement.Sets.push_back({face.Pop(), first});
        }
        if (!face.Empty())
            singles.push_back(face.Pop());
    }
    FaceTiles& wilds = pool.Wilds;
    for (const int single : singles) {
        if (wilds.Empty())
            arrangement.Loose.push_back(single);
        else
            arrangement.Sets.push_back({single, wilds.Pop()});
    }
    while (wilds.Size >= 2) {
        const int first = wilds.Pop();
        arrangement.Sets.push_back({wilds.Pop(), first});
    }
    if (!wilds.Empty())
        arrangement.Loose.push_back(wilds.Pop());
    return arrangement;
}

std::optional<Finish> FindFinish(std::span<const int> rack, int indicator, bool inPairs)
{
    return FindFinish(rack, indicator, inPairs,
                      inPairs ? ArrangeInPairs(rack, indicator) : ArrangeInSets(rack, indicator));
}

std::optional<Finish> FindFinish(std::span<const int> rack, int indicator, bool inPairs, const Arrangement& whole)
{
    const auto arrange = [&](std::span<const int> tiles) {
        return inPairs ? ArrangeInPairs(tiles, indicator) : ArrangeInSets(tiles, indicator);
    };
    if (whole.Loose.size() == 1 && whole.Covered() == static_cast<int>(rack.size()) - 1)
        return Finish{.LastThrown = whole.Loose.front(), .Sets = whole.Sets};
    if (!whole.Loose.empty())
        return std::nullopt;
    // Every tile is in a set: one of them has to go, and the rest must still close.
    for (std::size_t index = 0; index < rack.size(); ++index) {
        std::vector<int> rest(rack.begin(), rack.end());
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
        Arrangement arrangement = arrange(rest);
        if (arrangement.Loose.empty())
            return Finish{.LastThrown = rack[index], .Sets = std::move(arrangement.Sets)};
    }
    return std::nullopt;
}

} // namespace Sandbox
