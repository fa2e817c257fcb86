#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Sandbox {

/// Tile identifiers as the protocol writes them: two sets of four colours times thirteen numbers, then the two fake
/// jokers. The wild tile is the next number after the indicator in the indicator's colour, 13 wrapping to 1.
namespace Tiles {

constexpr int Count = 106;
constexpr int SetSize = 52;
constexpr int FirstFakeJoker = 104;
constexpr int LastFakeJoker = 105;

constexpr bool IsValid(int tile)
{
    return tile >= 0 && tile < Count;
}
constexpr bool IsFakeJoker(int tile)
{
    return tile == FirstFakeJoker || tile == LastFakeJoker;
}
/// 1 to 13; meaningless for a fake joker.
constexpr int Number(int tile)
{
    return tile % SetSize % 13 + 1;
}
/// 0 to 3; meaningless for a fake joker.
constexpr int Colour(int tile)
{
    return tile % SetSize / 13;
}
/// The same face in either set.
constexpr int Face(int tile)
{
    return tile % SetSize;
}
constexpr int WildFace(int indicator)
{
    const int face = Face(indicator);
    return face % 13 == 12 ? face - 12 : face + 1;
}

/// A tile as it counts in a set: wild, or a face (a fake joker carries the wild tile's face and is not wild).
struct Meaning
{
    bool Wild = false;
    int Number = 0;
    int Colour = 0;
};

constexpr Meaning MeaningOf(int tile, int indicator)
{
    const int wild = WildFace(indicator);
    if (IsFakeJoker(tile))
        return {.Wild = false, .Number = wild % 13 + 1, .Colour = wild / 13};
    if (Face(tile) == wild)
        return {.Wild = true};
    return {.Wild = false, .Number = Number(tile), .Colour = Colour(tile)};
}

constexpr bool IsWild(int tile, int indicator)
{
    return !IsFakeJoker(tile) && Face(tile) == WildFace(indicator);
}

} // namespace Tiles
} // namespace Sandbox
