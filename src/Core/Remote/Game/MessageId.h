#pragma once

// The one list of the game server's message ids. The request service, the request table, the reply factories, the
// tests and the sandbox all name an id from here; the number itself is written nowhere else. A request and its
// reply share one id, so each name is the message's, whichever way it travels. This header includes nothing, so
// that every layer of the game, its tests and the sandbox can take it.
namespace Quadrel::Core::MessageId {

// Sign-in and the link itself.
inline constexpr int Authenticate = 1000;
inline constexpr int Ping = 6002;
inline constexpr int Legal = 9000;

// Rooms and their tables.
inline constexpr int GetRooms = 1016;
inline constexpr int RoomCardInfo = 1070;
inline constexpr int JoinRoom = 1001;
inline constexpr int GetRoomData = 1005;
inline constexpr int LeaveRoom = 1018;
inline constexpr int UsersInRoom = 1038;

// Entering, sitting at and leaving a table.
inline constexpr int JoinGame = 1002;
inline constexpr int CreateTable = 1004;
inline constexpr int GetTableData = 1006;
inline constexpr int ReturnToRoom = 1009;
inline constexpr int Sit = 1019;
inline constexpr int QuickPlay = 1020;
inline constexpr int WatchAndPlayEnter = 1025;
inline constexpr int ContinuousPlayEnter = 1026;
inline constexpr int JoinFriendGame = 1003;
inline constexpr int SpectatorJoinedGame = 3001;
inline constexpr int PlayerLeftTable = 3002;
inline constexpr int PlayerJoinTable = 3006;
inline constexpr int Stand = 3007;
inline constexpr int FillBotForDefaultGame = 7100;
inline constexpr int FillBotPlayersForRiskyAndVedozoGame = 7101;

// The play of a hand.
inline constexpr int StartGameByOwner = 1010;
inline constexpr int GameStartedByOwner = 1011;
inline constexpr int GameStart = 3003;
inline constexpr int DrawTile = 2002;
inline constexpr int ThrowTile = 2003;
inline constexpr int ChatMessage = 2004;
inline constexpr int GoToDouble = 2006;
inline constexpr int GameEnd = 2007;
inline constexpr int Trump = 2009;
inline constexpr int TimeBonus = 1049;

// The timed mode.
inline constexpr int VuredEnter = 5001;
inline constexpr int VuredLeave = 5003;
inline constexpr int VuredPlayNow = 5004;
inline constexpr int VuredCancelPlayNow = 5006;
inline constexpr int VuredGameEnd = 5100;

// Tournaments.
inline constexpr int VedozoEnter = 4101;
inline constexpr int VedozoStart = 4102;
inline constexpr int VedozoLobbyLeave = 4103;
inline constexpr int VedozoMatchMake = 4104;
inline constexpr int VedozoMatchMakeResult = 4105;
inline constexpr int VedozoMatchMakeCancel = 4106;
inline constexpr int VedozoMatchMakeTimeout = 4107;
inline constexpr int VedozoRetry = 4108;
inline constexpr int VedozoRetryCancel = 4109;
inline constexpr int VedozoBuyOptions = 4110;
inline constexpr int VedozoBuyOptionsCancel = 4111;
/// The cancel of several bought options at once: sent as `VedozoBuyOptionsCancel` with "options" instead of
/// "option". Its own id gives it its own entry in the request table; the request builder sends its absolute value.
inline constexpr int VedozoBuyOptionsCancelSeveral = -VedozoBuyOptionsCancel;
inline constexpr int VedozoMiniPrize = 4112;
inline constexpr int VedozoFinalPrize = 4113;
inline constexpr int VedozoGameResult = 4115;
inline constexpr int VedozoStartAnnouncement = 4116;
inline constexpr int VedozoEndAnnouncement = 4117;
inline constexpr int VedozoUserStatus = 4120;
inline constexpr int VedozoAnnouncementStatistics = 4121;

// Friends and invitations.
inline constexpr int FriendsList = 1081;
inline constexpr int FriendStatus = 3005;
inline constexpr int AddFriend = 1027;
inline constexpr int ApproveFriend = 1028;
/// The refusing answer to a friend request: sent as `ApproveFriend` with "deny" set. Its own id gives it its own
/// entry in the request table; the request builder sends its absolute value.
inline constexpr int DenyFriend = -ApproveFriend;
inline constexpr int RemoveFriend = 1029;
inline constexpr int RoomInvitableUserListUpdate = 1042;
inline constexpr int TableInviteUser = 1043;
inline constexpr int AcceptTableInvitation = 1045;
inline constexpr int InvitedToTable = 3017;

// Chips, profiles, gifts and levels.
inline constexpr int GetChips = 1017;
inline constexpr int NotifyUserBoughtChips = 1041;
inline constexpr int FetchUserProfile = 1040;
inline constexpr int SendGift = 1033;
inline constexpr int Gift = 3008;
inline constexpr int Achievement = 3016;
inline constexpr int LevelUp = 1100;

// Leaderboards.
inline constexpr int Leaderboard = 1022;
inline constexpr int LeaderboardDaily = 1037;
inline constexpr int WeeklyLeaderboard = 1050;
inline constexpr int PreviousWeekLeaderboard = 1060;

// Notices of the service.
inline constexpr int MobileMessage = 1985;
inline constexpr int Announcement = 3004;
inline constexpr int AutoFeedback = 4010;
inline constexpr int Maintenance = 8888;
inline constexpr int ServerRestart = 9990;

} // namespace Quadrel::Core::MessageId
