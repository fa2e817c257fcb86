/*
 * Judges single sets of tiles, each tile read through Tiles::MeaningOf, so that wild tiles and
 * fake jokers are settled before any comparison. The functions share no state. Wild tiles skip the
 * checks, and the first tile that is not wild sets what the rest must match.
 */
#include "Sets.h"

#include "Tiles.h"

namespace Sandbox::Sets {

bool IsRun(std::span<const int> tiles, int indicator)
{
    if (tiles.size() < 3)
        return false;
    // Stays negative until a tile that is not wild turns up.
    int colour = -1;
    int start = 0;
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        const Tiles::Meaning meaning = Tiles::MeaningOf(tiles[index], indicator);
        if (meaning.Wild)
            continue;
        // The number this position stands for, with 14 as the 1 after 13.
        int number = meaning.Number;
        if (colour < 0) {
            colour = meaning.Colour;
            // Counts back over leading wild tiles: wild, wild, 5 has the 5 at index 2, so the run
            // starts at 3.
            start = number - static_cast<int>(index);
            if (start < 1)
                return false;
            continue;
        }
        const int expected = start + static_cast<int>(index);
        if (expected == 14 && number == 1)
            number = 14;
        if (meaning.Colour != colour || number != expected)
            return false;
    }
    // All wild: any run will do. Otherwise the run may reach 14 (the 1 after 13) and no further.
    return colour < 0 || start + static_cast<int>(tiles.size()) - 1 <= 14;
}

bool IsGroup(std::span<const int> tiles, int indicator)
{
    if (tiles.size() < 3 || tiles.size() > 4)
        return false;
    // Zero is free to mean "none yet", as numbers begin at 1.
    int number = 0;
    bool coloursSeen[4] = {};
    for (const int tile : tiles) {
        const Tiles::Meaning meaning = Tiles::MeaningOf(tile, indicator);
        if (meaning.Wild)
            continue;
        if (number == 0)
            number = meaning.Number;
        // A group holds each colour once, so a second red 7 fails although its number fits.
        if (meaning.Number != number || coloursSeen[meaning.Colour])
            return false;
        coloursSeen[meaning.Colour] = true;
    }
    return true;
}

bool IsPair(std::span<const int> tiles, int indicator)
{
    if (tiles.size() != 2)
        return false;
    const Tiles::Meaning first = Tiles::MeaningOf(tiles[0], indicator);
    const Tiles::Meaning second = Tiles::MeaningOf(tiles[1], indicator);
    return first.Wild || second.Wild || (first.Number == second.Number && first.Colour == second.Colour);
}

} // namespace Sandbox::Sets
