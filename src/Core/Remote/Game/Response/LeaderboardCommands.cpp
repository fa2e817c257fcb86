/*
 * Writes ranking replies into the models behind the leaderboards. The filler replaces one chip
 * category chosen by its type, and the weekly writer replaces three lists of one week's model
 * together. Both ignore a failed reply, so the old content stays, and both add a picture address
 * to each player. The two weekly commands differ in the model they give their writer.
 */
#include "Core/Remote/Game/Response/LeaderboardCommands.h"

#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

namespace {

// Takes the list by value, so the caller can move it in and the pictures are set in place without
// copying the items.
Top25List WithPictures(std::vector<Top25ItemModel> list, const IFacebookService* pictures)
{
    for (Top25ItemModel& item : list)
        item.ProfileUrl = SeatPictureUrl(pictures, item.UserId);
    return std::make_shared<std::vector<Top25ItemModel>>(std::move(list));
}

} // namespace

LeaderboardFiller::LeaderboardFiller(const ServiceLocatorPtr& locator, LeaderboardType type) :
    _type(type), _pictures(OptionalService<IFacebookService>(locator)),
    _categories(RequireService<LeaderboardCategories>(locator, "the leaderboard categories"))
{}

// A failed reply or an unknown category changes nothing, not even the refresh time.
void LeaderboardFiller::Fill(const IResponse& reply,
                             const std::optional<std::vector<LeaderboardResponseEntry>>& players) const
{
    if (reply.ErrorCode != ServerError::Ok)
        return;
    const std::shared_ptr<LeaderboardCategory> category = _categories->GetCategory(_type);
    if (!category)
        return;
    // Cleared before the list is looked at: a successful reply without players leaves an empty
    // category that still counts as refreshed.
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

WeeklyListsWriter::WeeklyListsWriter(std::shared_ptr<WeeklyTop25Model> model,
                                     std::shared_ptr<IFacebookService> pictures) :
    _model(std::move(model)), _pictures(std::move(pictures))
{}

void WeeklyListsWriter::Write(WeeklyTop25Response& reply) const
{
    if (reply.ErrorCode != ServerError::Ok)
        return;
    auto& lists = reply.Leaderboards;
    // All three lists are checked before the first is moved out, so the model never mixes new
    // lists with old ones.
    if (!lists || !lists->Tournament || !lists->Chip || !lists->Safe) {
        Logger::Warn("[WeeklyListsWriter]::Write a weekly list is missing; the lists stay as they were");
        return;
    }
    // The lists are moved out of the reply, which must not be read for them afterwards.
    _model->UpdateValues(WithPictures(std::move(*lists->Tournament), _pictures.get()),
                         WithPictures(std::move(*lists->Chip), _pictures.get()),
                         WithPictures(std::move(*lists->Safe), _pictures.get()), reply.ExpireTime);
}

Top25WeeklyResponseCommand::Top25WeeklyResponseCommand(const ServiceLocatorPtr& locator) :
    _writer(RequireService<Top25Model>(locator, "this week's lists"), OptionalService<IFacebookService>(locator))
{}

// Requires last week's model, where the command above requires this week's; the writing itself is
// the same.
Top25LastWinnersResponseCommand::Top25LastWinnersResponseCommand(const ServiceLocatorPtr& locator) :
    _writer(RequireService<PreviousTop25Model>(locator, "last week's lists"),
            OptionalService<IFacebookService>(locator))
{}

} // namespace Quadrel::Core
