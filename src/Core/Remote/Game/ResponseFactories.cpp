/*
 * Holds the tables that tie message ids to handlers for the three factories: the whole run, the
 * lobby and the table screen. Each PrepareCommandMap returns a fresh map of makers, which the
 * constructor merges with the caller's extra commands and hands to the ResponseFactory base. No
 * handler is built here; the base runs a maker when the first message of its id arrives. Where an
 * id is listed therefore decides in which screens its message is understood.
 */
#include "Core/Remote/Game/ResponseFactories.h"

#include "Core/Remote/Game/MessageId.h"
#include "Core/Remote/Game/Response/AuthenticateResponseCommand.h"
#include "Core/Remote/Game/Response/BalanceCommands.h"
#include "Core/Remote/Game/Response/ChatMessageResponseCommand.h"
#include "Core/Remote/Game/Response/DrawTileResponseCommand.h"
#include "Core/Remote/Game/Response/FriendsCommands.h"
#include "Core/Remote/Game/Response/GameEndResponseCommand.h"
#include "Core/Remote/Game/Response/GameStartResponseCommand.h"
#include "Core/Remote/Game/Response/GameStartedByOwnerResponseCommand.h"
#include "Core/Remote/Game/Response/GoToDoubleResponseCommand.h"
#include "Core/Remote/Game/Response/LeaderboardCommands.h"
#include "Core/Remote/Game/Response/ProfileCommands.h"
#include "Core/Remote/Game/Response/RoomCommands.h"
#include "Core/Remote/Game/Response/ServiceCommands.h"
#include "Core/Remote/Game/Response/TableEntryCommands.h"
#include "Core/Remote/Game/Response/TableInvitationCommands.h"
#include "Core/Remote/Game/Response/ThrowTileResponseCommand.h"
#include "Core/Remote/Game/Response/TimeBonusCommands.h"
#include "Core/Remote/Game/Response/TrumpResponseCommand.h"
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
    // An entry stores a function that makes the handler, not the handler itself. Building is put
    // off until a Ping actually arrives, so the services a handler needs have to be in the locator
    // by then rather than when this map is filled.
    map.emplace(MessageId::Ping, MakeResponseCommand<PingResponseCommand>);
    map.emplace(MessageId::Authenticate, MakeResponseCommand<AuthenticateResponseCommand>);
    // The messages of a hand, from its start to its end, are listed here and not with the table
    // factory. They are understood whichever screen context is up, for instance when a start
    // arrives before the table's own factory exists.
    map.emplace(MessageId::GameStart, MakeResponseCommand<GameStartResponseCommand>);
    map.emplace(MessageId::GameStartedByOwner, MakeResponseCommand<GameStartedByOwnerResponseCommand>);
    map.emplace(MessageId::Trump, MakeResponseCommand<TrumpResponseCommand>);
    map.emplace(MessageId::DrawTile, MakeResponseCommand<DrawTileResponseCommand>);
    map.emplace(MessageId::ThrowTile, MakeResponseCommand<ThrowTileResponseCommand>);
    map.emplace(MessageId::GoToDouble, MakeResponseCommand<GoToDoubleResponseCommand>);
    map.emplace(MessageId::GameEnd, MakeResponseCommand<GameEndResponseCommand>);
    // Ways into a table and the seat changes there also belong to the whole run, because they can
    // be answered while the lobby is giving way to the table or the other way round.
    map.emplace(MessageId::JoinGame, MakeResponseCommand<JoinGameResponseCommand>);
    map.emplace(MessageId::QuickPlay, MakeResponseCommand<QuickPlayResponseCommand>);
    map.emplace(MessageId::CreateTable, MakeResponseCommand<CreateTableResponseCommand>);
    map.emplace(MessageId::Sit, MakeResponseCommand<SitResponseCommand>);
    map.emplace(MessageId::Stand, MakeResponseCommand<StandResponseCommand>);
    map.emplace(MessageId::PlayerJoinTable, MakeResponseCommand<PlayerJoinTableResponseCommand>);
    map.emplace(MessageId::PlayerLeftTable, MakeResponseCommand<PlayerLeftTableResponseCommand>);
    map.emplace(MessageId::SpectatorJoinedGame, MakeResponseCommand<SpectatorJoinedGameResponseCommand>);
    map.emplace(MessageId::ReturnToRoom, MakeResponseCommand<ReturnToRoomResponseCommand>);
    // Last week's winners are asked for during the sign-in, before the menu's context exists.
    map.emplace(MessageId::PreviousWeekLeaderboard, MakeResponseCommand<Top25LastWinnersResponseCommand>);
    map.emplace(MessageId::RoomCardInfo, MakeResponseCommand<RoomCardInfoResponseCommand>);
    map.emplace(MessageId::Announcement, MakeResponseCommand<AnnouncementResponseCommand>);
    map.emplace(MessageId::MobileMessage, MakeResponseCommand<MobileMessageResponseCommand>);
    map.emplace(MessageId::Legal, MakeResponseCommand<LegalResponseCommand>);
    map.emplace(MessageId::Maintenance, MakeResponseCommand<MaintenanceResponseCommand>);
    // Chips, levels and friends are not tied to one screen, so a balance or a friend's status that
    // changes during a hand is handled just as it is in the lobby.
    map.emplace(MessageId::GetChips, MakeResponseCommand<GetChipsResponseCommand>);
    map.emplace(MessageId::LevelUp, MakeResponseCommand<LevelUpResponseCommand>);
    map.emplace(MessageId::FriendsList, MakeResponseCommand<FriendsListResponseCommand>);
    map.emplace(MessageId::FriendStatus, MakeResponseCommand<FriendStatusResponseCommand>);
    map.emplace(MessageId::AddFriend, MakeResponseCommand<AddFriendResponseCommand>);
    map.emplace(MessageId::ApproveFriend, MakeResponseCommand<ApproveFriendResponseCommand>);
    map.emplace(MessageId::RemoveFriend, MakeResponseCommand<RemoveFriendResponseCommand>);
    // The end of a Vured hand arrives at a table, where the lobby factory does not exist. It is
    // therefore listed here, apart from the mode's enter, play, cancel and leave replies, which
    // are in the lobby's map.
    map.emplace(MessageId::VuredGameEnd, MakeResponseCommand<VuredGameEndResponseCommand>);
    map.emplace(MessageId::FetchUserProfile, MakeResponseCommand<FetchUserProfileResponseCommand>);
    map.emplace(MessageId::Achievement, MakeResponseCommand<AchievementResponseCommand>);
    map.emplace(MessageId::Gift, MakeResponseCommand<GiftResponseCommand>);
    map.emplace(MessageId::SendGift, MakeResponseCommand<SendGiftResponseCommand>);
    map.emplace(MessageId::RoomInvitableUserListUpdate,
                MakeResponseCommand<RoomInvitableUserListUpdateResponseCommand>);
    map.emplace(MessageId::AutoFeedback, MakeResponseCommand<AutoFeedbackResponseCommand>);
    // The Vedozo messages are split in the same way: entering, announcements, user status and game
    // results are understood for the whole run, while matchmaking, retries, buy options and prizes
    // need the lobby.
    map.emplace(MessageId::VedozoEnter, MakeResponseCommand<VedozoEnterResponseCommand>);
    map.emplace(MessageId::VedozoStartAnnouncement, MakeResponseCommand<VedozoStartAnnouncementResponseCommand>);
    map.emplace(MessageId::VedozoEndAnnouncement, MakeResponseCommand<VedozoEndAnnouncementResponseCommand>);
    map.emplace(MessageId::VedozoUserStatus, MakeResponseCommand<VedozoUserUpdatedStatusResponseCommand>);
    map.emplace(MessageId::VedozoAnnouncementStatistics,
                MakeResponseCommand<VedozoAnnouncementStatisticsResponseCommand>);
    map.emplace(MessageId::VedozoGameResult, MakeResponseCommand<VedozoGameResultResponseCommand>);
    return map;
}

// PrepareCommandMap is static, so it can be called here before the base is constructed. An extra
// command with an id already in the map replaces the built-in maker: passing one for
// MessageId::Ping means PingResponseCommand is never made by this factory. With the default empty
// map the table stays as prepared.
CommonResponseFactory::CommonResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                             std::shared_ptr<ISocketService> socketService,
                                             ResponseCommandMap extraCommands) :
    ResponseFactory(std::move(serviceLocator), std::move(socketService),
                    Merge(PrepareCommandMap(), std::move(extraCommands)))
{}

// Everything here is understood only while the lobby's factory lives. An id must not also be added
// to the common map, since the two factories exist side by side and would both claim the message.
ResponseCommandMap MenuResponseFactory::PrepareCommandMap()
{
    ResponseCommandMap map(64);
    map.emplace(MessageId::GetRooms, MakeResponseCommand<GetRoomsResponseCommand>);
    map.emplace(MessageId::GetRoomData, MakeResponseCommand<GetRoomDataResponseCommand>);
    map.emplace(MessageId::JoinRoom, MakeResponseCommand<JoinRoomResponseCommand>);
    map.emplace(MessageId::LeaveRoom, MakeResponseCommand<LeaveRoomResponseCommand>);
    // These four replies drive the Vured lobby; the hand that follows uses the common map.
    map.emplace(MessageId::VuredEnter, MakeResponseCommand<VuredEnterResponseCommand>);
    map.emplace(MessageId::VuredPlayNow, MakeResponseCommand<VuredPlayNowResponseCommand>);
    map.emplace(MessageId::VuredCancelPlayNow, MakeResponseCommand<VuredCancelPlayNowResponseCommand>);
    map.emplace(MessageId::VuredLeave, MakeResponseCommand<VuredLeaveResponseCommand>);
    map.emplace(MessageId::UsersInRoom, MakeResponseCommand<UsersInRoomResponseCommand>);
    map.emplace(MessageId::Leaderboard, MakeResponseCommand<LeaderboardResponseCommand>);
    map.emplace(MessageId::LeaderboardDaily, MakeResponseCommand<LeaderboardDailyResponseCommand>);
    map.emplace(MessageId::WeeklyLeaderboard, MakeResponseCommand<Top25WeeklyResponseCommand>);
    // Neither the common map nor the table's has this id, so by these tables an invitation is
    // handled only in the lobby.
    map.emplace(MessageId::InvitedToTable, MakeResponseCommand<InvitedToTableResponseCommand>);
    map.emplace(MessageId::VedozoStart, MakeResponseCommand<VedozoStartResponseCommand>);
    map.emplace(MessageId::VedozoLobbyLeave, MakeResponseCommand<VedozoLobbyLeaveResponseCommand>);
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
    // A restart notice is listed for the lobby and again for the table, with the same handler
    // type. The repeat causes no double handling, because those two factories never exist
    // together; each one makes its own handler instance.
    map.emplace(MessageId::ServerRestart, MakeResponseCommand<ServerRestartResponseCommand>);
    return map;
}

// Constructing the factory is enough to put it into service, as the base adds it to the socket
// when one is available. Extra commands win over the lobby's entries.
MenuResponseFactory::MenuResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                         std::shared_ptr<ISocketService> socketService,
                                         ResponseCommandMap extraCommands) :
    ResponseFactory(std::move(serviceLocator), std::move(socketService),
                    Merge(PrepareCommandMap(), std::move(extraCommands)))
{}

// This map is short because the hand's own messages are in the common one. Only what has a meaning
// at a table alone, plus the restart notice, is listed here.
ResponseCommandMap GameResponseFactory::PrepareCommandMap()
{
    ResponseCommandMap map(64);
    map.emplace(MessageId::ChatMessage, MakeResponseCommand<ChatMessageResponseCommand>);
    // The handler's name differs from the id's; this entry is what links the two.
    map.emplace(MessageId::TimeBonus, MakeResponseCommand<DurationBonusResponseCommand>);
    map.emplace(MessageId::ServerRestart, MakeResponseCommand<ServerRestartResponseCommand>);
    return map;
}

GameResponseFactory::GameResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                         std::shared_ptr<ISocketService> socketService,
                                         ResponseCommandMap extraCommands) :
    ResponseFactory(std::move(serviceLocator), std::move(socketService),
                    Merge(PrepareCommandMap(), std::move(extraCommands)))
{}

} // namespace Quadrel::Core
