/*
 * Ties each message id that is understood for the whole run to the handler that reads and applies
 * its message. The constructor builds this table, merges the caller's extra commands into it and
 * gives the result to the ResponseFactory base; the class adds no lookup of its own. A handler
 * chosen for a text parses it into its reply, applies that reply and returns it, or returns null
 * when nothing was applied. The base receives the table during construction and nothing here adds
 * to it later, so a handler has to be in one of the two maps by then.
 */
#include "Core/Remote/Game/CommonResponseFactory.h"

#include "Core/Remote/Game/Response/AchievementResponseCommand.h"
#include "Core/Remote/Game/Response/AddFriendResponseCommand.h"
#include "Core/Remote/Game/Response/AnnouncementResponseCommand.h"
#include "Core/Remote/Game/Response/ApproveFriendResponseCommand.h"
#include "Core/Remote/Game/Response/AuthenticateResponseCommand.h"
#include "Core/Remote/Game/Response/AutoFeedbackResponseCommand.h"
#include "Core/Remote/Game/Response/CreateTableResponseCommand.h"
#include "Core/Remote/Game/Response/DrawTileResponseCommand.h"
#include "Core/Remote/Game/Response/FetchUserProfileResponseCommand.h"
#include "Core/Remote/Game/Response/FriendStatusResponseCommand.h"
#include "Core/Remote/Game/Response/FriendsListResponseCommand.h"
#include "Core/Remote/Game/Response/GameEndResponseCommand.h"
#include "Core/Remote/Game/Response/GameStartResponseCommand.h"
#include "Core/Remote/Game/Response/GameStartedByOwnerResponseCommand.h"
#include "Core/Remote/Game/Response/GetChipsResponseCommand.h"
#include "Core/Remote/Game/Response/GiftResponseCommand.h"
#include "Core/Remote/Game/Response/GoToDoubleResponseCommand.h"
#include "Core/Remote/Game/Response/InvitedToTableResponseCommand.h"
#include "Core/Remote/Game/Response/JoinGameResponseCommand.h"
#include "Core/Remote/Game/Response/LegalResponseCommand.h"
#include "Core/Remote/Game/Response/LevelUpResponseCommand.h"
#include "Core/Remote/Game/Response/MaintenanceResponseCommand.h"
#include "Core/Remote/Game/Response/MobileMessageResponseCommand.h"
#include "Core/Remote/Game/Response/PlayerJoinTableResponseCommand.h"
#include "Core/Remote/Game/Response/PlayerLeftTableResponseCommand.h"
#include "Core/Remote/Game/Response/QuickPlayResponseCommand.h"
#include "Core/Remote/Game/Response/RemoveFriendResponseCommand.h"
#include "Core/Remote/Game/Response/ReturnToRoomResponseCommand.h"
#include "Core/Remote/Game/Response/RoomCardInfoResponseCommand.h"
#include "Core/Remote/Game/Response/RoomInvitableUserListUpdateResponseCommand.h"
#include "Core/Remote/Game/Response/SendGiftResponseCommand.h"
#include "Core/Remote/Game/Response/SitResponseCommand.h"
#include "Core/Remote/Game/Response/SpectatorJoinedGameResponseCommand.h"
#include "Core/Remote/Game/Response/StandResponseCommand.h"
#include "Core/Remote/Game/Response/ThrowTileResponseCommand.h"
#include "Core/Remote/Game/Response/Top25LastWinnersResponseCommand.h"
#include "Core/Remote/Game/Response/TrumpResponseCommand.h"
#include "Core/Remote/Game/Response/VedozoAnnouncementResponseCommand.h"
#include "Core/Remote/Game/Response/VedozoAnnouncementStatisticsResponseCommand.h"
#include "Core/Remote/Game/Response/VedozoEnterResponseCommand.h"
#include "Core/Remote/Game/Response/VedozoGameResultResponseCommand.h"
#include "Core/Remote/Game/Response/VedozoUserUpdatedStatusResponseCommand.h"
#include "Core/Remote/Game/Response/VuredGameEndResponseCommand.h"
#include "Core/Remote/PingResponse.h"

namespace Quadrel::Core {

// Each table names the handler of every id of its factory that has one built; an id without an entry is not
// understood yet and goes no further than the receive log.

ResponseCommandMap CommonResponseFactory::PrepareCommandMap()
{
    // The rows hold MakeResponseCommand uncalled, so filling the table creates no handler. Row
    // order has no meaning, but an id may appear only once: emplace keeps the first entry for a
    // key and silently ignores a second one. A new row needs the header of its handler above and
    // its id in CommandIds.
    ResponseCommandMap map(64);
    map.emplace(MessageId::Ping, MakeResponseCommand<PingResponseCommand>);
    map.emplace(MessageId::Authenticate, MakeResponseCommand<AuthenticateResponseCommand>);
    // The messages of a running game, from the start through trump, draw and throw to the end, are
    // registered here and not in GameResponseFactory. They are therefore understood even while no
    // table context exists, for example when one arrives during the change from lobby to table.
    map.emplace(MessageId::GameStart, MakeResponseCommand<GameStartResponseCommand>);
    map.emplace(MessageId::GameStartedByOwner, MakeResponseCommand<GameStartedByOwnerResponseCommand>);
    map.emplace(MessageId::Trump, MakeResponseCommand<TrumpResponseCommand>);
    map.emplace(MessageId::DrawTile, MakeResponseCommand<DrawTileResponseCommand>);
    map.emplace(MessageId::ThrowTile, MakeResponseCommand<ThrowTileResponseCommand>);
    map.emplace(MessageId::GoToDouble, MakeResponseCommand<GoToDoubleResponseCommand>);
    map.emplace(MessageId::GameEnd, MakeResponseCommand<GameEndResponseCommand>);
    // Entering a table, by joining, quick play or creating one, starts outside the table context
    // and ends inside it. Keeping these ids in the table of the whole run means the answer finds
    // its handler on either side of that change.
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
    map.emplace(MessageId::GetChips, MakeResponseCommand<GetChipsResponseCommand>);
    map.emplace(MessageId::LevelUp, MakeResponseCommand<LevelUpResponseCommand>);
    // Friend messages can concern the player on any screen, so they belong to neither the lobby
    // nor the table factory.
    map.emplace(MessageId::FriendsList, MakeResponseCommand<FriendsListResponseCommand>);
    map.emplace(MessageId::FriendStatus, MakeResponseCommand<FriendStatusResponseCommand>);
    map.emplace(MessageId::AddFriend, MakeResponseCommand<AddFriendResponseCommand>);
    map.emplace(MessageId::InvitedToTable, MakeResponseCommand<InvitedToTableResponseCommand>);
    map.emplace(MessageId::ApproveFriend, MakeResponseCommand<ApproveFriendResponseCommand>);
    map.emplace(MessageId::RemoveFriend, MakeResponseCommand<RemoveFriendResponseCommand>);
    // This is the one Vured id handled for the whole run; entering, leaving, play now and its
    // cancelling are in MenuResponseFactory and are understood only in the lobby.
    map.emplace(MessageId::VuredGameEnd, MakeResponseCommand<VuredGameEndResponseCommand>);
    map.emplace(MessageId::FetchUserProfile, MakeResponseCommand<FetchUserProfileResponseCommand>);
    map.emplace(MessageId::Achievement, MakeResponseCommand<AchievementResponseCommand>);
    map.emplace(MessageId::Gift, MakeResponseCommand<GiftResponseCommand>);
    map.emplace(MessageId::SendGift, MakeResponseCommand<SendGiftResponseCommand>);
    map.emplace(MessageId::RoomInvitableUserListUpdate,
                MakeResponseCommand<RoomInvitableUserListUpdateResponseCommand>);
    map.emplace(MessageId::AutoFeedback, MakeResponseCommand<AutoFeedbackResponseCommand>);
    // The Vedozo ids are split between two factories. Entering, the announcements, their
    // statistics, the user status and the game result are here; start, match making, retries, buy
    // options, prizes and leaving the lobby are in MenuResponseFactory. Check both before adding
    // one, since no id may be in both.
    map.emplace(MessageId::VedozoEnter, MakeResponseCommand<VedozoEnterResponseCommand>);
    map.emplace(MessageId::VedozoStartAnnouncement, MakeResponseCommand<VedozoStartAnnouncementResponseCommand>);
    map.emplace(MessageId::VedozoEndAnnouncement, MakeResponseCommand<VedozoEndAnnouncementResponseCommand>);
    map.emplace(MessageId::VedozoUserStatus, MakeResponseCommand<VedozoUserUpdatedStatusResponseCommand>);
    map.emplace(MessageId::VedozoAnnouncementStatistics,
                MakeResponseCommand<VedozoAnnouncementStatisticsResponseCommand>);
    map.emplace(MessageId::VedozoGameResult, MakeResponseCommand<VedozoGameResultResponseCommand>);
    return map;
}

// PrepareCommandMap has to be static, because it runs while the arguments of the base are being
// evaluated, before any part of this object exists. The extra commands go second into Merge and
// win over the built-in rows: one for Ping leaves 45 entries with that handler replaced, while one
// for an id without a row gives 46. The three parameters are moved on, so a constructor body added
// here must not use them.
CommonResponseFactory::CommonResponseFactory(std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator> serviceLocator,
                                             std::shared_ptr<ISocketService> socketService,
                                             ResponseCommandMap extraCommands) :
    ResponseFactory(std::move(serviceLocator), std::move(socketService),
                    Merge(PrepareCommandMap(), std::move(extraCommands)))
{}

} // namespace Quadrel::Core
