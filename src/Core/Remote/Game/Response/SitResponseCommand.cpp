/*
 * Carries out the answer to the user's request for a seat. A refusal goes to the table model as a
 * sit error and changes nothing else.
 */
#include "Core/Remote/Game/Response/SitResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

void SitResponseCommand::ExecuteCommand(SitResponse& reply)
{
    ActiveGameModel& game = *_game;
    if (reply.ErrorCode != ResultCode::Ok) {
        game.SitError(reply.ErrorCode);
        return;
    }
    const std::string userId = _user->UserId.value_or("");
    if (game.AmISpectator()) {
        if (const auto id = Runtime::ParseInt64(userId))
            game.MoveFromSpectatorToPlayer(*id, reply.Position);
    }
    // Set before the join is announced, so listeners already find the user's new seat. It is set
    // even when the lookup below finds no player.
    game.MyPosition = reply.Position;
    if (const TablePlayerPtr own = game.GetPlayerFromUserId(userId)) {
        game.AmITableOwner = reply.IsOwner;
        game.OnPlayerJoinToGame(own);
    }
}

} // namespace Quadrel::Core
