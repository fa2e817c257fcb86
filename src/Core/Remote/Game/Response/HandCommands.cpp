/*
 * Applies the server's messages for one hand to the shared table model: the deal, the countdown,
 * shown indicators, draws, discards, the end of the hand and the chat. Each handler first looks at
 * the result code or the tile ids, then writes plain fields, and only then calls the model's
 * methods that announce the change, so that listeners read the new state. The deal also stores
 * values the end of the hand relies on, such as each seat's experience at the start. Services
 * looked up as optional may be null and are tested before use.
 */
#include "Core/Remote/Game/Response/HandCommands.h"
#include "Core/Remote/Game/Response/TileIdChecks.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Audio/IAudioController.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Utils/Util.h"

namespace Quadrel::Core {

namespace {

// A move the server played for a seat counts as accepted, just like an ordinary one; any other
// code is a refusal.
bool IsMoveCode(int code)
{
    return code == ServerError::Ok || code == ThrowTileResponse::AutoPlayCode;
}

bool IsUser(const UserModel& user, std::int64_t userId)
{
    return IsSameUser(user.UserId, userId);
}

} // namespace

GameStartResponseCommand::GameStartResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")), _requests(OptionalService<IRequestService>(locator))
{}

void GameStartResponseCommand::ExecuteCommand(GameStartResponse& reply)
{
    // Both checks come before the first write, so a deal they refuse leaves the table as it was.
    RequireIndicatorId(reply.Indicator, "indicator");
    RequireTileIds(reply.TileIds, "tiles");
    ActiveGameModel& game = *_game;
    // This copy fixes the seats for the whole deal: the pile, the entry costs and the initial
    // players all use the same set.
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
    // The pile is worked out from the seats, as the deal carries no count: each seated player
    // takes TilesPerPlayer off the starting number.
    game.PileCount = ActiveGameModel::TilesBeforeDeal - ActiveGameModel::TilesPerPlayer * seated;
    game.SetCurrentPlayingPosition(reply.StarterPos);
    // The starter already holds the fifteenth tile, so the user counts as having drawn when
    // starting and must not draw again.
    game.AmIDraw = reply.StarterPos == game.MyPosition;

    for (const TablePlayerPtr& seat : seats) {
        // Only the default mode takes the game cost from the seats here. The user's own balance is
        // not touched; it is requested again below.
        if (game.GameType == ActiveGameModel::GameMode::Default)
            seat->Chips = SaturatingSub(seat->Chips, game.GameCost);
        // This is the baseline for the experience gained in this hand, which ApplySeatResult reads
        // if the seat levels up before the end.
        seat->IsLevelUp = false;
        seat->TotalExpBeforeLevelUp = seat->TotalExperience;
    }

    game.GameId = reply.GameId;
    game.InitialPlayerCount = seated;
    game.SetInitialPlayers(seats);
    game.TileIds = std::move(reply.TileIds);
    // State, tiles and seats are in place before GameStart and TurnStarted announce the hand and
    // its first turn.
    game.GameState.SetValue(ActiveGameModel::State::Playing);
    game.GameStart(reply.StarterPos);
    game.TurnStarted(reply.StarterPos, FirstTurnSeconds);
    game.IsSafeEarned = false;

    Logger::Info("[GameStartCommand]::LevelInfo: {0}", _user->GetLevelInfo());
    if (_requests)
        _requests->SendGetChips();
}

GameStartedByOwnerResponseCommand::GameStartedByOwnerResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model"))
{}

void GameStartedByOwnerResponseCommand::ExecuteCommand(GameStartedByOwnerResponse& reply)
{
    // While the end-of-hand popup is still up, its remaining seconds are part of the server's countdown.
    const std::int64_t countdown = _game->GameState.Value() == ActiveGameModel::State::Starting
                                       ? reply.Countdown
                                       : std::abs(std::int64_t{reply.Countdown} - _game->RemainingEndGamePopUp);
    // With 15 seconds announced and 8 left on the popup, players see 7. The difference is taken in
    // 64 bits and capped before the cast, so it cannot overflow an int.
    _game->StartCountdownForPlayers(
        static_cast<int>(std::min<std::int64_t>(countdown, std::numeric_limits<int>::max())));
}

TrumpResponseCommand::TrumpResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model"))
{}

void TrumpResponseCommand::ExecuteCommand(TrumpResponse& reply)
{
    // A refused show of the indicator is dropped without a message.
    if (reply.ErrorCode == ServerError::Ok)
        _game->TrumpShowed(reply.Position);
}

DrawTileResponseCommand::DrawTileResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model"))
{}

void DrawTileResponseCommand::ExecuteCommand(DrawTileResponse& reply)
{
    // A refusal is handled before the tile is looked at, so it needs no valid tile.
    if (!IsMoveCode(reply.ErrorCode)) {
        _game->IllegalStateError();
        return;
    }
    // -1 is a draw the server could not name, which the table's model reports and skips.
    if (reply.Tile != -1)
        RequireTileId(reply.Tile, "token");
    // Every draw repeats the pile's count: only a draw from the pile changes it.
    const int countBefore = _game->PileCount;
    // Turn flag and count are stored before PickTile. A count going from 40 to 39 marks a draw
    // from the pile; 39 repeated marks one from the discards.
    _game->AmIDraw = _game->IsMyTurn();
    _game->PileCount = reply.PileCount;
    _game->PickTile(countBefore != reply.PileCount, reply.Tile, reply.From,
                    reply.ErrorCode == ThrowTileResponse::AutoPlayCode);
}

ThrowTileResponseCommand::ThrowTileResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _audio(OptionalService<IAudioController>(locator))
{}

void ThrowTileResponseCommand::ExecuteCommand(ThrowTileResponse& reply)
{
    if (!IsMoveCode(reply.ErrorCode)) {
        _game->IllegalStateError();
        return;
    }
    // The tile is checked before the pile's count is written, so a refused discard leaves the
    // model unchanged.
    RequireTileId(reply.Tile, "token");
    _game->PileCount = reply.PileCount;
    _game->ThrowTile(reply.Tile, reply.NextPos, reply.IsAutoPlay(), reply.Timer);
    if (_audio)
        _audio->PlaySfx(AudioClipType::TileTick, 1.0F, 0.0);
}

GoToDoubleResponseCommand::GoToDoubleResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model"))
{}

void GoToDoubleResponseCommand::ExecuteCommand(GoToDoubleResponse& reply)
{
    // An empty position or a refusal leaves every seat as it was.
    if (reply.ErrorCode != ServerError::Ok)
        return;
    if (const TablePlayerPtr seat = _game->GetPlayerFromPosition(reply.Position))
        _game->PlayerGoingDouble(seat);
}

GameEndResponseCommand::GameEndResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")), _session(OptionalService<ISessionService>(locator)),
    _level(OptionalService<ILevelService>(locator)), _pictures(OptionalService<IFacebookService>(locator))
{}

void GameEndResponseCommand::ExecuteCommand(GameEndResponse& reply)
{
    // With an error code this message only rejects a claim to have finished: the code is passed on
    // as the reason and the hand goes on.
    reply.IsSuccess = reply.ErrorCode == ServerError::Ok;
    if (!reply.IsSuccess) {
        _game->GameFinishError(reply.Status());
        return;
    }
    if (reply.TileIds)
        RequireTileIds(*reply.TileIds, "tiles");
    ActiveGameModel& game = *_game;
    // Set before the seats are handled, since both the user's balance and the jackpot display
    // depend on it.
    game.IsSafeEarned = reply.EarnedSafeAmount > 0;
    if (_session)
        _session->SetLastPlayedMode(ActiveGameModel::GameMode::Default);

    if (reply.Players) {
        // Seats and results are matched by position, not by order. A result without a seat is
        // ignored, and a seat without a result keeps its values. The loop runs over a copy of the
        // seat list.
        for (const TablePlayerPtr& seat : std::vector(game.GetPlayers())) {
            for (const EndGamePlayers& result : reply.Players->EndGamePlayerList) {
                if (result.Position == seat->Position)
                    ApplySeatResult(seat, result, game.IsSafeEarned);
            }
        }
    }

    // When the jackpot was won, the reward is the amount won and Cash is what the next hand starts
    // with: 5000 won and Cash 100 give a reward of 5000 and a new jackpot of 100. Otherwise Cash
    // itself is the reward shown.
    if (game.IsSafeEarned) {
        game.GamePotData.SetReward(reply.EarnedSafeAmount);
        game.GamePotData.NewGameSafeAmount = reply.Cash;
    } else {
        game.GamePotData.SetReward(reply.Cash);
        game.GamePotData.AnimateSafeChips = true;
    }
    game.IsReconnect = false;
    game.GamePot = reply.GamePot;
    game.RemainingEndGamePopUp = EndGamePopupSeconds;

    // A hand can end with nobody left who qualifies; the user's last result and winner then stay as they were.
    const TablePlayerPtr winner = game.GetWinnerPlayer();
    if (winner) {
        _user->LastGameStatus =
            IsUser(*_user, winner->UserId) ? UserModel::LastGameResult::Won : UserModel::LastGameResult::Lost;
        game.LastWinnerName = winner->UserName.value_or("");
    }
    // The winner may be null here. The hand's tiles are moved out of the reply, so they must not
    // be read from it afterwards.
    game.GameEnd(std::move(reply.TileIds), winner, reply.LastThrownTileId, reply.IsDouble, reply.IsFinishedWithTarvo,
                 reply.GameEndType == GameEndResponse::GameEndStatus::Draw);
    game.IsGameActive = false;
    // Zero is a real balance; only a negative value means none was sent. Coming last, this balance
    // replaces the one taken from the user's seat.
    if (reply.LastChipBalance >= 0)
        _user->SetChips(reply.LastChipBalance);
}

void GameEndResponseCommand::ApplySeatResult(const TablePlayerPtr& seat, const EndGamePlayers& result,
                                             bool isSafeEarned)
{
    const bool isUser = IsUser(*_user, seat->UserId);
    seat->Chips = result.Chips;
    if (_pictures)
        seat->PpImageUrl = _pictures->GetProfilePictureUrl(seat->UserIdText(), SeatPictureSize, SeatPictureSize);
    // After a won jackpot the seat's chips are not copied to the user's balance, which then
    // changes only if the message carries a balance of its own.
    if (isUser && !isSafeEarned)
        _user->SetChips(result.Chips);
    // A result without its level block changes the chips and picture alone.
    if (!result.Experience)
        return;
    const Experience& experience = *result.Experience;
    // Must be read before the total is overwritten below. A seat that levelled up from a stored
    // 900 to a new total of 1050 gained 150, whatever its current total says.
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

ChatMessageResponseCommand::ChatMessageResponseCommand(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")),
    _chat(RequireService<GameChatMessages>(locator, "the table chat")),
    _settings(OptionalService<SettingsModel>(locator)), _friends(OptionalService<IFriendsManager>(locator))
{}

void ChatMessageResponseCommand::ExecuteCommand(ChatMessageResponse& reply)
{
    // The ban notice comes before the chat setting is checked, so the user sees it even with chat
    // turned off.
    if (reply.ErrorCode == ChatMessageResponse::ChatBannedCode) {
        _chat->AddMessage(ChatMessageModel::CreateSystemMessage(Util::Localized("banned_info_chat_disabled")));
        return;
    }
    if (reply.ErrorCode != ServerError::Ok)
        return;
    const std::string senderId = std::to_string(reply.SenderUid);
    // Without the settings or the friends service, the matching filter is skipped and the line is
    // shown.
    if ((_settings && !_settings->IsChatActive) || (_friends && _friends->IsBlockedUser(senderId)))
        return;

    const TablePlayerPtr sender = _game->GetPlayerFromUserId(senderId);
    ChatMessageModel line;
    line.SenderId = senderId;
    line.SenderName = reply.SenderName.value_or("");
    line.Content = reply.Message.value_or("");
    // Someone without a seat at the table gets the spectator position, which also decides the
    // line's colour below.
    line.SenderPosition = sender ? sender->Position : Constants::TablePlayer::SpectatorPosition;
    line.MessageUniqueId = reply.MessageUniqueId.value_or("");
    line.IsMine = IsUser(*_user, reply.SenderUid);
    line.Color = PlayerColorUtils::ColorForPosition(line.SenderPosition);
    _chat->AddMessage(std::move(line));
}

} // namespace Quadrel::Core
