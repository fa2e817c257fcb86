#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Sandbox {

struct Account;

/// What an achievement counts in an account.
enum class AchievementCount { Wins, Hands, PairFinishes, WildFinishes };

/// One achievement of the client's catalogue: done once its count reaches the limit, when its reward is paid.
struct AchievementGoal
{
    int Id = 0;
    AchievementCount Counts = AchievementCount::Wins;
    std::int64_t Limit = 0;
    std::int64_t Reward = 0;
};

using AchievementGoals = std::vector<AchievementGoal>;

/// Reads the catalogue's achievements (an array with "id", "limit" and "reward"). The catalogue says what each one
/// counts in words only, so the count is this server's, by id; ids it does not know are left out.
AchievementGoals ParseAchievementGoals(std::string_view text);
/// The achievements of the catalogue file in the folder; none when it is missing.
AchievementGoals LoadAchievementGoals(const std::filesystem::path& folder);

std::int64_t CountOf(const Account& account, AchievementCount counts);

} // namespace Sandbox
