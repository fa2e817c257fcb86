/*
 * Supplies the handlers for messages that matter only in the lobby: rooms, leaderboards, and the
 * Vured and Vedozo steps that come before a game. The constructor joins this table with the
 * caller's extra commands and hands it to the ResponseFactory base, which receives it complete.
 * Once the lobby context ends, these ids are no longer understood, so an answer that may arrive
 * later belongs in CommonResponseFactory instead.
 */
#include "Core/Remote/Game/MenuResponseFactory.h"

#include "Core/Remote/Game/Response/GetRoomDataResponseCommand.h"
#include "Core/Remote/Game/Response/GetRoomsResponseCommand.h"
#include "Core/Remote/Game/Response/JoinRoomResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardDailyResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardResponseCommand.h"
#include "Core/Remote/Game/Response/LeaveRoomResponseCommand.h"
#include "Core/Remote/Game/Response/ServerRestartResponseCommand.h"
#include "Core/Remote/Game/Response/Top25WeeklyResponseCommand.h"
#include "Core/Remote/Game/Response/UsersInRoomResponseCommand.h"
#include "Core/Remote/Game/Response/VedozoBuyOptionsResponseCommand.h"
#include "Core/Remote/Game/Response/VedozoLobbyLeaveResponseCommand.h"
#include "Core/Remote/Game/Response/VedozoMatchMakeCancelCommand.h"
#include "Core/Remote/Game/Response/VedozoMatchMakeCommand.h"
#include "Core/Remote/Game/Response/VedozoMatchMakeResultCommand.h"
#include "Core/Remote/Game/Response/VedozoMatchMakeTimeoutCommand.h"
#include "Core/Remote/Game/Response/VedozoRunDecisionCommand.h"
#include "Core/Remote/Game/Response/VedozoStartResponseCommand.h"
#include "Core/Remote/Game/Response/VuredCancelPlayNowResponseCommand.h"
#include "Core/Remote/Game/Response/VuredEnterResponseCommand.h"
#include "Core/Remote/Game/Response/VuredLeaveResponseCommand.h"
#include "Core/Remote/Game/Response/VuredPlayNowResponseCommand.h"
#include "Core/Remote/PingResponse.h"

namespace Quadrel::Core {

ResponseCommandMap MenuResponseFactory::PrepareCommandMap()
{
    // An id belongs here only if it has no row in CommonResponseFactory. A repeated id would not
    // replace the earlier row, because emplace leaves an existing key as it is.
    ResponseCommandMap map(64);
    map.emplace(MessageId::GetRooms, MakeResponseCommand<GetRoomsResponseCommand>);
    map.emplace(MessageId::GetRoomData, MakeResponseCommand<GetRoomDataResponseCommand>);
    map.emplace(MessageId::JoinRoom, MakeResponseCommand<JoinRoomResponseCommand>);
    map.emplace(MessageId::LeaveRoom, MakeResponseCommand<LeaveRoomResponseCommand>);
    // Only the steps around a Vured game are lobby messages; its end, VuredGameEnd, is handled by
    // the common factory.
    map.emplace(MessageId::VuredEnter, MakeResponseCommand<VuredEnterResponseCommand>);
    map.emplace(MessageId::VuredPlayNow, MakeResponseCommand<VuredPlayNowResponseCommand>);
    map.emplace(MessageId::VuredCancelPlayNow, MakeResponseCommand<VuredCancelPlayNowResponseCommand>);
    map.emplace(MessageId::VuredLeave, MakeResponseCommand<VuredLeaveResponseCommand>);
    map.emplace(MessageId::UsersInRoom, MakeResponseCommand<UsersInRoomResponseCommand>);
    map.emplace(MessageId::Leaderboard, MakeResponseCommand<LeaderboardResponseCommand>);
    map.emplace(MessageId::LeaderboardDaily, MakeResponseCommand<LeaderboardDailyResponseCommand>);
    // This is the weekly board shown in the lobby. Last week's winners have their own id,
    // PreviousWeekLeaderboard, in the common factory, because they are requested before this one
    // exists.
    map.emplace(MessageId::WeeklyLeaderboard, MakeResponseCommand<Top25WeeklyResponseCommand>);
    map.emplace(MessageId::VedozoStart, MakeResponseCommand<VedozoStartResponseCommand>);
    map.emplace(MessageId::VedozoLobbyLeave, MakeResponseCommand<VedozoLobbyLeaveResponseCommand>);
    // A match-making request has separate ids for its answer, result, cancelling and timeout, each
    // with its own handler, so a new outcome needs a new row and not a branch in an existing one.
    map.emplace(MessageId::VedozoMatchMake, MakeResponseCommand<VedozoMatchMakeCommand>);
    map.emplace(MessageId::VedozoMatchMakeResult, MakeResponseCommand<VedozoMatchMakeResultCommand>);
    map.emplace(MessageId::VedozoMatchMakeCancel, MakeResponseCommand<VedozoMatchMakeCancelCommand>);
    map.emplace(MessageId::VedozoMatchMakeTimeout, MakeResponseCommand<VedozoMatchMakeTimeoutCommand>);
    map.emplace(MessageId::VedozoRetry, MakeResponseCommand<VedozoRetryResponseCommand>);
    map.emplace(MessageId::VedozoRetryCancel, MakeResponseCommand<VedozoRetryCancelResponseCommand>);
    map.emplace(MessageId::VedozoBuyOptions, MakeResponseCommand<VedozoBuyOptionsResponseCommand>);
    map.emplace(MessageId::VedozoBuyOptionsCancel, MakeResponseCommand<VedozoBuyOptionsCancelResponseCommand>);
    map.emplace(MessageId::VedozoMiniPrize, MakeResponseCommand<VedozoMiniPrizeResponseCommand>);
    map.emplace(MessageId::VedozoFinalPrize, MakeResponseCommand<VedozoFinalPrizeResponseCommand>);
    // The one id shared with another factory. GameResponseFactory has it too, which works because
    // the two never exist together; adding it to the common table as well would break the rule
    // that the common ids are not shared.
    map.emplace(MessageId::ServerRestart, MakeResponseCommand<ServerRestartResponseCommand>);
    return map;
}

// The merge runs before the base is built, which is possible because PrepareCommandMap is static
// and needs no object.
MenuResponseFactory::MenuResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                         std::shared_ptr<ISocketService> socketService,
                                         ResponseCommandMap extraCommands) :
    ResponseFactory(std::move(serviceLocator), std::move(socketService),
                    Merge(PrepareCommandMap(), std::move(extraCommands)))
{}

} // namespace Quadrel::Core
