#include "Core/Game/TarvoSorter.h"

#include "Core/Game/SortTile.h"
#include "Core/Logging/Logger.h"
#include "Core/Utils/StableSort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace Quadrel::Core {

namespace {

using Mask = std::uint64_t;

constexpr int ColorCount = 4;
constexpr int FaceCount = Tile::DeckCount;
/// A run may end with the 1 after 13, which counts as 14.
constexpr int WrappedOne = Tile::MaxTileIndex + 1;
constexpr int MinSetSize = 3;
constexpr int MaxGroupSize = 4;

constexpr int FaceOf(const SortTile& tile)
{
    return ToUnderlying(tile.Color) * Tile::MaxTileIndex + tile.Value - 1;
}

SortTile Carrying(SortTile wild, int face)
{
    wild.Color = static_cast<TileColor>(face / Tile::MaxTileIndex);
    wild.Value = face % Tile::MaxTileIndex + 1;
    return wild;
}

/// One set chosen by the search: its tiles as positions in the hand's identifier order, in the set's own order.
struct FoundSet
{
    std::array<std::uint8_t, WrappedOne> Positions{};
    int Size = 0;
    Mask Members = 0;

    void Add(int position)
    {
        Positions[Size++] = static_cast<std::uint8_t>(position);
        Members |= Mask{1} << position;
    }
};

/// The best cover of a hand whose faces are fixed: a depth-first search that tries, for each colour, the runs of
/// growing size and then the groups of three and four, and keeps the first list of sets, in that order, that covers
/// the most tiles without passing the cap. The hand is a set of bits in identifier order, so that the tiles of one
/// colour and number are found by a mask and the lowest identifier first. A subtree that cannot cover more than the
/// best so far is skipped: it could not have replaced the best, so the answer is the same as without skipping.
class CoverSearch
{
public:
    /// Records only covers of more than `mustExceed` tiles, which is how a caller asks for a strictly better one.
    CoverSearch(std::span<const SortTile> hand, int max, int mustExceed) :
        _hand(hand), _max(max), _bestCover(mustExceed)
    {
        const int count = static_cast<int>(hand.size());
        std::array<std::uint8_t, TarvoSorter::MaxSortedTiles> order{};
        for (int i = 0; i < count; ++i)
            order[i] = static_cast<std::uint8_t>(i);
        StableSort(order.begin(), order.begin() + count, [&](int a, int b) {
            return hand[a].Index != hand[b].Index ? hand[a].Index < hand[b].Index : hand[a].Value < hand[b].Value;
        });
        for (int position = 0; position < count; ++position) {
            const SortTile& tile = hand[order[position]];
            _handIndex[position] = order[position];
            _faces[ToUnderlying(tile.Color)][tile.Value] |= Mask{1} << position;
            _colors[ToUnderlying(tile.Color)] |= Mask{1} << position;
        }
        const Mask all = count == 64 ? ~Mask{0} : (Mask{1} << count) - 1;
        ExtractSmart(all, 0);
    }

    bool Found() const { return _found; }
    int Cover() const { return _found ? _bestCover : 0; }

    /// The sets found, then the tiles in none of them, in hand order and stably by number.
    SortResult Lists() const
    {
        SortResult lists;
        Mask covered = 0;
        for (int set = 0; set < _bestDepth; ++set) {
            std::vector<int>& ids = lists.emplace_back();
            for (int i = 0; i < _best[set].Size; ++i)
                ids.push_back(_hand[_handIndex[_best[set].Positions[i]]].Index);
            covered |= _best[set].Members;
        }
        std::vector<const SortTile*> leftovers;
        for (int position = 0; position < static_cast<int>(_hand.size()); ++position)
            if (!(covered >> position & 1))
                leftovers.push_back(&_hand[_handIndex[position]]);
        // Back from identifier order to hand order, then by number.
        std::ranges::sort(leftovers);
        StableSort(leftovers, {}, &SortTile::Value);
        std::vector<int>& ids = lists.emplace_back();
        for (const SortTile* tile : leftovers)
            ids.push_back(tile->Index);
        return lists;
    }

private:
    /// The tiles of `rest` that some run or group within `rest` could take: no set below this node takes others.
    int CountUsable(Mask rest) const
    {
        std::array<int, Tile::MaxTileIndex + 1> colorsOfNumber{};
        std::array<unsigned, ColorCount> numbersOfColor{};
        for (int color = 0; color < ColorCount; ++color)
            for (int number = Tile::MinTileIndex; number <= Tile::MaxTileIndex; ++number)
                if (_faces[color][number] & rest) {
                    numbersOfColor[color] |= 1U << number;
                    ++colorsOfNumber[number];
                }
        int usable = 0;
        for (int color = 0; color < ColorCount; ++color) {
            // Bit n stands for number n, and bit 14 for the 1 after 13.
            const unsigned present = numbersOfColor[color] | (numbersOfColor[color] >> 1 & 1U) << WrappedOne;
            const unsigned starts = present & present >> 1 & present >> 2;
            unsigned inRun = starts | starts << 1 | starts << 2;
            inRun |= (inRun >> WrappedOne & 1U) << 1;
            for (int number = Tile::MinTileIndex; number <= Tile::MaxTileIndex; ++number)
                if ((inRun >> number & 1U) || colorsOfNumber[number] >= MinSetSize)
                    usable += std::popcount(_faces[color][number] & rest);
        }
        return usable;
    }

    void ExtractSmart(Mask rest, int cover)
    {
        // Nothing below can be kept unless it covers more than the best so far.
        const int reach = std::min(cover + CountUsable(rest), _max);
        for (int color = 0; color < ColorCount; ++color) {
            const int available = std::popcount(rest & _colors[color]);
            for (int size = MinSetSize; size <= available; ++size) {
                if (_done || reach <= _bestCover)
                    return;
                FoundSet run;
                if (!Find123GroupWithSize(color, rest, size, run) || Consider(run, rest, cover))
                    break;
            }
        }
        for (int size = MinSetSize; size <= MaxGroupSize; ++size) {
            if (_done || reach <= _bestCover)
                return;
            FoundSet group;
            if (!Find777GroupWithSize(rest, size, group) || Consider(group, rest, cover))
                break;
        }
    }

    /// Takes the set on the way down; answers whether the caller leaves its loop of sizes.
    bool Consider(const FoundSet& set, Mask rest, int cover)
    {
        const int covering = cover + set.Size;
        if (covering <= _max && covering > _bestCover) {
            std::copy_n(_path.begin(), _depth, _best.begin());
            _best[_depth] = set;
            _bestDepth = _depth + 1;
            _bestCover = covering;
            _found = true;
            if (covering == _max) {
                // Nothing can pass the cap, so nothing can replace this cover any more.
                _done = true;
                return true;
            }
        } else if (covering > _max) {
            return true;
        }
        _path[_depth++] = set;
        ExtractSmart(rest & ~set.Members, covering);
        --_depth;
        return false;
    }

    /// The run of one colour that starts as low as it can, taking for each number the tile with the lowest
    /// identifier; tiles of one number give the same run, so each number is tried once as a start.
    bool Find123GroupWithSize(int color, Mask rest, int size, FoundSet& run) const
    {
        const int available = std::popcount(rest & _colors[color]);
        int before = 0; // tiles of this colour below the start, which is the start's position in the colour's list
        for (int start = Tile::MinTileIndex; start <= Tile::MaxTileIndex; ++start) {
            const int here = std::popcount(_faces[color][start] & rest);
            if (here == 0)
                continue;
            if (before > available - size + 1 || start + size - 1 > WrappedOne)
                return false;
            before += here;
            run = {};
            for (int number = start; number < start + size; ++number) {
                const Mask candidates =
                    _faces[color][number == WrappedOne ? Tile::MinTileIndex : number] & rest & ~run.Members;
                if (!candidates)
                    break;
                run.Add(std::countr_zero(candidates));
            }
            if (run.Size == size)
                return true;
        }
        return false;
    }

    /// The group at the lowest number with enough colours, its colours in the order their lowest identifiers come.
    bool Find777GroupWithSize(Mask rest, int size, FoundSet& group) const
    {
        for (int number = Tile::MinTileIndex; number <= Tile::MaxTileIndex; ++number) {
            std::array<int, ColorCount> firsts{};
            int colors = 0;
            for (int color = 0; color < ColorCount; ++color)
                if (const Mask tiles = _faces[color][number] & rest)
                    firsts[colors++] = std::countr_zero(tiles);
            if (colors < MinSetSize || colors < size)
                continue;
            std::sort(firsts.begin(), firsts.begin() + colors);
            group = {};
            for (int i = 0; i < size; ++i)
                group.Add(firsts[i]);
            return true;
        }
        return false;
    }

    static constexpr int MaxDepth = TarvoSorter::MaxSortedTiles / MinSetSize;

    std::span<const SortTile> _hand;
    int _max;
    int _bestCover;
    bool _found = false;
    bool _done = false;
    std::array<std::uint8_t, TarvoSorter::MaxSortedTiles> _handIndex{};
    Mask _faces[ColorCount][Tile::MaxTileIndex + 1]{};
    Mask _colors[ColorCount]{};
    std::array<FoundSet, MaxDepth> _path{};
    int _depth = 0;
    std::array<FoundSet, MaxDepth> _best{};
    int _bestDepth = 0;
};

/// The best cover found so far by the search over the faces of the wild tiles.
struct BestCandidate
{
    std::optional<SortResult> Lists;
    int Leftovers = 0;

    /// What a candidate must cover to leave strictly fewer tiles over than this one.
    int MustExceed(int handSize) const { return Lists ? handSize - Leftovers : 0; }

    /// Keeps the candidate when it is the first or strictly better.
    bool Offer(std::span<const SortTile> hand, int max)
    {
        const int handSize = static_cast<int>(hand.size());
        const CoverSearch search(hand, max, MustExceed(handSize));
        if (Lists && !search.Found())
            return false;
        Lists = search.Lists();
        Leftovers = handSize - search.Cover();
        return true;
    }
};

void SplitHand(std::span<const int> tiles, int indicator, std::vector<SortTile>& plain, std::vector<SortTile>& wild)
{
    for (const int id : tiles) {
        const SortTile tile(id, indicator);
        (tile.Type == SortTile::TileType::Tarvo ? wild : plain).push_back(tile);
    }
}

std::array<int, FaceCount> CountFaces(std::span<const SortTile> tiles)
{
    std::array<int, FaceCount> counts{};
    for (const SortTile& tile : tiles)
        ++counts[FaceOf(tile)];
    return counts;
}

bool SameSequence(const std::optional<std::vector<int>>& remembered, std::span<const int> tiles)
{
    return remembered && std::ranges::equal(*remembered, tiles);
}

} // namespace

std::shared_ptr<const SortResult> TarvoSorter::Sort(std::span<const int> tiles, int indicator, int maxTilesInResult,
                                                    SortType sortType)
{
    if (std::ssize(tiles) < maxTilesInResult || std::ssize(tiles) > MaxSortedTiles)
        return nullptr;
    switch (sortType) {
    case SortType::Pair:
        if (!SameSequence(_lastPairSortedSet, tiles)) {
            _lastPairSortedSet.emplace(tiles.begin(), tiles.end());
            _lastPairSortedResult = std::make_shared<const SortResult>(PairSort(tiles, indicator));
        }
        return _lastPairSortedResult;
    case SortType::Regular:
        if (!SameSequence(_lastSortedSet, tiles)) {
            _lastSortedSet.emplace(tiles.begin(), tiles.end());
            _lastSortedResult = std::make_shared<const SortResult>(SmartSort(tiles, indicator, maxTilesInResult));
        }
        return _lastSortedResult;
    case SortType::None: break;
    }
    Logger::Error("[TarvoSorter]::Sort: Unknown sort type specified");
    _lastSortedSet.reset();
    _lastSortedResult.reset();
    _lastPairSortedSet.reset();
    _lastPairSortedResult.reset();
    return nullptr;
}

SortResult TarvoSorter::SmartSort(std::span<const int> tiles, int indicator, int maxTilesInResult)
{
    const int surplus = static_cast<int>(tiles.size()) - maxTilesInResult;
    std::vector<SortTile> hand;
    std::vector<SortTile> wild;
    SplitHand(tiles, indicator, hand, wild);
    if (wild.empty())
        return CoverSearch(hand, maxTilesInResult, 0).Lists();
    if (wild.size() > 2)
        return {};

    // Each wild tile is tried as every face, in face order, unless the hand already holds both tiles of that face.
    const std::array<int, FaceCount> counts = CountFaces(hand);
    BestCandidate best;
    hand.push_back(wild[0]);
    if (wild.size() == 1) {
        for (int face = 0; face < FaceCount; ++face) {
            if (counts[face] >= 2)
                continue;
            hand.back() = Carrying(wild[0], face);
            if (best.Offer(hand, maxTilesInResult) && best.Leftovers == surplus)
                break;
        }
        return std::move(*best.Lists);
    }

    hand.push_back(wild[1]);
    for (int first = 0; first < FaceCount; ++first) {
        if (counts[first] >= 2)
            continue;
        hand[hand.size() - 2] = Carrying(wild[0], first);
        for (int second = first; second < FaceCount; ++second) {
            if (counts[second] + (second == first) >= 2)
                continue;
            hand.back() = Carrying(wild[1], second);
            if (best.Offer(hand, maxTilesInResult) && best.Leftovers == surplus)
                return std::move(*best.Lists);
        }
    }
    return std::move(*best.Lists);
}

SortResult TarvoSorter::PairSort(std::span<const int> tiles, int indicator)
{
    std::vector<SortTile> plain;
    std::vector<SortTile> wild;
    SplitHand(tiles, indicator, plain, wild);
    const auto ids = [](std::initializer_list<const SortTile*> pair) {
        std::vector<int> list;
        for (const SortTile* tile : pair)
            list.push_back(tile->Index);
        return list;
    };

    // FindPair: equal neighbours once the tiles lie by colour and number.
    SortResult result;
    StableSort(plain, [](const SortTile& a, const SortTile& b) {
        return a.Color != b.Color ? a.Color < b.Color : a.Value < b.Value;
    });
    for (auto tile = plain.begin(); tile != plain.end() && tile + 1 != plain.end();) {
        if (tile->Color == tile[1].Color && tile->Value == tile[1].Value) {
            result.push_back(ids({&*tile, &tile[1]}));
            tile = plain.erase(tile, tile + 2);
        } else {
            ++tile;
        }
    }

    const auto byNumberThenColor = [](const SortTile& a, const SortTile& b) {
        return a.Value != b.Value ? a.Value < b.Value : a.Color < b.Color;
    };
    StableSort(plain, byNumberThenColor);
    // The wild tiles go with the highest tiles that are left.
    while (!plain.empty() && !wild.empty()) {
        result.push_back(ids({&plain.back(), &wild.back()}));
        plain.pop_back();
        wild.pop_back();
    }
    if (plain.empty() && wild.size() == 2) {
        result.push_back(ids({&wild[0], &wild[1]}));
        wild.clear();
    }
    plain.insert(plain.end(), wild.begin(), wild.end());
    StableSort(plain, byNumberThenColor);
    std::vector<int>& leftovers = result.emplace_back();
    for (const SortTile& tile : plain)
        leftovers.push_back(tile.Index);
    return result;
}

} // namespace Quadrel::Core
