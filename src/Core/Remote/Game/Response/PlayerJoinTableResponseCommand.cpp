/*
 * Moves the joining player out of the reply into a shared record, completes it and hands it to the
 * table model.
 */
#include "Core/Remote/Game/Response/PlayerJoinTableResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"

namespace Quadrel::Core {

void PlayerJoinTableResponseCommand::ExecuteCommand(PlayerJoinTableResponse& reply)
{
    if (!reply.TablePlayer)
        return;
    const auto player = std::make_shared<TablePlayer>(std::move(*reply.TablePlayer));
    if (IsUser(player->UserId)) {
        // Set before OnPlayerJoinToGame, so whatever reacts to the join already finds the user's
        // own position.
        _game->MyPosition = player->Position;
        Logger::Info("[PlayerJoinTableCommand]::LevelInfo: {0}", _user->GetLevelInfo());
    }
    AttachPicture(*player);
    _game->OnPlayerJoinToGame(player);
}

} // namespace Quadrel::Core
