/*
 * Applies the server's table-entry messages to the shared table model, the user model and the
 * current room. Join, create and sit check the error code and return early on a refusal; the other
 * handlers have no such check. Services come from TableEntryCommandBase, where only the table and
 * user models are sure to be there. The order inside a handler matters: old values are read before
 * they are overwritten, and listeners are told after the fields they may read are set.
 */
#include "Core/Remote/Game/Response/TableEntryCommands.h"
#include "Core/Remote/Game/Response/TileIdChecks.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Game/GameChatMessages.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/PingResponse.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Utils/Util.h"
#include "Platform/Json/Json.h"
#include "Runtime/Strings.h"

namespace Quadrel::Core {

namespace {

// Moves each player into a shared object of its own, as the table model takes them. A missing list
// gives an empty one. The order is kept, which the discards in the join handler depend on.
std::vector<TablePlayerPtr> Shared(std::optional<std::vector<TablePlayer>> players)
{
    std::vector<TablePlayerPtr> shared;
    if (players) {
        for (TablePlayer& player : *players)
            shared.push_back(std::make_shared<TablePlayer>(std::move(player)));
    }
    return shared;
}

/// A discard of the table's list: a present whole number.
std::optional<int> TileOf(const Platform::JsonValue& value)
{
    if (!value.IsNumber())
        return std::nullopt;
    // Being a number is not enough: one that cannot be converted to int throws, and here that
    // counts as no discard instead of failing the whole join.
    try {
        return Platform::FromJsonValue<int>(value);
    } catch (const Platform::JsonException&) {
        return std::nullopt;
    }
}

} // namespace

// Looks up the services once, when the handler is made. A missing optional service leaves a null
// pointer, and the steps that need it are skipped.
TableEntryCommandBase::TableEntryCommandBase(const ServiceLocatorPtr& locator) :
    _game(RequireService<ActiveGameModel>(locator, "the table model")),
    _user(RequireService<UserModel>(locator, "the user model")), _rooms(OptionalService<IRoomsService>(locator)),
    _currentRoom(OptionalService<CurrentRoomModel>(locator)), _level(OptionalService<ILevelService>(locator)),
    _pictures(OptionalService<IFacebookService>(locator))
{}

bool TableEntryCommandBase::IsUser(std::int64_t userId) const
{
    return IsSameUser(_user->UserId, userId);
}

// Without the picture service the player keeps the image address it came with.
void TableEntryCommandBase::AttachPicture(TablePlayer& player) const
{
    if (_pictures)
        player.PpImageUrl = _pictures->GetProfilePictureUrl(player.UserIdText(), SeatPictureSize, SeatPictureSize);
}

void TableEntryCommandBase::FillCurrentRoom(int roomId) const
{
    if (!_rooms || !_currentRoom)
        return;
    // The shared pointer keeps the room alive while FillRoomData works on the raw one.
    if (const RoomModelPtr room = _rooms->GetRoomById(roomId))
        _currentRoom->FillRoomData(room.get());
}

// Overwrites the seat's totals, so anything that needs the old ones, such as the gained amount in
// the player-left handler, must be computed before this call.
void TableEntryCommandBase::ApplyUserExperience(TablePlayer& seat, const Experience& experience) const
{
    seat.TotalExperience = experience.TotalExperience;
    seat.Level = experience.Level;
    seat.Experience = experience.Exp;
    seat.RequiredExperience = experience.RequiredExperience;
    if (_level)
        _level->UpdateExperience(experience.TotalExperience, experience.Level, experience.Percentage, experience.Exp,
                                 experience.LevelName.value_or(""), experience.RequiredExperience);
}

void JoinGameResponseCommand::ExecuteCommand(JoinGameResponse& reply)
{
    ActiveGameModel& game = *_game;
    // Runs before the error check, so a refused join also leaves the old table's data cleared.
    game.ClearGameData();
    // Worked out ahead of the refusal branch, which passes the mode's name on with the error.
    const ActiveGameModel::GameMode mode = ToGameMode(reply.GameType.value_or(""));
    if (reply.ErrorCode != ServerError::Ok) {
        if (_rooms)
            _rooms->JoinError(EnumFromCode(reply.ErrorCode, JoinTableError::Unknown),
                              std::string(Runtime::EnumName(mode)));
        return;
    }
    // The indicator is checked only when a hand is running, and before the new table is written
    // into the model.
    if (reply.GameActive)
        RequireIndicatorId(reply.Trump, "trump");
    FillCurrentRoom(reply.RoomId);

    // The lists are moved out of the reply, so from here on only these locals may be used, also
    // for the player count of the pot.
    const std::vector<TablePlayerPtr> players = Shared(std::move(reply.Players));
    const std::vector<TablePlayerPtr> spectators = Shared(std::move(reply.Spectators));
    for (const TablePlayerPtr& spectator : spectators) {
        AttachPicture(*spectator);
        // For the user's own entry the level comes from the user model, not from the message.
        if (IsUser(spectator->UserId))
            spectator->Level = _user->Level;
    }
    for (const TablePlayerPtr& player : players)
        AttachPicture(*player);

    game.KickReason = KickReason::None;
    game.CurrentTableId = reply.TableId;
    game.GameId = reply.GameId;
    game.MaxPlayerCount = reply.MaxPlayerCount;
    game.RoomId = reply.RoomId;
    game.GameCost = reply.GameCost;
    game.InitPlayers(players);
    game.InitSpectators(spectators);
    game.SetTrump(reply.Trump);
    game.PileCount = reply.PileCount;
    game.IsGameActive = reply.GameActive;
    game.MyPosition = reply.Position;
    game.AmITableOwner = reply.OwnerPosition == reply.Position;

    GamePotData& pot = game.GamePotData;
    pot.PlayerHandCount = 0;
    pot.RequiredPlayerHandCount = reply.RequiredGameForJackpot;
    pot.MaxReward = reply.MaxJackpot;
    pot.SetReward(reply.GameCash);
    pot.PlayerCount = static_cast<int>(players.size());
    pot.MaxPlayerCount = reply.MaxPlayerCount;
    pot.MinPlayerCountForSafe = reply.MinPlayerCountForSafe;
    game.TriggerGamePotDataUpdated();

    // A spectator sees each seat's last discard; the list runs in the players' order, each entry one seat behind.
    if (game.AmISpectator() && game.IsGameActive) {
        game.SetCurrentPlayingPosition(reply.CurrentPlayerPos);
        if (reply.LastTiles && !players.empty()) {
            // With four players, entry 0 belongs to players[1], entry 2 to players[3], and entry 3
            // wraps round to players[0].
            for (std::size_t i = 0; i < reply.LastTiles->size(); ++i) {
                // An unreadable entry is skipped, but its index still counts, so the later
                // discards stay with the right seats.
                if (const auto tile = TileOf((*reply.LastTiles)[i]))
                    game.AddToStack(players[(i + 1) % players.size()]->Position, *tile);
            }
        }
    }
    game.SetGameType(mode);
    // Comes last, so whoever reacts to the new state finds seats, pot and discards in place.
    game.GameState.SetValue(reply.GameActive ? ActiveGameModel::State::Playing : ActiveGameModel::State::Starting);
}

void CreateTableResponseCommand::ExecuteCommand(CreateTableResponse& reply)
{
    ActiveGameModel& game = *_game;
    game.ClearGameData();
    // The rooms service hears of every result, success or refusal, before the table is set up.
    if (_rooms)
        _rooms->OnCreateTableResulted(reply.ErrorCode);
    if (reply.ErrorCode != ServerError::Ok) {
        // The flag is read after ClearGameData, so this undo works only as long as the clear
        // leaves it alone.
        if (game.AmICreateTable) {
            game.AmITableOwner = false;
            game.AmICreateTable = false;
            game.GameCost = 0;
        }
        return;
    }
    if (reply.RoomId != 0)
        FillCurrentRoom(reply.RoomId);
    if (game.AmICreateTable) {
        // A cost prepared on the create screen wins over the answer's: with 500 prepared and 200
        // in the reply, 500 stays; with 0 prepared, 200 is taken.
        if (game.GameCost == 0)
            game.GameCost = reply.GameCost;
    } else {
        game.AmITableOwner = reply.IsOwner;
        game.GameCost = reply.GameCost;
    }

    // The seat is built from the user model, not from the reply. Without a user id there is nobody
    // to seat, and the handler stops before pot, players and state are written.
    std::optional<TablePlayer> own = _user->ConvertToTablePlayer();
    if (!own) {
        Logger::Error("[CreateTableResponseCommand]::ExecuteCommand the user has no id to sit with");
        return;
    }
    if (reply.TablePlayer) {
        // Only the two gift fields are taken from the reply's player; everything else stays as the
        // user model gave it.
        own->PermanentGift = reply.TablePlayer->PermanentGift;
        own->LastGiftId = reply.TablePlayer->LastGiftId;
    }
    // Empties own by the move; the code below must use seat.
    const auto seat = std::make_shared<TablePlayer>(std::move(*own));

    GamePotData& pot = game.GamePotData;
    pot.MaxReward = reply.MaxJackpot;
    pot.MaxPlayerCount = reply.MaxPlayerCount;
    pot.MinPlayerCountForSafe = reply.MinPlayerCountForSafe;
    pot.PlayerHandCount = 0;
    pot.PlayerCount = 1;
    pot.RequiredPlayerHandCount = reply.RequiredGameForJackpot;
    pot.SetReward(reply.SafeChip);

    game.KickReason = KickReason::None;
    game.CurrentTableId = reply.TableId;
    game.InitPlayers(std::vector{seat});
    game.MaxPlayerCount = reply.MaxPlayerCount;
    game.IsGameActive = false;
    game.MyPosition = seat->Position;
    // The current room's id is preferred, which also covers a reply with room 0, where
    // FillCurrentRoom was not called.
    game.RoomId = _currentRoom ? _currentRoom->Id : reply.RoomId;
    game.SetGameType(ToGameMode(reply.GameType.value_or("")));
    game.GameState.SetValue(ActiveGameModel::State::Starting);
}

void SitResponseCommand::ExecuteCommand(SitResponse& reply)
{
    ActiveGameModel& game = *_game;
    if (reply.ErrorCode != ServerError::Ok) {
        game.SitError(reply.ErrorCode);
        return;
    }
    const std::string userId = _user->UserId.value_or("");
    if (game.AmISpectator()) {
        // The model wants a numeric id; when the stored text is empty or no number, the move is
        // skipped.
        if (const auto id = Runtime::ParseInt64(userId))
            game.MoveFromSpectatorToPlayer(*id, reply.Position);
    }
    game.MyPosition = reply.Position;
    // Looked up after the move, so the join is announced with the player object the model holds
    // now. If none is found, ownership stays unchanged.
    if (const TablePlayerPtr own = game.GetPlayerFromUserId(userId)) {
        game.AmITableOwner = reply.IsOwner;
        game.OnPlayerJoinToGame(own);
    }
}

void StandResponseCommand::ExecuteCommand(StandResponse& reply)
{
    ActiveGameModel& game = *_game;
    const TablePlayerPtr leaver = game.GetPlayerFromPosition(reply.Position);
    if (!leaver) {
        Logger::Warn("[StandResponseCommand]::ExecuteCommand nobody sits at seat {0}", reply.Position);
        return;
    }
    const bool userLeft = reply.Position == game.MyPosition;
    // Worked out from the owner named in the message, so the user can gain or lose the table
    // through another player's leave.
    game.AmITableOwner = IsUser(reply.OwnerUid);
    // A pot of 0 means that play goes on: whether a hand runs stays as it was.
    if (reply.GamePot != 0) {
        game.IsGameActive = false;
        game.GamePot = reply.GamePot;
    }
    if (userLeft) {
        if (reply.Exp)
            ApplyUserExperience(*leaver, *reply.Exp);
        if (_currentRoom)
            _currentRoom->Clear();
        game.KickReason = EnumFromCode(reply.Reason, KickReason::None);
    }
    // Applies to any leaver, not just the user, and is reported before the removal.
    if (reply.Reason == static_cast<int>(KickReason::NotEnoughChip))
        game.OnPlayerNotEnoughChipKick(leaver->UserId);
    game.OnPlayerLeftFromGame(leaver->UserId);
    if (reply.GamePot != 0)
        game.GameState.SetValue(ActiveGameModel::State::Ending);
}

void PlayerJoinTableResponseCommand::ExecuteCommand(PlayerJoinTableResponse& reply)
{
    if (!reply.TablePlayer)
        return;
    const auto player = std::make_shared<TablePlayer>(std::move(*reply.TablePlayer));
    // The user's own arrival also fixes MyPosition, and does so before the join is announced.
    if (IsUser(player->UserId)) {
        _game->MyPosition = player->Position;
        Logger::Info("[PlayerJoinTableCommand]::LevelInfo: {0}", _user->GetLevelInfo());
    }
    AttachPicture(*player);
    _game->OnPlayerJoinToGame(player);
}

void PlayerLeftTableResponseCommand::ExecuteCommand(PlayerLeftTableResponse& reply)
{
    ActiveGameModel& game = *_game;
    const bool userLeft = IsUser(reply.Uid);
    // Looked up before the leaver is removed, which may be the user.
    const TablePlayerPtr own = game.GetPlayerFromUserId(_user->UserId.value_or(""));
    // Stored before the removal, so the later branches judge the user by the role held when the
    // message came.
    const bool spectating = game.AmISpectator();
    const bool keepsThePot = !spectating && !userLeft && own;

    game.IsAnyUserLeft = true;
    game.AmITableOwner = IsUser(reply.OwnerUid);
    // A pot of 0 leaves the stored one as it was.
    if (reply.GamePot != 0)
        game.GamePot = reply.GamePot;
    game.OnPlayerLeftFromGame(reply.Uid);

    if (game.IsGameActive) {
        // A running hand goes on when the pot is 0 and is over otherwise; the end is reported
        // before the state changes to Ending.
        game.IsGameActive = reply.GamePot == 0;
        if (reply.GamePot != 0) {
            // Only a seated user who stayed has won by the leave; anybody else sees the table's own winner.
            game.GameEnd(std::nullopt, keepsThePot ? own : game.GetWinnerPlayer(), 0, false, false, false);
        }
        game.GameState.SetValue(reply.GamePot != 0 ? ActiveGameModel::State::Ending : ActiveGameModel::State::Playing);
    }
    // Reads the state that was just set: a user who stayed gets experience only when the table is
    // in Ending, a user who left gets it in any state.
    if (reply.Exp && !spectating && own && (userLeft || game.GameState.Value() == ActiveGameModel::State::Ending)) {
        // The gain needs the old total, so it is taken before the seat is overwritten: 1200 in the
        // message against 1000 in the seat gives 200.
        own->GainedExperienceAmount = SaturatingSub(reply.Exp->TotalExperience, own->TotalExperience);
        ApplyUserExperience(*own, *reply.Exp);
    }
    // A user with 10000 chips who stayed seated has 14000 after a pot of 4000; a spectator or the
    // leaver gets nothing.
    if (reply.GamePot > 0 && keepsThePot)
        _user->SetChips(SaturatingAdd(_user->Chips(), reply.GamePot));
}

SpectatorJoinedGameResponseCommand::SpectatorJoinedGameResponseCommand(const ServiceLocatorPtr& locator) :
    TableEntryCommandBase(locator), _chat(OptionalService<GameChatMessages>(locator))
{}

void SpectatorJoinedGameResponseCommand::ExecuteCommand(SpectatorJoinedGameResponse& reply)
{
    if (!reply.Spectator)
        return;
    // The reply's spectator is moved from here, so the name below is read from the shared object.
    const auto spectator = std::make_shared<TablePlayer>(std::move(*reply.Spectator));
    AttachPicture(*spectator);
    _game->OnPlayerJoinToGame(spectator);
    if (_chat)
        _chat->AddMessage(ChatMessageModel::CreateSystemMessage(
            Util::LocalizedFormat("spectator_joined_togame", spectator->UserName.value_or(""))));
}

void ReturnToRoomResponseCommand::ExecuteCommand(ReturnToRoomResponse&)
{
    // The seat's chips are copied to the user model before Reset clears the table; afterwards the
    // seat may no longer be found. A user without a seat keeps the balance as it is.
    if (const TablePlayerPtr own = _game->GetPlayerFromUserId(_user->UserId.value_or("")))
        _user->SetChips(own->Chips);
    _game->Reset();
    _game->ReturnToRoom();
}

} // namespace Quadrel::Core
