/*
 * Turns an experience total into a level by paying off each level's cost in turn, then derives the
 * remaining fields from where that stops.
 */
#include "Levels.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Sandbox {
namespace {

constexpr std::int64_t ExperiencePerLevel = 100;
constexpr std::int64_t PrizePerLevel = 500;
constexpr std::array<std::string_view, 10> Names = {"Novice", "Apprentice", "Player", "Regular",  "Skilled",
                                                    "Expert", "Veteran",    "Master", "Champion", "Legend"};

} // namespace

Level Level::Of(std::int64_t totalExperience)
{
    Level level;
    level.TotalExperience = std::max<std::int64_t>(0, totalExperience);
    std::int64_t left = level.TotalExperience;
    // For 350 points, level 1 takes 100 and level 2 takes 200, leaving 50 of the 300 that level 3
    // asks for: 16 percent, rounded down, and a prize of 1500.
    while (left >= ExperiencePerLevel * level.Number) {
        left -= ExperiencePerLevel * level.Number;
        ++level.Number;
    }
    level.Experience = left;
    level.Required = ExperiencePerLevel * level.Number;
    level.Percentage = static_cast<int>(left * 100 / level.Required);
    // From level ten on the name stays the last one, while the number keeps rising.
    level.Name = Names[static_cast<std::size_t>(std::min<int>(level.Number, Names.size()) - 1)];
    level.ChipPrize = PrizePerLevel * level.Number;
    return level;
}

Json Level::ToJson() const
{
    return Json{{"level", Number},       {"percentage", Percentage},    {"levelName", Name},
                {"exp", Experience},     {"totalExp", TotalExperience}, {"requiredExp", Required},
                {"chipPrize", ChipPrize}};
}

} // namespace Sandbox
