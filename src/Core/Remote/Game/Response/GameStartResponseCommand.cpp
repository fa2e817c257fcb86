/*
 * Sets the table up for a freshly dealt hand. Indicator and tiles are checked first, then the pot,
 * the hand state and the seats are reset, and last the table is told that the game and its first
 * turn have started. That order lets whatever reacts to the start find the new hand's values in
 * place. The experience noted for each seat here is what GameEndResponseCommand later measures
 * gains from.
 */
#include "Core/Remote/Game/Response/GameStartResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/Response/TileIdChecks.h"
#include "Core/Service/Request/IRequestService.h"

namespace Quadrel::Core {

GameStartResponseCommand::GameStartResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")), _requests(OptionalService<IRequestService>(locator))
{}

void GameStartResponseCommand::ExecuteCommand(GameStartResponse& reply)
{
    RequireIndicatorId(reply.Indicator, "indicator");
    RequireTileIds(reply.TileIds, "tiles");
    ActiveGameModel& game = *_game;
    const std::vector<TablePlayerPtr> seats = game.GetPlayers();
    const int seated = static_cast<int>(seats.size());

    game.GamePotData.PlayerHandCount = reply.GameCountForJackpot;
    game.GamePotData.RequiredPlayerHandCount = reply.RequiredGameForJackpot;
    game.GamePotData.PlayerCount = seated;
    game.GamePotData.SetReward(reply.SafeChip);

    game.LastSortType = TarvoSorter::SortType::None;
    game.ThrowedTileList.clear();
    game.AmIGoingDouble = false;
    game.IsGameActive = true;
    game.IsReconnect = false;
    game.IsTrumpTurn = true;
    game.ClearStacks();
    game.SetTrump(reply.Indicator);
    // Each seated player takes TilesPerPlayer off the pile, so four players take four shares; the
    // starter gets no separate deduction.
    game.PileCount = ActiveGameModel::TilesBeforeDeal - ActiveGameModel::TilesPerPlayer * seated;
    game.SetCurrentPlayingPosition(reply.StarterPos);
    game.AmIDraw = reply.StarterPos == game.MyPosition;

    for (const TablePlayerPtr& seat : seats) {
        // The entry cost is charged in the Default mode alone, and just on the seats; the user
        // model's balance is not changed here.
        if (game.GameType == ActiveGameModel::GameMode::Default)
            seat->Chips = SaturatingSub(seat->Chips, game.GameCost);
        seat->IsLevelUp = false;
        // Going double holds for one hand: the next deal starts every seat plain.
        seat->IsGoingDouble = false;
        // Kept because a level-up during the hand can change TotalExperience before the result
        // arrives.
        seat->TotalExpBeforeLevelUp = seat->TotalExperience;
    }

    game.GameId = reply.GameId;
    game.InitialPlayerCount = seated;
    game.SetInitialPlayers(seats);
    // Moved out of the reply: from here on the hand's tiles are in the table model.
    game.TileIds = std::move(reply.TileIds);
    game.GameState.SetValue(ActiveGameModel::State::Playing);
    game.GameStart(reply.StarterPos);
    game.TurnStarted(reply.StarterPos, FirstTurn.TotalSeconds());
    game.IsSafeEarned = false;

    Logger::Info("[GameStartCommand]::LevelInfo: {0}", _user->GetLevelInfo());
    // Asks the server for the chip balance, if there is a request service to ask with.
    if (_requests)
        _requests->SendGetChips();
}

} // namespace Quadrel::Core
