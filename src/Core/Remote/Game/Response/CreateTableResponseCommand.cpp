/*
 * Turns the answer to a create-table request into a table with the user as its one player. Old
 * game data is cleared and the rooms service hears the result code in either case; a refusal then
 * stops. On success the room, cost, own seat and pot are filled in before the game state changes
 * to Starting, so that change comes last.
 */
#include "Core/Remote/Game/Response/CreateTableResponseCommand.h"

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Service/Rooms/IRoomsService.h"

namespace Quadrel::Core {

void CreateTableResponseCommand::ExecuteCommand(CreateTableResponse& reply)
{
    ActiveGameModel& game = *_game;
    game.ClearGameData();
    if (_rooms)
        _rooms->OnCreateTableResulted(reply.ErrorCode);
    if (reply.ErrorCode != ResultCode::Ok) {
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
        // A cost chosen beforehand wins: 500 stays 500, while 0 takes the reply's cost.
        if (game.GameCost == 0)
            game.GameCost = reply.GameCost;
    } else {
        game.AmITableOwner = reply.IsOwner;
        game.GameCost = reply.GameCost;
    }

    std::optional<TablePlayer> own = _user->ConvertToTablePlayer();
    if (!own) {
        Logger::Error("[CreateTableResponseCommand]::ExecuteCommand the user has no id to sit with");
        return;
    }
    // Only the gift fields come from the server's player; the rest of the seat is built from the
    // user model.
    if (reply.TablePlayer) {
        own->PermanentGift = reply.TablePlayer->PermanentGift;
        own->LastGiftId = reply.TablePlayer->LastGiftId;
    }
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
    // Prefers the current room, which FillCurrentRoom may just have updated, over the reply's id.
    game.RoomId = _currentRoom ? _currentRoom->Id : reply.RoomId;
    game.SetGameType(ToGameMode(reply.GameType.value_or("")));
    game.GameState.SetValue(ActiveGameModel::State::Starting);
}

} // namespace Quadrel::Core
