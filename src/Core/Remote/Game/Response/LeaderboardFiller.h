#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Core/Remote/Game/Response/LeaderboardResponses.h"
#include "Core/Remote/Game/Response/ResponseServices.h"

namespace Quadrel::Core {

class IFacebookService;

/// Refills one chip leaderboard of the menu with the players of a reply, in their order, and marks it fresh.
class LeaderboardFiller
{
public:
    LeaderboardFiller(const ServiceLocatorPtr& locator, LeaderboardType type);

    void Fill(const IResponse& reply, const std::optional<std::vector<LeaderboardResponseEntry>>& players) const;

private:
    LeaderboardType _type;
    std::shared_ptr<IFacebookService> _pictures;
    std::shared_ptr<LeaderboardCategories> _categories;
};

} // namespace Quadrel::Core
