/*
 * Holds two fixed tables of orb places and picks one of them by language code; the members are
 * static, so no object is needed and callers share the same tables.
 */
#pragma once

#include <array>
#include <string>

namespace Quadrel::Core {

/// Where the watch-ad popup's twinkling orbs may stand, as fractions of its header, for the Turkish and the other
/// header artwork; an orb's box is `LightOrbStep` wide and high from there.
struct LightOrbLayout
{
    static constexpr float LightOrbStepX = 0.05f;
    static constexpr float LightOrbStepY = 0.3f;
    using Positions = std::array<std::array<float, 2>, 8>;
    // Entries are {x, y}. The array type fixes the length at eight: with fewer initialisers the
    // rest would become {0, 0}, and a random choice over the table's size could still pick them.
    static constexpr Positions TurkishLightOrbPositionList{{{0.474f, 0.375f},
                                                            {0.308f, 0.68f},
                                                            {0.13f, 0.35f},
                                                            {-0.025f, 0.6f},
                                                            {0.675f, 0.38f},
                                                            {0.555f, 0.7f},
                                                            {0.925f, 0.33f},
                                                            {0.38f, 0.34f}}};
    // Serves as the fallback for other languages too, not for English alone.
    static constexpr Positions EnglishLightOrbPositionList{{{0.13f, 0.35f},
                                                            {0.345f, 0.43f},
                                                            {-0.01f, 0.654f},
                                                            {0.15f, 0.7f},
                                                            {0.51f, 0.75f},
                                                            {0.632f, 0.75f},
                                                            {0.765f, 0.41f},
                                                            {0.582f, 0.41f}}};
    // The match is exact: "tr" picks the Turkish table, while "TR" or "tr-TR" gets the other. The
    // reference points to static data, so it can be kept.
    static const Positions& For(const std::string& languageCode)
    {
        return languageCode == "tr" ? TurkishLightOrbPositionList : EnglishLightOrbPositionList;
    }
};

} // namespace Quadrel::Core
