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
    /// Only the first `Size` are set: a search makes thousands of these.
    std::array<std::uint8_t, WrappedOne> Positions;
    int Size = 0;
    Mask Members = 0;

    void Add(int position)
    {
        Positions[Size++] = static_cast<std::uint8_t>(position);
        Members |= Mask{1} << position;
    }
};

/// A set of numbers for each colour, bit n standing for number n.
using Numbers = std::array<unsigned, ColorCount>;

/// The numbers from which a run of `size` can start among `numbers` of one colour, the 1 after 13 counting as 14.
constexpr unsigned RunStarts(unsigned numbers, int size)
{
    const unsigned present = numbers | (numbers >> Tile::MinTileIndex & 1U) << WrappedOne;
    unsigned starts = present;
    for (int next = 1; next < size; ++next)
        starts &= present >> next;
    return starts;
}

/// The numbers that at least `colors` of the four colours hold (three or four).
constexpr unsigned HeldByColors(const Numbers& numbers, int colors)
{
    const auto [red, blue, black, yellow] = numbers;
    return colors <= MinSetSize ? (red & blue & (black | yellow)) | (black & yellow & (red | blue))
                                : red & blue & black & yellow;
}

/// Of the `numbers` that tiles hold, those that some run or group among those tiles could take.
constexpr Numbers UsableNumbers(const Numbers& numbers)
{
    const unsigned inGroup = HeldByColors(numbers, MinSetSize);
    Numbers usable{};
    for (int color = 0; color < ColorCount; ++color) {
        const unsigned inRun = RunStarts(numbers[color], MinSetSize);
        // A run from 12 takes the 1 after 13.
        const unsigned wrapped = (inRun >> (WrappedOne - 2) & 1U) << Tile::MinTileIndex;
        usable[color] = (inRun | inRun << 1 | inRun << 2 | wrapped | inGroup) & numbers[color];
    }
    return usable;
}

/// A hand in identifier order as sets of bits: a bit stands for a tile's position in that order, so that the tiles of
/// one colour and number are found by a mask and the lowest identifier first. The wild tiles keep their positions
/// whatever face they are tried as, since a tile's identifier does not change with its face.
class OrderedHand
{
public:
    explicit OrderedHand(std::span<const SortTile> hand) : _count(static_cast<int>(hand.size()))
    {
        std::array<std::uint8_t, TarvoSorter::MaxSortedTiles> order{};
        for (int i = 0; i < _count; ++i)
            order[i] = static_cast<std::uint8_t>(i);
        StableSort(order.begin(), order.begin() + _count, [&](int a, int b) {
            return hand[a].Index != hand[b].Index ? hand[a].Index < hand[b].Index : hand[a].Value < hand[b].Value;
        });
        for (int position = 0; position < _count; ++position) {
            _handIndex[position] = order[position];
            _positionOf[order[position]] = static_cast<std::uint8_t>(position);
            Place(position, hand[order[position]]);
        }
    }

    int Count() const { return _count; }
    Mask All() const { return _count == 64 ? ~Mask{0} : (Mask{1} << _count) - 1; }
    /// The tile of the hand at a position.
    int HandIndex(int position) const { return _handIndex[position]; }
    int PositionOf(int handIndex) const { return _positionOf[handIndex]; }
    Mask Face(int color, int number) const { return _faces[color][number]; }

    /// A wild tile tried as another face.
    void Move(int position, const SortTile& from, const SortTile& to)
    {
        _faces[ToUnderlying(from.Color)][from.Value] &= ~(Mask{1} << position);
        Place(position, to);
    }

    /// For each colour, the numbers that the tiles of `rest` hold, as bit n for number n.
    Numbers NumbersIn(Mask rest) const
    {
        Numbers numbers{};
        for (Mask tiles = rest; tiles; tiles &= tiles - 1) {
            const int position = std::countr_zero(tiles);
            numbers[_colorAt[position]] |= 1U << _numberAt[position];
        }
        return numbers;
    }

    /// The tiles of `rest` that some run or group within `rest` could take: no set within `rest` takes others.
    Mask Usable(Mask rest, const Numbers& numbers) const
    {
        const Numbers usableNumbers = UsableNumbers(numbers);
        Mask usable = 0;
        for (Mask tiles = rest; tiles; tiles &= tiles - 1) {
            const int position = std::countr_zero(tiles);
            if (usableNumbers[_colorAt[position]] >> _numberAt[position] & 1U)
                usable |= Mask{1} << position;
        }
        return usable;
    }

private:
    void Place(int position, const SortTile& tile)
    {
        _faces[ToUnderlying(tile.Color)][tile.Value] |= Mask{1} << position;
        _colorAt[position] = static_cast<std::uint8_t>(tile.Color);
        _numberAt[position] = static_cast<std::uint8_t>(tile.Value);
    }

    int _count;
    std::array<std::uint8_t, TarvoSorter::MaxSortedTiles> _handIndex{};
    std::array<std::uint8_t, TarvoSorter::MaxSortedTiles> _positionOf{};
    /// The face of the tile at each position.
    std::array<std::uint8_t, TarvoSorter::MaxSortedTiles> _colorAt{};
    std::array<std::uint8_t, TarvoSorter::MaxSortedTiles> _numberAt{};
    Mask _faces[ColorCount][Tile::MaxTileIndex + 1]{};
};

/// The best cover of a hand whose faces are fixed: a depth-first search that tries, for each colour, the runs of
/// growing size and then the groups of three and four, and keeps the first list of sets, in that order, that covers
/// the most tiles without passing the cap. A subtree that cannot cover more than the best so far is skipped: it could
/// not have replaced the best, so the answer is the same as without skipping.
class CoverSearch
{
public:
    /// Records only covers of more than `mustExceed` tiles, which is how a caller asks for a strictly better one.
    CoverSearch(const OrderedHand& ordered, int max, int mustExceed) :
        _ordered(ordered), _max(max), _bestCover(mustExceed)
    {
        ExtractSmart(ordered.All(), 0);
    }

    bool Found() const { return _found; }
    int Cover() const { return _found ? _bestCover : 0; }

    /// The sets found, then the tiles in none of them, in hand order and stably by number.
    SortResult Lists(std::span<const SortTile> hand) const
    {
        SortResult lists;
        Mask covered = 0;
        for (int set = 0; set < _bestDepth; ++set) {
            std::vector<int>& ids = lists.emplace_back();
            for (int i = 0; i < _best[set].Size; ++i)
                ids.push_back(hand[_ordered.HandIndex(_best[set].Positions[i])].Index);
            covered |= _best[set].Members;
        }
        std::vector<const SortTile*> leftovers;
        for (int position = 0; position < _ordered.Count(); ++position)
            if (!(covered >> position & 1))
                leftovers.push_back(&hand[_ordered.HandIndex(position)]);
        // Back from identifier order to hand order, then by number.
        std::ranges::sort(leftovers);
        StableSort(leftovers, {}, &SortTile::Value);
        std::vector<int>& ids = lists.emplace_back();
        for (const SortTile* tile : leftovers)
            ids.push_back(tile->Index);
        return lists;
    }

private:
    void ExtractSmart(Mask rest, int cover)
    {
        const Numbers numbers = _ordered.NumbersIn(rest);
        // Nothing below can be kept unless it covers more than the best so far.
        const int reach = std::min(cover + std::popcount(_ordered.Usable(rest, numbers)), _max);
        for (int color = 0; color < ColorCount; ++color) {
            for (int size = MinSetSize;; ++size) {
                if (_done || reach <= _bestCover)
                    return;
                FoundSet run;
                if (!Find123GroupWithSize(color, rest, numbers[color], size, run) || Consider(run, rest, cover))
                    break;
            }
        }
        for (int size = MinSetSize; size <= MaxGroupSize; ++size) {
            if (_done || reach <= _bestCover)
                return;
            FoundSet group;
            if (!Find777GroupWithSize(rest, numbers, size, group) || Consider(group, rest, cover))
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
    /// identifier. `numbers` are the colour's numbers in `rest`.
    bool Find123GroupWithSize(int color, Mask rest, unsigned numbers, int size, FoundSet& run) const
    {
        unsigned starts = RunStarts(numbers, size);
        // A run through all thirteen numbers and on to the 1 takes two 1s.
        if (size > Tile::MaxTileIndex && std::popcount(_ordered.Face(color, Tile::MinTileIndex) & rest) < 2)
            starts &= ~(1U << Tile::MinTileIndex);
        if (!starts)
            return false;
        const int start = std::countr_zero(starts);
        for (int number = start; number < start + size; ++number)
            run.Add(std::countr_zero(_ordered.Face(color, number == WrappedOne ? Tile::MinTileIndex : number) & rest &
                                     ~run.Members));
        return true;
    }

    /// The group at the lowest number with enough colours, its colours in the order their lowest identifiers come.
    bool Find777GroupWithSize(Mask rest, const Numbers& numbers, int size, FoundSet& group) const
    {
        const unsigned held = HeldByColors(numbers, size);
        if (!held)
            return false;
        const int number = std::countr_zero(held);
        std::array<int, ColorCount> firsts{};
        int colors = 0;
        for (int color = 0; color < ColorCount; ++color)
            if (const Mask tiles = _ordered.Face(color, number) & rest)
                firsts[colors++] = std::countr_zero(tiles);
        std::sort(firsts.begin(), firsts.begin() + colors);
        for (int i = 0; i < size; ++i)
            group.Add(firsts[i]);
        return true;
    }

    static constexpr int MaxDepth = TarvoSorter::MaxSortedTiles / MinSetSize;

    const OrderedHand& _ordered;
    int _max;
    int _bestCover;
    bool _found = false;
    bool _done = false;
    std::array<FoundSet, MaxDepth> _path;
    int _depth = 0;
    std::array<FoundSet, MaxDepth> _best;
    int _bestDepth = 0;
};

/// What decides a search's cover: the faces that some set could take, and which of them the wild tiles carry. A tile
/// that no set can take never enters one, nor changes which sets the search finds, so two tries of the wild tiles'
/// faces that leave the same tiles usable cover the same number of tiles.
struct UsableTiles
{
    static constexpr std::uint8_t NoFace = 0xff;

    /// Thirteen bits for each colour, one for each number.
    std::uint64_t Faces = 0;
    std::array<std::uint8_t, 2> WildFaces{NoFace, NoFace};

    bool operator==(const UsableTiles&) const = default;
};

/// The kinds of usable tiles that the search over the wild tiles' faces has met.
class UsableTilesSeen
{
public:
    /// False when `tiles` was met before.
    bool Insert(const UsableTiles& tiles)
    {
        std::uint64_t hash = tiles.Faces * 0x9e3779b97f4a7c15ULL ^ (tiles.WildFaces[0] << 8 | tiles.WildFaces[1]);
        hash ^= hash >> 29;
        for (std::size_t slot = hash & (SlotCount - 1);; slot = (slot + 1) & (SlotCount - 1)) {
            if (!_used[slot]) {
                _used[slot] = true;
                _slots[slot] = tiles;
                return true;
            }
            if (_slots[slot] == tiles)
                return false;
        }
    }

private:
    /// More than twice the face pairs that two wild tiles can be tried as.
    static constexpr std::size_t SlotCount = 4096;

    std::vector<UsableTiles> _slots = std::vector<UsableTiles>(SlotCount);
    std::vector<bool> _used = std::vector<bool>(SlotCount);
};

/// The best cover found so far by the search over the faces of the wild tiles.
struct BestCandidate
{
    std::optional<SortResult> Lists;
    int Leftovers = 0;
    UsableTilesSeen Seen;

    /// Keeps the candidate when it is the first or leaves strictly fewer tiles over. `numbers` are those that the
    /// hand's tiles hold, and the wild tiles lie at `wildAt` in the hand.
    bool Offer(std::span<const SortTile> hand, const OrderedHand& ordered, const Numbers& numbers,
               std::span<const int> wildAt, int max)
    {
        const Numbers usableNumbers = UsableNumbers(numbers);
        UsableTiles usable;
        for (int color = 0; color < ColorCount; ++color)
            usable.Faces |= std::uint64_t{usableNumbers[color] >> Tile::MinTileIndex} << color * Tile::MaxTileIndex;
        for (std::size_t wild = 0; wild < wildAt.size(); ++wild) {
            const SortTile& tile = hand[wildAt[wild]];
            if (usableNumbers[ToUnderlying(tile.Color)] >> tile.Value & 1U)
                usable.WildFaces[wild] = static_cast<std::uint8_t>(FaceOf(tile));
        }
        // A candidate like one before covers as many tiles, and so cannot leave fewer over than the best.
        if (!Seen.Insert(usable) && Lists)
            return false;
        const int handSize = static_cast<int>(hand.size());
        const int mustExceed = Lists ? handSize - Leftovers : 0;
        const CoverSearch search(ordered, max, mustExceed);
        if (Lists && !search.Found())
            return false;
        Lists = search.Lists(hand);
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
        return CoverSearch(OrderedHand(hand), maxTilesInResult, 0).Lists(hand);
    if (wild.size() > 2)
        return {};

    // Each wild tile is tried as every face, in face order, unless the hand already holds both tiles of that face.
    // The wild tiles lie last in the hand, and keep their places in identifier order whatever face they carry.
    const std::array<int, FaceCount> counts = CountFaces(hand);
    const std::array<int, 2> wildAt{static_cast<int>(hand.size()), static_cast<int>(hand.size()) + 1};
    const std::span<const int> wildIndices(wildAt.data(), wild.size());
    hand.insert(hand.end(), wild.begin(), wild.end());
    OrderedHand ordered(hand);
    // Two wild tiles of one identifier, which a rack never holds, lie by the numbers they carry.
    const bool twins = wild.size() == 2 && wild[0].Index == wild[1].Index;
    Numbers plainNumbers{};
    for (std::size_t i = 0; i + wild.size() < hand.size(); ++i)
        plainNumbers[ToUnderlying(hand[i].Color)] |= 1U << hand[i].Value;
    const auto carry = [&](int at, int face) {
        const SortTile carrying = Carrying(hand[at], face);
        ordered.Move(ordered.PositionOf(at), hand[at], carrying);
        hand[at] = carrying;
    };
    const auto numbers = [&] {
        Numbers all = plainNumbers;
        for (const int at : wildIndices)
            all[ToUnderlying(hand[at].Color)] |= 1U << hand[at].Value;
        return all;
    };
    BestCandidate best;
    if (wild.size() == 1) {
        for (int face = 0; face < FaceCount; ++face) {
            if (counts[face] >= 2)
                continue;
            carry(wildAt[0], face);
            if (best.Offer(hand, ordered, numbers(), wildIndices, maxTilesInResult) && best.Leftovers == surplus)
                break;
        }
        return std::move(*best.Lists);
    }

    for (int first = 0; first < FaceCount; ++first) {
        if (counts[first] >= 2)
            continue;
        carry(wildAt[0], first);
        for (int second = first; second < FaceCount; ++second) {
            if (counts[second] + (second == first) >= 2)
                continue;
            carry(wildAt[1], second);
            if (twins)
                ordered = OrderedHand(hand);
            if (best.Offer(hand, ordered, numbers(), wildIndices, maxTilesInResult) && best.Leftovers == surplus)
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
