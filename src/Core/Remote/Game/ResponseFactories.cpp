#include "Core/Remote/Game/ResponseFactories.h"

#include "Core/Remote/Game/Response/AuthenticateResponseCommand.h"
#include "Core/Remote/Game/Response/BalanceCommands.h"
#include "Core/Remote/Game/Response/FriendsCommands.h"
#include "Core/Remote/Game/Response/HandCommands.h"
#include "Core/Remote/Game/Response/LeaderboardCommands.h"
#include "Core/Remote/Game/Response/ProfileCommands.h"
#include "Core/Remote/Game/Response/RoomCommands.h"
#include "Core/Remote/Game/Response/ServiceCommands.h"
#include "Core/Remote/Game/Response/TableEntryCommands.h"
#include "Core/Remote/Game/Response/TableInvitationCommands.h"
#include "Core/Remote/Game/Response/TimeBonusCommands.h"
#include "Core/Remote/Game/Response/VedozoCommands.h"
#include "Core/Remote/Game/Response/VuredCommands.h"
#include "Core/Remote/PingResponse.h"

namespace Quadrel::Core {

namespace {

ResponseCommandMap Merge(ResponseCommandMap table, ResponseCommandMap extra)
{
    for (auto& [id, maker] : extra)
        table[id] = std::move(maker);
    return table;
}

} // namespace

// Each table names the handler of every id of its factory that has one built; an id without an entry is not
// understood yet and goes no further than the receive log.

ResponseCommandMap CommonResponseFactory::PrepareCommandMap()
{
    ResponseCommandMap map(64);
    map.emplace(6002, MakeResponseCommand<PingResponseCommand>);
    map.emplace(1000, MakeResponseCommand<AuthenticateResponseCommand>);
    map.emplace(3003, MakeResponseCommand<GameStartResponseCommand>);
    map.emplace(1011, MakeResponseCommand<GameStartedByOwnerResponseCommand>);
    map.emplace(2009, MakeResponseCommand<TrumpResponseCommand>);
    map.emplace(2002, MakeResponseCommand<DrawTileResponseCommand>);
    map.emplace(2003, MakeResponseCommand<ThrowTileResponseCommand>);
    map.emplace(2006, MakeResponseCommand<GoToDoubleResponseCommand>);
    map.emplace(2007, MakeResponseCommand<GameEndResponseCommand>);
    map.emplace(1002, MakeResponseCommand<JoinGameResponseCommand>);
    map.emplace(1020, MakeResponseCommand<QuickPlayResponseCommand>);
    map.emplace(1004, MakeResponseCommand<CreateTableResponseCommand>);
    map.emplace(1019, MakeResponseCommand<SitResponseCommand>);
    map.emplace(3007, MakeResponseCommand<StandResponseCommand>);
    map.emplace(3006, MakeResponseCommand<PlayerJoinTableResponseCommand>);
    map.emplace(3002, MakeResponseCommand<PlayerLeftTableResponseCommand>);
    map.emplace(3001, MakeResponseCommand<SpectatorJoinedGameResponseCommand>);
    map.emplace(1009, MakeResponseCommand<ReturnToRoomResponseCommand>);
    map.emplace(1070, MakeResponseCommand<RoomCardInfoResponseCommand>);
    map.emplace(3004, MakeResponseCommand<AnnouncementResponseCommand>);
    map.emplace(1985, MakeResponseCommand<MobileMessageResponseCommand>);
    map.emplace(9000, MakeResponseCommand<LegalResponseCommand>);
    map.emplace(8888, MakeResponseCommand<MaintenanceResponseCommand>);
    map.emplace(1017, MakeResponseCommand<GetChipsResponseCommand>);
    map.emplace(1100, MakeResponseCommand<LevelUpResponseCommand>);
    map.emplace(1081, MakeResponseCommand<FriendsListResponseCommand>);
    map.emplace(3005, MakeResponseCommand<FriendStatusResponseCommand>);
    map.emplace(1027, MakeResponseCommand<AddFriendResponseCommand>);
    map.emplace(1028, MakeResponseCommand<ApproveFriendResponseCommand>);
    map.emplace(1029, MakeResponseCommand<RemoveFriendResponseCommand>);
    map.emplace(5100, MakeResponseCommand<VuredGameEndResponseCommand>);
    map.emplace(1040, MakeResponseCommand<FetchUserProfileResponseCommand>);
    map.emplace(3016, MakeResponseCommand<AchievementResponseCommand>);
    map.emplace(3008, MakeResponseCommand<GiftResponseCommand>);
    map.emplace(1033, MakeResponseCommand<SendGiftResponseCommand>);
    map.emplace(1042, MakeResponseCommand<RoomInvitableUserListUpdateResponseCommand>);
    map.emplace(4010, MakeResponseCommand<AutoFeedbackResponseCommand>);
    map.emplace(4101, MakeResponseCommand<VedozoEnterResponseCommand>);
    map.emplace(4116, MakeResponseCommand<VedozoStartAnnouncementResponseCommand>);
    map.emplace(4117, MakeResponseCommand<VedozoEndAnnouncementResponseCommand>);
    map.emplace(4120, MakeResponseCommand<VedozoUserUpdatedStatusResponseCommand>);
    map.emplace(4121, MakeResponseCommand<VedozoAnnouncementStatisticsResponseCommand>);
    map.emplace(4115, MakeResponseCommand<VedozoGameResultResponseCommand>);
    return map;
}

CommonResponseFactory::CommonResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                             std::shared_ptr<ISocketService> socketService,
                                             ResponseCommandMap extraCommands) :
    ResponseFactory(std::move(serviceLocator), std::move(socketService),
                    Merge(PrepareCommandMap(), std::move(extraCommands)))
{}

ResponseCommandMap MenuResponseFactory::PrepareCommandMap()
{
    ResponseCommandMap map(64);
    map.emplace(1016, MakeResponseCommand<GetRoomsResponseCommand>);
    map.emplace(1005, MakeResponseCommand<GetRoomDataResponseCommand>);
    map.emplace(1001, MakeResponseCommand<JoinRoomResponseCommand>);
    map.emplace(1018, MakeResponseCommand<LeaveRoomResponseCommand>);
    map.emplace(5001, MakeResponseCommand<VuredEnterResponseCommand>);
    map.emplace(5004, MakeResponseCommand<VuredPlayNowResponseCommand>);
    map.emplace(5006, MakeResponseCommand<VuredCancelPlayNowResponseCommand>);
    map.emplace(5003, MakeResponseCommand<VuredLeaveResponseCommand>);
    map.emplace(1038, MakeResponseCommand<UsersInRoomResponseCommand>);
    map.emplace(1022, MakeResponseCommand<LeaderboardResponseCommand>);
    map.emplace(1037, MakeResponseCommand<LeaderboardDailyResponseCommand>);
    map.emplace(1050, MakeResponseCommand<Top25WeeklyResponseCommand>);
    map.emplace(1060, MakeResponseCommand<Top25LastWinnersResponseCommand>);
    map.emplace(3017, MakeResponseCommand<InvitedToTableResponseCommand>);
    map.emplace(4102, MakeResponseCommand<VedozoStartResponseCommand>);
    map.emplace(4103, MakeResponseCommand<VedozoLobbyLeaveResponseCommand>);
    map.emplace(4104, MakeResponseCommand<VedozoMatchMakeCommand>);
    map.emplace(4105, MakeResponseCommand<VedozoMatchMakeResultCommand>);
    map.emplace(4106, MakeResponseCommand<VedozoMatchMakeCancelCommand>);
    map.emplace(4107, MakeResponseCommand<VedozoMatchMakeTimeoutCommand>);
    map.emplace(4108, MakeResponseCommand<VedozoRetryResponseCommand>);
    map.emplace(4109, MakeResponseCommand<VedozoRetryCancelResponseCommand>);
    map.emplace(4110, MakeResponseCommand<VedozoBuyOptionsResponseCommand>);
    map.emplace(4111, MakeResponseCommand<VedozoBuyOptionsCancelResponseCommand>);
    map.emplace(4112, MakeResponseCommand<VedozoMiniPrizeResponseCommand>);
    map.emplace(4113, MakeResponseCommand<VedozoFinalPrizeResponseCommand>);
    map.emplace(9990, MakeResponseCommand<ServerRestartResponseCommand>);
    return map;
}

MenuResponseFactory::MenuResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                         std::shared_ptr<ISocketService> socketService,
                                         ResponseCommandMap extraCommands) :
    ResponseFactory(std::move(serviceLocator), std::move(socketService),
                    Merge(PrepareCommandMap(), std::move(extraCommands)))
{}

ResponseCommandMap GameResponseFactory::PrepareCommandMap()
{
    ResponseCommandMap map(64);
    map.emplace(2004, MakeResponseCommand<ChatMessageResponseCommand>);
    map.emplace(1049, MakeResponseCommand<DurationBonusResponseCommand>);
    map.emplace(9990, MakeResponseCommand<ServerRestartResponseCommand>);
    return map;
}

GameResponseFactory::GameResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                         std::shared_ptr<ISocketService> socketService,
                                         ResponseCommandMap extraCommands) :
    ResponseFactory(std::move(serviceLocator), std::move(socketService),
                    Merge(PrepareCommandMap(), std::move(extraCommands)))
{}

} // namespace Quadrel::Core
