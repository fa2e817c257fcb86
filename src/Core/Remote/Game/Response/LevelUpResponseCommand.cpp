/*
 * Applies a successful level-up to the user's own seat, when a game model exists, and then informs
 * the level service, when that exists. The two steps are independent, so the service is told even
 * if the user has no seat.
 */
#include "Core/Remote/Game/Response/LevelUpResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Level/ILevelService.h"

namespace Quadrel::Core {

LevelUpResponseCommand::LevelUpResponseCommand(const ServiceLocatorPtr& locator) :
    _level(OptionalService<ILevelService>(locator)), _game(OptionalService<ActiveGameModel>(locator)),
    _user(RequireService<UserModel>(locator, "the user model"))
{}

void LevelUpResponseCommand::ExecuteCommand(LevelUpResponse& reply)
{
    if (reply.ErrorCode != ResultCode::Ok)
        return;
    if (_game) {
        for (const TablePlayerPtr& seat : _game->GetPlayers()) {
            if (!IsSameUser(_user->UserId, seat->UserId))
                continue;
            seat->IsLevelUp = true;
            // Saved before the total is overwritten below: with 900 at the seat and 1200 in the
            // reply, this keeps 900 and the total becomes 1200.
            seat->TotalExpBeforeLevelUp = seat->TotalExperience;
            seat->Level = reply.Level;
            seat->TotalExperience = reply.TotalExperience;
            seat->Experience = reply.Exp;
            seat->RequiredExperience = reply.RequiredExperience;
        }
    }
    if (_level)
        _level->OnLevelUpdated(reply.Prize, reply.Level, reply.LevelName.value_or(""), reply.Exp,
                               reply.RequiredExperience, reply.Percentage);
}

} // namespace Quadrel::Core
