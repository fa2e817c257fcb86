#pragma once

#include "Core/Game/Tile.h"

#include <algorithm>
#include <random>
#include <vector>

namespace Quadrel::Core {

/// A dealt hand with a known number of wild tiles, the same for the same seed.
struct SeededHand
{
    int Indicator;
    std::vector<int> Tiles;
};

inline SeededHand DealHand(unsigned seed, int size, int wildTiles)
{
    std::mt19937 random(seed);
    const int indicator = std::uniform_int_distribution<int>(0, Tile::FakeTarvoIdLimit)(random);
    std::vector<int> deck;
    for (int id = 0; id <= Tile::SecondFakeJokerId; ++id)
        if (id != indicator && !Tile::IsWild(id, indicator))
            deck.push_back(id);
    std::shuffle(deck.begin(), deck.end(), random);
    deck.resize(size - wildTiles);
    const int wild = Tile::Successor(indicator) % Tile::DeckCount;
    for (int i = 0; i < wildTiles; ++i)
        deck.push_back(wild + i * Tile::DeckCount);
    std::shuffle(deck.begin(), deck.end(), random);
    return {indicator, deck};
}

/// The racks on which the sort's speed is measured: 1,000 hands of 14 and 15 tiles, in turns, with `wildTiles` wild
/// tiles each.
inline std::vector<SeededHand> SortBenchmarkHands(int wildTiles)
{
    constexpr int HandCount = 1000;
    std::vector<SeededHand> hands;
    for (int seed = 0; seed < HandCount; ++seed)
        hands.push_back(DealHand(static_cast<unsigned>(seed * 3 + wildTiles), 14 + seed % 2, wildTiles));
    return hands;
}

} // namespace Quadrel::Core
