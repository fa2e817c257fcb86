#pragma once

#include "Core/Model/Leaderboard/LeaderboardCategory.h"
#include "Runtime/Event.h"
#include "Runtime/Object.h"
#include "Runtime/Subscriptions.h"

#include <memory>
#include <vector>

namespace Quadrel::Core {

/// The chip leaderboards of the menu, one per type, passing on each one's refresh.
class LeaderboardCategories final : public Object
{
public:
    LeaderboardCategories();
    ~LeaderboardCategories() override;

    /// Null for a type that has no category.
    std::shared_ptr<LeaderboardCategory> GetCategory(LeaderboardType type) const;
    /// Stops passing refreshes on and empties every list.
    void Clear();

    Event<const std::shared_ptr<LeaderboardCategory>&> OnCategoryUpdated;

private:
    std::vector<std::shared_ptr<LeaderboardCategory>> _categories;
    Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
