/*
 * Turns the achievement catalogue into goals and reads an account's progress towards them.
 * LoadAchievementGoals passes the file's text to ParseAchievementGoals, which asks CountOfId what
 * each entry counts, and CountOf later maps that kind to the matching counter of an account. Text
 * that is no JSON array gives an empty list.
 */
#include "Achievements.h"

#include "sandbox/State/AccountStore.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace Sandbox {
namespace {

constexpr std::string_view CatalogueFile = "achievements_tr.json";

// An id without an entry here, such as 10, gives nothing, and the parser then drops that
// achievement.
std::optional<AchievementCount> CountOfId(int id)
{
    static const std::map<int, AchievementCount> counts{
        {1, AchievementCount::Wins},         {4, AchievementCount::Wins},         {7, AchievementCount::Wins},
        {2, AchievementCount::Hands},        {6, AchievementCount::Hands},        {9, AchievementCount::Hands},
        {3, AchievementCount::PairFinishes}, {8, AchievementCount::PairFinishes}, {5, AchievementCount::WildFinishes},
    };
    const auto found = counts.find(id);
    return found == counts.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

AchievementGoals ParseAchievementGoals(std::string_view text)
{
    AchievementGoals goals;
    // With exceptions turned off, malformed text gives a discarded value, which fails the array
    // check below.
    const nlohmann::json entries = nlohmann::json::parse(text, nullptr, false);
    if (!entries.is_array())
        return goals;
    for (const nlohmann::json& entry : entries) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_number_integer() ||
            !entry.contains("limit") || !entry["limit"].is_number_integer() || !entry.contains("reward") ||
            !entry["reward"].is_number_integer())
            continue;
        const int id = entry["id"].get<int>();
        const std::optional<AchievementCount> counts = CountOfId(id);
        const auto limit = entry["limit"].get<std::int64_t>();
        // A limit of zero would be reached by an account that has done nothing, so such entries
        // are dropped. A negative reward becomes 0: id 1 with limit 5 and reward -3 is kept as
        // five wins paying nothing.
        if (counts && limit > 0)
            goals.push_back(
                {.Id = id, .Counts = *counts, .Limit = limit, .Reward = std::max<std::int64_t>(0, entry["reward"])});
    }
    return goals;
}

AchievementGoals LoadAchievementGoals(const std::filesystem::path& folder)
{
    std::ifstream file(folder / CatalogueFile, std::ios::binary);
    if (!file)
        return {};
    std::ostringstream text;
    text << file.rdbuf();
    return ParseAchievementGoals(text.str());
}

std::int64_t CountOf(const Account& account, AchievementCount counts)
{
    switch (counts) {
    case AchievementCount::Wins: return account.WinCount;
    case AchievementCount::Hands: return account.GameCount;
    case AchievementCount::PairFinishes: return account.PairFinishes;
    case AchievementCount::WildFinishes: return account.WildFinishes;
    }
    return 0;
}

} // namespace Sandbox
