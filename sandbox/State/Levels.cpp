/*
 * Derives everything shown about a level from the total of experience alone, by paying for one
 * level after another until the rest no longer suffices.
 */
#include "sandbox/State/Levels.h"

#include <algorithm>
#include <array>

namespace Sandbox {
namespace {

constexpr std::int64_t PrizeFor(int level)
{
    // Level 1 is the start and level 101 does not exist, so both give 0; level 2 gives 1000.
    return level <= 1 || level > MaxLevel ? 0 : 500 * static_cast<std::int64_t>(level);
}

constexpr std::int64_t RequiredFor(int level)
{
    return 100 * static_cast<std::int64_t>(level);
}

std::string NameOf(int level)
{
    // Ten ranks of ten levels each.
    static constexpr std::array<const char*, 10> ranks = {"Novice", "Apprentice", "Player", "Regular",     "Skilled",
                                                          "Expert", "Veteran",    "Master", "Grandmaster", "Legend"};
    // Level 25 gives index 24 / 10 = 2 and number 24 % 10 + 1 = 5, hence "Player 5".
    const auto rank = std::min<std::size_t>(static_cast<std::size_t>(level - 1) / 10, ranks.size() - 1);
    return std::string(ranks[rank]) + " " + std::to_string((level - 1) % 10 + 1);
}

} // namespace

LevelProgress ProgressOf(std::int64_t totalExperience)
{
    LevelProgress progress;
    progress.TotalExp = std::max<std::int64_t>(totalExperience, 0);
    auto rest = progress.TotalExp;
    // A total of 350 pays 100 for level 1 and 200 for level 2, leaving 50 of level 3's 300, or 16
    // percent.
    while (progress.Level < MaxLevel && rest >= RequiredFor(progress.Level)) {
        rest -= RequiredFor(progress.Level);
        ++progress.Level;
    }
    progress.RequiredExp = RequiredFor(progress.Level);
    progress.Exp = progress.Level == MaxLevel ? progress.RequiredExp : rest;
    progress.Percentage = static_cast<int>(progress.Exp * 100 / progress.RequiredExp);
    progress.LevelName = NameOf(progress.Level);
    progress.ChipPrize = PrizeFor(progress.Level);
    progress.NextChipPrize = PrizeFor(progress.Level + 1);
    return progress;
}

} // namespace Sandbox
