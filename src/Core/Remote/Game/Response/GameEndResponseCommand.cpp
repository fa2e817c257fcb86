/*
 * Closes a hand at the table from the server's result. The reply's tiles are checked before the
 * table is changed; then come the seats, the pot, the winner and finally the GameEnd call that
 * announces the outcome. The user's balance can be written twice, first from the seat's result and
 * then from the reply's final balance, which wins.
 */
#include "Core/Remote/Game/Response/GameEndResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/Response/RequiredFields.h"
#include "Core/Remote/Game/Response/TileIdChecks.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Utils/Constants.h"

namespace Quadrel::Core {

GameEndResponseCommand::GameEndResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")), _session(OptionalService<ISessionService>(locator)),
    _level(OptionalService<ILevelService>(locator)), _pictures(OptionalService<IFacebookService>(locator))
{}

void GameEndResponseCommand::ExecuteCommand(GameEndResponse& reply)
{
    // A failed reply reports its status to the table and returns, leaving seats, pot and balance
    // alone.
    reply.IsSuccess = reply.ErrorCode == ResultCode::Ok;
    if (!reply.IsSuccess) {
        _game->GameFinishError(reply.Status());
        return;
    }
    if (reply.TileIds)
        RequireTileIds(*reply.TileIds, "tiles");
    // A won hand is laid out with the tile it was finished with.
    const bool drawn = reply.GameEndType == GameEndResponse::GameEndStatus::Draw;
    // The last thrown tile is demanded just for a hand that was not drawn and that has tiles to
    // show. In the other cases it may be missing, and GameEnd below is passed 0 for it.
    if (!drawn && reply.TileIds && !reply.TileIds->empty())
        RequireTileId(Required(reply.LastThrownTileId, "lastThrown"), "lastThrown");
    ActiveGameModel& game = *_game;
    game.IsSafeEarned = reply.EarnedSafeAmount > 0;
    if (_session)
        _session->SetLastPlayedMode(ActiveGameModel::GameMode::Default);

    if (reply.Players) {
        // Walks a copy of the seat list; the copied pointers still lead to the table's own seats,
        // so the results land there. Results are matched by position, and a seat without one keeps
        // its values.
        for (const TablePlayerPtr& seat : std::vector(game.GetPlayers())) {
            for (const EndGamePlayers& result : reply.Players->EndGamePlayerList) {
                if (result.Position == seat->Position)
                    ApplySeatResult(seat, result, game.IsSafeEarned);
            }
        }
    }

    // Cash has two meanings. With 5000 earned and Cash 200, the reward is 5000 and 200 is the
    // amount for the new game's safe; with nothing earned and Cash 5200, the reward is 5200 and
    // its chips are animated.
    if (game.IsSafeEarned) {
        game.GamePotData.SetReward(reply.EarnedSafeAmount);
        game.GamePotData.NewGameSafeAmount = reply.Cash;
    } else {
        game.GamePotData.SetReward(reply.Cash);
        game.GamePotData.AnimateSafeChips = true;
    }
    game.IsReconnect = false;
    game.GamePot = reply.GamePot;
    // GameStartedByOwnerResponseCommand takes what is left of this off the next countdown.
    game.RemainingEndGamePopUp = Constants::Game::EndGamePopupDuration;

    // A hand can end with nobody left who qualifies; the user's last result and winner then stay as they were.
    const TablePlayerPtr winner = game.GetWinnerPlayer();
    if (winner) {
        _user->LastGameStatus = IsSameUser(_user->UserId, winner->UserId) ? UserModel::LastGameResult::Won
                                                                          : UserModel::LastGameResult::Lost;
        game.LastWinnerName = winner->UserName.value_or("");
    }
    // The tiles are moved out, so reply.TileIds must not be read after this call.
    game.GameEnd(std::move(reply.TileIds), winner, reply.LastThrownTileId.value_or(0), reply.IsDouble,
                 reply.IsFinishedWithTarvo, drawn);
    game.IsGameActive = false;
    // A negative balance leaves the user's chips as they are.
    if (reply.LastChipBalance >= 0)
        _user->SetChips(reply.LastChipBalance);
}

void GameEndResponseCommand::ApplySeatResult(const TablePlayerPtr& seat, const EndGamePlayers& result,
                                             bool isSafeEarned)
{
    const bool isUser = IsSameUser(_user->UserId, seat->UserId);
    seat->Chips = result.Chips;
    if (_pictures)
        seat->PpImageUrl = _pictures->GetProfilePictureUrl(seat->UserIdText(), SeatPictureSize, SeatPictureSize);
    // When the safe was earned, the user's balance is not taken from the seat's result; the seat
    // itself still gets its new chips.
    if (isUser && !isSafeEarned)
        _user->SetChips(result.Chips);
    // A result without its level block changes the chips and picture alone.
    if (!result.Experience)
        return;
    const Experience& experience = *result.Experience;
    // The gain is counted from the total at the deal, even if the seat levelled up since. With
    // 1000 at the deal, 1040 after a level-up and 1060 now, the gain is 60, not 20. It must be
    // read before TotalExperience is overwritten below.
    const std::int64_t before = seat->IsLevelUp ? seat->TotalExpBeforeLevelUp : seat->TotalExperience;
    seat->GainedExperienceAmount = SaturatingSub(experience.TotalExperience, before);
    seat->TotalExperience = experience.TotalExperience;
    seat->Experience = experience.Exp;
    seat->Level = experience.Level;
    seat->RequiredExperience = experience.RequiredExperience;
    if (isUser && _level) {
        _level->UpdateExperience(experience.TotalExperience, experience.Level, experience.Percentage, experience.Exp,
                                 experience.LevelName.value_or(""), experience.RequiredExperience);
        Logger::Info("[GameEndCommand]::LevelInfo: {0}", _user->GetLevelInfo());
    }
}

} // namespace Quadrel::Core
