/*
 * Creates one category per enum value and passes each one's refresh on as its own event, with the
 * shared pointer in place of the type. After Clear the categories can still be looked up, but
 * their refreshes are no longer passed on.
 */
#include "Core/Model/Leaderboard/LeaderboardCategories.h"

#include "Core/Model/Leaderboard/LeaderboardCategory.h"

namespace Quadrel::Core {

LeaderboardCategories::LeaderboardCategories()
{
    for (const LeaderboardType type : Runtime::EnumValues<LeaderboardType>()) {
        auto category = New<LeaderboardCategory>(type);
        // A category kept by someone else outlives this object: the scope ends the passing on with it.
        _subscriptions.Add(category->OnPlayersUpdated, [this, category = category.get()](LeaderboardType) {
            // The lambda holds a raw pointer, since a captured shared pointer would let the
            // category's own event keep it alive; the search finds the owning pointer again.
            for (const auto& held : _categories) {
                if (held.get() == category)
                    OnCategoryUpdated.Raise(held);
            }
        });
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
    _subscriptions.Clear();
    for (const auto& category : _categories)
        category->Clear();
}

} // namespace Quadrel::Core
