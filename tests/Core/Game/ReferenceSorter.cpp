/*
 * Divides a hand into runs and groups, or into pairs, and returns lists of identifiers whose last
 * list holds the tiles left over. Tiles first become pieces, with the wild ones set aside. The
 * smart sort gives each wild piece a face in turn and runs a recursive search on the resulting
 * hand, while the pair sort matches equal faces and then spends the wild pieces. Ties go to the
 * answer found first, so the order of the sorts and loops is part of the result.
 */
#include "Core/Game/ReferenceSorter.h"
#include "Core/Utils/StableSort.h"

#include <algorithm>
#include <optional>

namespace Quadrel::Core::ReferenceSorter {
namespace {

// Split sets aside only Wild pieces. A FakeJoker plays as an ordinary tile that has the wild face.
enum class Kind { Wild, FakeJoker, Plain };

struct Piece
{
    int Color;
    int Value;
    Kind Type;
    int Id;
    int Slot; // who this piece is, for "the tiles of the run" and "the tiles in no set"
};

using Pieces = std::vector<Piece>;
using Sets = std::vector<Pieces>;

Piece MakePiece(int id, int indicator, int slot)
{
    // The wild face follows the indicator within its colour, and 13 wraps to 1: indicator 12 gives
    // face 0, and indicator 54, a second copy, gives 55 % 52 = 3.
    const int wildFace = indicator % 13 == 12 ? (indicator - 12) % 52 : (indicator + 1) % 52;
    int face = id % 52;
    Kind type = Kind::Plain;
    if (id == 104 || id == 105) {
        type = Kind::FakeJoker;
        face = wildFace;
    } else if (id % 52 == wildFace) {
        type = Kind::Wild;
    }
    return {face / 13, face % 13 + 1, type, id, slot};
}

// Works on a copy and changes colour and value only, so the result still lists the wild tile under
// its own identifier. Face 30 becomes colour 2, value 5.
Piece Carrying(Piece wild, int face)
{
    wild.Color = face / 13;
    wild.Value = face % 13 + 1;
    return wild;
}

int CountTiles(const Sets& sets)
{
    int count = 0;
    for (const Pieces& set : sets)
        count += static_cast<int>(set.size());
    return count;
}

bool InAny(const Sets& sets, const Piece& piece)
{
    for (const Pieces& set : sets)
        for (const Piece& member : set)
            if (member.Slot == piece.Slot)
                return true;
    return false;
}

Pieces Without(const Pieces& from, const Pieces& taken)
{
    Pieces rest;
    for (const Piece& piece : from)
        if (!InAny({taken}, piece))
            rest.push_back(piece);
    return rest;
}

// Expects pieces of one colour sorted by value and returns the lowest run of exactly this size, or
// an empty list.
Pieces FindRun(const Pieces& colour, int size)
{
    // The bound allows one start more than the size suggests, for runs that end in a 1. With
    // values 1, 12, 13 and size 3, the run starts at index 1 and takes its last piece from index
    // 0.
    for (int start = 0; start <= static_cast<int>(colour.size()) - size + 1; ++start) {
        const int first = colour[start].Value;
        const int last = first + size - 1;
        if (last > 14)
            continue;
        Pieces run;
        for (int number = first; number <= last; ++number) {
            std::optional<Piece> found;
            for (const Piece& piece : colour) {
                // Number 14 stands for a 1 placed after 13. A 1 that already opens the run cannot
                // close it too.
                if (piece.Value == number || (number == 14 && piece.Value == 1 && !InAny({run}, piece))) {
                    found = piece;
                    break;
                }
            }
            if (!found)
                break;
            run.push_back(*found);
        }
        if (static_cast<int>(run.size()) == size)
            return run;
    }
    return {};
}

// Returns a group of the lowest number that has enough colours. Colours count in order of
// identifier, and each gives its first piece, so a second copy in the same colour never fills a
// place.
Pieces FindGroup(const Pieces& byId, int size)
{
    for (int number = 1; number <= 13; ++number) {
        Pieces same;
        for (const Piece& piece : byId)
            if (piece.Value == number)
                same.push_back(piece);
        if (same.size() < 3)
            continue;
        std::vector<int> colours;
        for (const Piece& piece : same)
            if (std::ranges::find(colours, piece.Color) == colours.end())
                colours.push_back(piece.Color);
        if (colours.size() < 3 || static_cast<int>(colours.size()) < size)
            continue;
        Pieces group;
        for (int i = 0; i < size; ++i)
            group.push_back(*std::ranges::find_if(same, [&](const Piece& piece) { return piece.Color == colours[i]; }));
        return group;
    }
    return {};
}

// Keeps in result the sets that cover the most tiles without exceeding max. Each level takes one
// set out of the hand and searches the rest, so every step down removes at least three pieces and
// the recursion ends. An equal count does not replace an earlier answer.
void Extract(Sets& result, const Sets& active, const Pieces& tiles, int max)
{
    Pieces byId = tiles;
    StableSort(byId, [](const Piece& a, const Piece& b) { return a.Id != b.Id ? a.Id < b.Id : a.Value < b.Value; });

    // Answers whether the caller must leave its loop.
    const auto tryCandidate = [&](const Pieces& set) {
        Sets candidate = active;
        candidate.push_back(set);
        const int a = CountTiles(candidate);
        const int b = CountTiles(result);
        if (a <= max && a > b) {
            result = candidate;
            if (a == max)
                return true;
        } else if (a > max) {
            return true;
        }
        Extract(result, candidate, Without(byId, set), max);
        return false;
    };

    for (int colour = 0; colour < 4; ++colour) {
        Pieces ofColour;
        for (const Piece& piece : byId)
            if (piece.Color == colour)
                ofColour.push_back(piece);
        StableSort(ofColour, [](const Piece& a, const Piece& b) { return a.Value < b.Value; });
        // A longer run contains a shorter one, so the first size without a run ends the search in
        // this colour.
        for (int size = 3; size <= static_cast<int>(ofColour.size()); ++size) {
            const Pieces run = FindRun(ofColour, size);
            if (run.empty() || tryCandidate(run))
                break;
        }
    }
    for (int size = 3; size <= 4; ++size) {
        const Pieces group = FindGroup(byId, size);
        if (group.empty() || tryCandidate(group))
            break;
    }
}

// The leftovers are appended even when empty, because Leftovers reads the last list without
// checking.
Sets SortSmartImpl(const Pieces& tiles, int max)
{
    Sets result;
    Extract(result, {}, tiles, max);
    Pieces leftovers;
    for (const Piece& piece : tiles)
        if (!InAny(result, piece))
            leftovers.push_back(piece);
    StableSort(leftovers, [](const Piece& a, const Piece& b) { return a.Value < b.Value; });
    result.push_back(leftovers);
    return result;
}

int CountFace(const Pieces& pieces, int face)
{
    return static_cast<int>(
        std::ranges::count_if(pieces, [&](const Piece& piece) { return piece.Color * 13 + piece.Value - 1 == face; }));
}

std::vector<std::vector<int>> ToIds(const Sets& sets)
{
    std::vector<std::vector<int>> ids;
    for (const Pieces& set : sets) {
        ids.emplace_back();
        for (const Piece& piece : set)
            ids.back().push_back(piece.Id);
    }
    return ids;
}

void Split(const std::vector<int>& tiles, int indicator, Pieces& plain, Pieces& wild)
{
    for (int slot = 0; slot < static_cast<int>(tiles.size()); ++slot) {
        const Piece piece = MakePiece(tiles[slot], indicator, slot);
        (piece.Type == Kind::Wild ? wild : plain).push_back(piece);
    }
}

std::size_t Leftovers(const Sets& sets)
{
    return sets.back().size();
}

} // namespace

std::vector<std::vector<int>> SmartSort(const std::vector<int>& tiles, int indicator, int max)
{
    // The number of tiles that must stay out of sets: 15 tiles with max 14 leave 1. max must not
    // exceed the hand, as the subtraction is unsigned.
    const std::size_t surplus = tiles.size() - max;
    Pieces plain;
    Pieces wild;
    Split(tiles, indicator, plain, wild);

    if (wild.empty())
        return ToIds(SortSmartImpl(plain, max));
    std::optional<Sets> best;
    if (wild.size() == 1) {
        for (int face = 0; face < 52; ++face) {
            // A face exists twice, so a wild piece cannot stand for one that the hand already
            // holds two of.
            if (CountFace(plain, face) >= 2)
                continue;
            Pieces hand = plain;
            hand.push_back(Carrying(wild[0], face));
            Sets candidate = SortSmartImpl(hand, max);
            if (!best || Leftovers(candidate) < Leftovers(*best)) {
                // No candidate can leave fewer tiles than the surplus, so the search may stop
                // here.
                if (Leftovers(candidate) == surplus)
                    return ToIds(candidate);
                best = candidate;
            }
        }
        return ToIds(*best);
    }
    if (wild.size() == 2) {
        for (int first = 0; first < 52; ++first) {
            if (CountFace(plain, first) >= 2)
                continue;
            // Starting at first skips mirrored pairs of faces. Both wild pieces may take the same
            // face if the plain pieces hold none of it.
            for (int second = first; second < 52; ++second) {
                Pieces withFirst = plain;
                withFirst.push_back(Carrying(wild[0], first));
                if (CountFace(withFirst, second) >= 2)
                    continue;
                Pieces hand = withFirst;
                hand.push_back(Carrying(wild[1], second));
                Sets candidate = SortSmartImpl(hand, max);
                if (!best || Leftovers(candidate) < Leftovers(*best))
                    best = candidate;
                if (Leftovers(*best) == surplus)
                    return ToIds(*best);
            }
        }
        return ToIds(*best);
    }
    // More than two wild pieces give no lists at all, not even one of leftovers.
    return {};
}

std::vector<std::vector<int>> PairSort(const std::vector<int>& tiles, int indicator)
{
    Pieces plain;
    Pieces wild;
    Split(tiles, indicator, plain, wild);

    // Two fake jokers pair with each other here, since both have the wild face and the real tiles
    // of that face are in wild.
    Sets result;
    for (;;) {
        StableSort(plain, [](const Piece& a, const Piece& b) {
            return a.Color != b.Color ? a.Color < b.Color : a.Value < b.Value;
        });
        std::optional<std::size_t> at;
        for (std::size_t i = 0; i + 1 < plain.size() && !at; ++i)
            if (plain[i].Color == plain[i + 1].Color && plain[i].Value == plain[i + 1].Value)
                at = i;
        if (!at)
            break;
        result.push_back({plain[*at], plain[*at + 1]});
        plain.erase(plain.begin() + *at, plain.begin() + *at + 2);
    }
    const auto byValueThenColour = [](const Piece& a, const Piece& b) {
        return a.Value != b.Value ? a.Value < b.Value : a.Color < b.Color;
    };
    // With the highest value last, the wild pieces go to the highest single tiles first.
    StableSort(plain, byValueThenColour);
    while (!plain.empty() && !wild.empty()) {
        result.push_back({plain.back(), wild.back()});
        plain.pop_back();
        wild.pop_back();
    }
    // Two wild pieces left without partners make a pair; a single one joins the leftovers.
    if (plain.empty() && wild.size() == 2) {
        result.push_back({wild[0], wild[1]});
        wild.clear();
    }
    Pieces leftovers = plain;
    leftovers.insert(leftovers.end(), wild.begin(), wild.end());
    StableSort(leftovers, byValueThenColour);
    result.push_back(leftovers);
    return ToIds(result);
}

} // namespace Quadrel::Core::ReferenceSorter
