/*
 * Replaces the content of one leaderboard category with the players of a successful reply and then
 * stamps the refresh time.
 */
#include "Core/Remote/Game/Response/LeaderboardFiller.h"

#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

LeaderboardFiller::LeaderboardFiller(const ServiceLocatorPtr& locator, LeaderboardType type) :
    _type(type), _pictures(OptionalService<IFacebookService>(locator)),
    _categories(RequireService<LeaderboardCategories>(locator, "the leaderboard categories"))
{}

void LeaderboardFiller::Fill(const IResponse& reply,
                             const std::optional<std::vector<LeaderboardResponseEntry>>& players) const
{
    // A failed reply keeps the old list and its old refresh time.
    if (reply.ErrorCode != ResultCode::Ok)
        return;
    const std::shared_ptr<LeaderboardCategory> category = _categories->GetCategory(_type);
    if (!category)
        return;
    // Clearing comes first so that a repeated reply does not add the same players twice; an absent
    // list leaves the category empty but refreshed.
    category->Clear();
    if (players) {
        for (const LeaderboardResponseEntry& entry : *players)
            category->AddPlayer({.Uid = entry.Uid,
                                 .Name = entry.Name.value_or(""),
                                 .Chips = entry.Chips,
                                 .Level = entry.Level,
                                 .Image = SeatPictureUrl(_pictures.get(), entry.Uid),
                                 .Rank = entry.Rank});
    }
    category->UpdateRefreshTime();
}

} // namespace Quadrel::Core
