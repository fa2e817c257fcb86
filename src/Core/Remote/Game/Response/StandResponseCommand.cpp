/*
 * Applies a vacated seat to the table model. The leaver is looked up by seat number first, since
 * the later steps need the player object and its id. Experience, room and kick reason change only
 * when the seat was the user's own; ownership is worked out again at each leave.
 */
#include "Core/Remote/Game/Response/StandResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Rooms/IRoomsService.h"

namespace Quadrel::Core {

void StandResponseCommand::ExecuteCommand(StandResponse& reply)
{
    ActiveGameModel& game = *_game;
    const TablePlayerPtr leaver = game.GetPlayerFromPosition(reply.Position);
    if (!leaver) {
        Logger::Warn("[StandResponseCommand]::ExecuteCommand nobody sits at seat {0}", reply.Position);
        return;
    }
    const bool userLeft = reply.Position == game.MyPosition;
    game.AmITableOwner = IsUser(reply.OwnerUid);
    // A pot of 0 means that play goes on: whether a hand runs stays as it was.
    if (reply.GamePot != 0) {
        game.IsGameActive = false;
        game.GamePot = reply.GamePot;
    }
    if (userLeft) {
        // The level block is written while the leaver still sits in the model; the removal comes
        // further down.
        if (reply.Exp)
            ApplyUserExperience(*leaver, *reply.Exp);
        if (_currentRoom)
            _currentRoom->Clear();
        game.KickReason = EnumFromCode(reply.Reason, KickReason::None);
    }
    if (reply.Reason == static_cast<int>(KickReason::NotEnoughChip))
        game.OnPlayerNotEnoughChipKick(leaver->UserId);
    game.OnPlayerLeftFromGame(leaver->UserId);
    // Set last, so whoever reacts to Ending finds the leaver gone and the pot stored.
    if (reply.GamePot != 0)
        game.GameState.SetValue(ActiveGameModel::State::Ending);
}

} // namespace Quadrel::Core
