#include "Core/Remote/Game/Response/PlayerLeftTableResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void PlayerLeftTableResponseCommand::ExecuteCommand(PlayerLeftTableResponse& reply)
{
    ActiveGameModel& game = *_game;
    const bool userLeft = IsUser(reply.Uid);
    // Looked up before the leaver is removed, which may be the user.
    const TablePlayerPtr own = game.GetPlayerFromUserId(_user->UserId.value_or(""));
    const bool spectating = game.AmISpectator();
    const bool keepsThePot = !spectating && !userLeft && own;

    game.IsAnyUserLeft = true;
    game.AmITableOwner = IsUser(reply.OwnerUid);
    if (reply.GamePot != 0)
        game.GamePot = reply.GamePot;
    game.OnPlayerLeftFromGame(reply.Uid);

    if (game.IsGameActive) {
        game.IsGameActive = reply.GamePot == 0;
        if (reply.GamePot != 0) {
            // Only a seated user who stayed has won by the leave; anybody else sees the table's own winner.
            game.GameEnd(std::nullopt, keepsThePot ? own : game.GetWinnerPlayer(), 0, false, false, false);
        }
        game.GameState.SetValue(reply.GamePot != 0 ? ActiveGameModel::State::Ending : ActiveGameModel::State::Playing);
    }
    if (reply.Exp && !spectating && own && (userLeft || game.GameState.Value() == ActiveGameModel::State::Ending)) {
        own->GainedExperienceAmount = SaturatingSub(reply.Exp->TotalExperience, own->TotalExperience);
        ApplyUserExperience(*own, *reply.Exp);
    }
    if (reply.GamePot > 0 && keepsThePot)
        _user->SetChips(SaturatingAdd(_user->Chips(), reply.GamePot));
}

} // namespace Quadrel::Core
