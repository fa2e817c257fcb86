#include "Core/Model/Leaderboard/LeaderboardCategories.h"

namespace Quadrel::Core {

void LeaderboardCategory::UpdateRefreshTime()
{
    _lastUpdatedTime = DateTime::Now();
    OnPlayersUpdated.Raise(_type);
}

LeaderboardCategories::LeaderboardCategories()
{
    for (const LeaderboardType type : Runtime::EnumValues<LeaderboardType>()) {
        auto category = New<LeaderboardCategory>(type);
        // The categories live no longer than this object unless someone keeps one; the destructor unsubscribes.
        _subscriptions.push_back(category->OnPlayersUpdated.Add([this, category = category.get()](LeaderboardType) {
            for (const auto& held : _categories) {
                if (held.get() == category)
                    OnCategoryUpdated.Raise(held);
            }
        }));
        _categories.push_back(std::move(category));
    }
}

LeaderboardCategories::~LeaderboardCategories()
{
    Clear();
}

std::shared_ptr<LeaderboardCategory> LeaderboardCategories::GetCategory(LeaderboardType type) const
{
    for (const auto& category : _categories) {
        if (category->Type() == type)
            return category;
    }
    return nullptr;
}

void LeaderboardCategories::Clear()
{
    for (std::size_t index = 0; index < _subscriptions.size() && index < _categories.size(); ++index)
        _categories[index]->OnPlayersUpdated.Remove(_subscriptions[index]);
    _subscriptions.clear();
    for (const auto& category : _categories)
        category->Clear();
}

} // namespace Quadrel::Core
