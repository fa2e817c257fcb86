/*
 * Rebuilds the active game from the server's answer to a join. The old game data is cleared first;
 * a refused join then goes to the rooms service and stops there. An accepted one fills the room,
 * seats, spectators and table values, then the pot, and for a spectator of a running hand the
 * discards. The game type and state are set at the end, once the rest is in place.
 */
#include "Core/Remote/Game/Response/JoinGameResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/Response/TileIdChecks.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Rooms/IRoomsService.h"

namespace Quadrel::Core {

namespace {

// Moves each player out of the reply into a shared object; an absent list gives an empty vector,
// so callers need no check.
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
    // A number that cannot be converted counts as no discard, so one bad entry does not abort the
    // whole join.
    try {
        return Platform::FromJsonValue<int>(value);
    } catch (const Platform::JsonException&) {
        return std::nullopt;
    }
}

} // namespace

void JoinGameResponseCommand::ExecuteCommand(JoinGameResponse& reply)
{
    ActiveGameModel& game = *_game;
    // Done before the result is checked, so a refused join leaves the game data cleared too.
    game.ClearGameData();
    const ActiveGameModel::GameMode mode = ToGameMode(reply.GameType.value_or(""));
    if (reply.ErrorCode != ResultCode::Ok) {
        if (_rooms)
            _rooms->JoinError(EnumFromCode(reply.ErrorCode, JoinTableError::Unknown),
                              std::string(Runtime::EnumName(mode)));
        return;
    }
    // The trump is checked only for a running hand, and before any of the new table's values are
    // written.
    if (reply.GameActive)
        RequireIndicatorId(reply.Trump, "trump");
    FillCurrentRoom(reply.RoomId);

    const std::vector<TablePlayerPtr> players = Shared(std::move(reply.Players));
    const std::vector<TablePlayerPtr> spectators = Shared(std::move(reply.Spectators));
    // The user's own entry among the spectators takes its level from the user model instead of the
    // reply.
    for (const TablePlayerPtr& spectator : spectators) {
        AttachPicture(*spectator);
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

    // A reference into the game model, so the writes below change it directly; the update is
    // triggered once, after the last field.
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
        // The empty check also keeps the modulo below from dividing by zero.
        if (reply.LastTiles && !players.empty()) {
            // With three players, entry 0 goes to players[1], entry 1 to players[2] and entry 2
            // wraps round to players[0]. A skipped entry still uses up its index, so the later
            // discards keep their seats.
            for (std::size_t i = 0; i < reply.LastTiles->size(); ++i) {
                if (const auto tile = TileOf((*reply.LastTiles)[i]))
                    game.AddToStack(players[(i + 1) % players.size()]->Position, *tile);
            }
        }
    }
    game.SetGameType(mode);
    game.GameState.SetValue(reply.GameActive ? ActiveGameModel::State::Playing : ActiveGameModel::State::Starting);
}

} // namespace Quadrel::Core
