/*
 * Passes the three weekly leaderboards of a successful reply to one model, after filling in the
 * profile picture of each entry. The lists are moved out of the reply, so it can be written only
 * once.
 */
#include "Core/Remote/Game/Response/WeeklyListsWriter.h"

#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

namespace {

Top25List WithPictures(std::vector<Top25ItemModel> list, const IFacebookService* pictures)
{
    for (Top25ItemModel& item : list)
        item.ProfileUrl = SeatPictureUrl(pictures, item.UserId);
    return std::make_shared<std::vector<Top25ItemModel>>(std::move(list));
}

} // namespace

WeeklyListsWriter::WeeklyListsWriter(std::shared_ptr<WeeklyTop25Model> model,
                                     std::shared_ptr<IFacebookService> pictures) :
    _model(std::move(model)), _pictures(std::move(pictures))
{}

void WeeklyListsWriter::Write(WeeklyTop25Response& reply) const
{
    if (reply.ErrorCode != ResultCode::Ok)
        return;
    auto& lists = reply.Leaderboards;
    // All three lists are checked before any is moved, so the model is updated with a full set or
    // not at all. A reply with Tournament and Chip but no Safe changes nothing.
    if (!lists || !lists->Tournament || !lists->Chip || !lists->Safe) {
        Logger::Warn("[WeeklyListsWriter]::Write a weekly list is missing; the lists stay as they were");
        return;
    }
    _model->UpdateValues(WithPictures(std::move(*lists->Tournament), _pictures.get()),
                         WithPictures(std::move(*lists->Chip), _pictures.get()),
                         WithPictures(std::move(*lists->Safe), _pictures.get()), reply.ExpireTime);
}

} // namespace Quadrel::Core
