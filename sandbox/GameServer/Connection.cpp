/*
 * Turns one client's text messages into calls on the lobby, the tables and the account store, and
 * sends the answers back. Handle parses and gates a message, Dispatch picks the handler by
 * command, and the handlers answer through Send, which may drop a text or hold it for Flush.
 * Authenticate sets _uid and _human together, and the gate in Handle lets later handlers use both
 * without checking. The user's table is looked up from the server by uid, while _roomId remembers
 * the room here. Flush has to be called regularly, since it releases held messages and also ends a
 * pending race match.
 */
#include "Connection.h"

#include "sandbox/GameServer/GameServer.h"
#include "sandbox/GameServer/Net/ClientLink.h"
#include "sandbox/GameServer/Play/LevelJson.h"
#include "sandbox/State/AccountStore.h"

#include <algorithm>
#include <utility>

namespace Sandbox {
namespace {

/// Result codes of the answers below, as the client reads them.
constexpr int SignInRefused = 1;
// The token and secret were accepted, but the store finds no account under that uid.
constexpr int UnknownAccount = 2;
constexpr int Banned = 3;
/// An account status from which on the account may not play.
constexpr int BannedStatus = 80;
// Also the answer for a room id that the lobby does not know.
constexpr int RoomClosed = 1;
constexpr int RoomNeedsChips = 2;
/// Entry refused for a level outside the room's limits.
constexpr int RoomNotForThisPlayer = 4;
// Sent under JoinGame, where RoomNeedsChips has the same number under JoinRoom: a code has meaning
// only together with its command.
constexpr int TableNotEnoughChips = 2;
constexpr int TableClosed = 99;
constexpr int CreateChipsBelowCost = 1;
constexpr int CreateCostBelowMin = 4;
// Doubles as the answer to a user who already has a table, even when the room and the stake are
// fine.
constexpr int CreateNotInRoom = 5;
constexpr int CreateCostAboveMax = 6;
constexpr Runtime::TimeSpan VuredWindow = Runtime::TimeSpan::FromDays(1);
constexpr int SitNotAtTable = 4;
/// The watch-and-play entries that a player has each day (UTC).
constexpr int WatchAndPlaysADay = 3;
// 24 * 60 * 60 * 1,000, the divisor that turns a Unix time in milliseconds into a day number.
constexpr std::int64_t MillisecondsADay = 86'400'000;
constexpr int NotAtTable = 1;
/// How long the restart notice's progress bar runs.
constexpr Runtime::TimeSpan RestartPopup = Runtime::TimeSpan::FromSeconds(10);
/// How long an operator's ban notice lasts.
constexpr Runtime::TimeSpan BanNoticeDuration = Runtime::TimeSpan::FromDays(1);
/// The announcement kind that carries a ban.
constexpr int BanAnnouncementType = 5;

} // namespace

// The connection starts with uid 0 and no Human. Registering with the server waits for
// Authenticate, because shared_from_this works only once a shared_ptr owns the object, which is
// not yet so in a constructor.
Connection::Connection(GameServer& server, std::shared_ptr<IClientLink> link) : _server(server), _link(std::move(link))
{}

void Connection::Handle(const std::string& text)
{
    // Text that does not parse becomes command 0, the same as a message without a command, and
    // both are dropped below without an answer.
    const std::optional<Json> request = Wire::Parse(text);
    const int command = request ? Wire::Int(*request, "command", 0) : 0;
    // Recording comes before the checks, so broken messages and those sent before sign-in are
    // recorded too, the latter with uid 0.
    _server.Control().Record(_uid, command, text);
    if (!request || command == 0)
        return;
    // A client that has not signed in hears nothing but the answers to its sign-in and its ping.
    if (!IsSignedIn() && command != MessageId::Authenticate && command != MessageId::Ping)
        return;
    // A refusal set by the controls takes the place of the handler: the client gets the code under
    // its own command, and nothing in the lobby or at a table changes.
    if (const std::optional<int> refusal = _server.Control().TakeRefusal(command)) {
        Send(Wire::Message(command, *refusal));
        return;
    }
    Dispatch(command, *request);
}

void Connection::Dispatch(int command, const Json& request)
{
    // Null when the user has no table, so a case must test it before use. Handlers that move the
    // user look the table up again themselves, since this pointer describes the moment before they
    // ran.
    Table* table = MyTable();
    switch (command) {
    case MessageId::Authenticate: Authenticate(request); break;
    case MessageId::Ping: Send(Wire::Message(MessageId::Ping)); break;
    case MessageId::GetRooms:
        SendRooms();
        SendOperatorNotices();
        break;
    case MessageId::RoomCardInfo: SendRoomCards(); break;
    case MessageId::JoinRoom: JoinRoom(request); break;
    case MessageId::GetRoomData: SendRoomTables(request); break;
    case MessageId::LeaveRoom: LeaveRoom(); break;
    case MessageId::QuickPlay:
    case MessageId::ContinuousPlayEnter: QuickPlay(); break;
    case MessageId::WatchAndPlayEnter: WatchAndPlay(); break;
    case MessageId::JoinGame: JoinTable(request); break;
    case MessageId::CreateTable: CreateTable(request); break;
    case MessageId::Sit: Sit(request); break;
    case MessageId::ReturnToRoom: ReturnToRoom(); break;
    case MessageId::StartGameByOwner:
        if (table)
            table->StartByOwner(_uid);
        break;
    // Someone at the table who is not its owner gets no bots and no answer.
    case MessageId::FillBotForDefaultGame:
        if (table && table->OwnerUid() == _uid)
            table->FillWithBots();
        break;
    case MessageId::FillBotPlayersForRiskyAndVedozoGame:
        // The timed mode's tables fill with bots for whoever asks.
        if (table && table->Settings().Vured)
            table->FillWithBots();
        break;
    case MessageId::GetChips: SendChips(); break;
    // Drawing, throwing and ending a hand are answered even without a table, while start, double,
    // trump and chat are then passed over silently. A missing number goes to the table as -1.
    case MessageId::DrawTile:
        if (table)
            table->Draw(_uid, Wire::Int(request, "from", -1));
        else
            Send(Wire::Message(MessageId::DrawTile, NotAtTable));
        break;
    case MessageId::ThrowTile:
        if (table)
            table->Discard(_uid, Wire::Int(request, "token", -1));
        else
            Send(Wire::Message(MessageId::ThrowTile, NotAtTable));
        break;
    // A missing "hand" is handed to the table as an empty list, so the verdict on it comes from
    // the table and not from here.
    case MessageId::GameEnd:
        if (table)
            table->Finish(_uid, Wire::Int(request, "lastThrown", -1),
                          Wire::IntLists(request, "hand").value_or(std::vector<std::vector<int>>{}));
        else
            Send(Wire::Message(MessageId::GameEnd, static_cast<int>(FinishVerdict::NoGame)));
        break;
    case MessageId::GoToDouble:
        if (table)
            table->GoDouble(_uid);
        break;
    case MessageId::Trump:
        if (table)
            table->ShowIndicator(_uid);
        break;
    case MessageId::ChatMessage:
        if (table)
            table->Chat(_uid, Wire::Text(request, "text"));
        break;
    case MessageId::TimeBonus: Send(_server.TimeBonus().Claim(_uid, _server.Accounts())); break;
    case MessageId::FriendsList: SendFriends(); break;
    case MessageId::AddFriend: AddFriend(request); break;
    case MessageId::ApproveFriend: AnswerFriend(request); break;
    case MessageId::RemoveFriend: RemoveFriend(request); break;
    case MessageId::FetchUserProfile: SendProfile(request); break;
    case MessageId::Leaderboard:
    case MessageId::LeaderboardDaily: SendLeaderboard(command); break;
    case MessageId::WeeklyLeaderboard:
    case MessageId::PreviousWeekLeaderboard: SendWeekly(command); break;
    case MessageId::UsersInRoom:
    case MessageId::RoomInvitableUserListUpdate: SendUsersInRoom(command, request); break;
    case MessageId::TableInviteUser: InviteToTable(request); break;
    // Both ways of following a friend share one path; a request without the friend's uid passes 0.
    case MessageId::JoinFriendGame:
    case MessageId::AcceptTableInvitation: JoinFriend(Wire::Long(request, "friendUid", 0)); break;
    case MessageId::SendGift: SendGift(request); break;
    case MessageId::Legal: AcceptLegal(request); break;
    case MessageId::VuredEnter: EnterVured(); break;
    case MessageId::VuredPlayNow: VuredPlayNow(request); break;
    case MessageId::VuredCancelPlayNow: Send(Wire::Message(MessageId::VuredCancelPlayNow)); break;
    case MessageId::VuredLeave: LeaveVured(); break;
    // The tournament commands go through HandleRace first, because it prepares the user's run
    // before any of their handlers reads it.
    case MessageId::VedozoEnter:
    case MessageId::VedozoStart:
    case MessageId::VedozoLobbyLeave:
    case MessageId::VedozoMatchMake:
    case MessageId::VedozoMatchMakeCancel:
    case MessageId::VedozoRetry:
    case MessageId::VedozoRetryCancel:
    case MessageId::VedozoBuyOptions:
    case MessageId::VedozoBuyOptionsCancel:
    case MessageId::VedozoMiniPrize:
    case MessageId::VedozoFinalPrize:
    case MessageId::VedozoUserStatus:
    case MessageId::VedozoAnnouncementStatistics: HandleRace(command, request); break;
    default: break; // Requests that need no answer, and ids this server does not know.
    }
}

// Messages pass the drop control first and the delay control second. With a message held until 15
// s, one sent at 11 s without delay is queued as due at 11 s and leaves at once, while one sent at
// 11 s with a delay of 6 s leaves after the first, at 17 s.
void Connection::Send(const Json& message)
{
    const int command = Wire::Int(message, "command", 0);
    // Asked before the delay, so a dropped message does not enter the queue or hold up others.
    if (_server.Control().TakeDrop(command))
        return;
    const Runtime::TimeSpan delay = _server.Control().DelayOf(command);
    if (delay > Runtime::TimeSpan::Zero() || !_held.empty()) {
        // Once something is held, later messages queue behind it unless they are due sooner.
        _held.emplace_back(_server.Clock().Elapsed() + delay, Wire::Text(message));
        // Sends what is already due, including the message just queued if it has no delay of its
        // own.
        Flush();
        return;
    }
    _link->Send(Wire::Text(message));
}

// Goes straight to the link, so it can overtake messages still waiting in _held.
void Connection::SendRaw(const std::string& text)
{
    _link->Send(text);
}

// Sends the held messages that are due, then ends the match-making if its time has come. Send
// calls it too, so it can run again inside itself while FinishMatch sends its messages.
void Connection::Flush()
{
    const Runtime::TimeSpan now = _server.Clock().Elapsed();
    // Held messages leave in the order they fall due, and in sending order among equals.
    while (!_held.empty()) {
        // The queue is not sorted by due time, as a later message may have a shorter delay.
        // min_element returns the first of equal entries, and new ones are added at the back,
        // which keeps the sending order among equals.
        const auto due = std::ranges::min_element(_held, {}, [](const auto& held) { return held.first; });
        if (due->first > now)
            break;
        _link->Send(due->second);
        // Erasing invalidates the iterator and shifts the later entries, so the next round
        // searches from the start again.
        _held.erase(due);
    }
    if (_matchDue && *_matchDue <= now) {
        // Cleared before FinishMatch: its messages can lead back into Flush, which would otherwise
        // find the match still due and start a second game.
        _matchDue.reset();
        FinishMatch();
    }
}

// The lookup goes by uid and not by connection, so a user who reconnects finds the seat held
// before. After joining or leaving a table a caller has to ask again.
Table* Connection::MyTable()
{
    return IsSignedIn() ? _server.TableOf(_uid) : nullptr;
}

// Checks the credentials, then the account, then the ban, and sets the connection's state only
// after all three. A refused client stays signed out and may try again on the same connection.
void Connection::Authenticate(const Json& request)
{
    // The web login handed out the token ("deviceToken" here) and its secret together; both must be this user's.
    const std::optional<std::int64_t> uid = Wire::Long(request, "uid");
    // A connection that is already signed in is refused as well, so a second sign-in cannot change
    // the user under a running session.
    if (IsSignedIn() || !uid ||
        !_server.Accounts().CheckGameSignIn(*uid, Wire::Text(request, "deviceToken"), Wire::Text(request, "secret"))) {
        Send(Wire::Message(MessageId::Authenticate, SignInRefused));
        return;
    }
    const std::optional<Account> account = _server.Accounts().Find(*uid);
    if (!account) {
        Send(Wire::Message(MessageId::Authenticate, UnknownAccount));
        return;
    }
    // A SuspendedUntil of 0 is a ban without an end. With status 80 and an end that lies one
    // millisecond back, the account may sign in again although its status is unchanged.
    if (account->Status >= BannedStatus &&
        (account->SuspendedUntil == 0 || account->SuspendedUntil > _server.Clock().UtcNow().ToUnixMilliseconds())) {
        // The refusal carries the ban, which the client shows.
        Json refused = Wire::Message(MessageId::Authenticate, Banned);
        refused["status"] = Json{{"status", account->Status}, {"chips", account->Chips}};
        refused["suspendTillTimestamp"] = account->SuspendedUntil;
        Send(refused);
        return;
    }
    // From here on IsSignedIn is true and the gate in Handle is open, so _human has to be set
    // before the next message is handled.
    _uid = *uid;
    _human = _server.HumanOf(_uid, account->Name);
    // Passing itself on needs a shared_ptr that owns this connection; without one shared_from_this
    // throws.
    _human->Attach(shared_from_this());
    _server.SignedIn(shared_from_this());
    // Built last, because the reply finds the account, the friends and the table through _uid.
    Send(SignInReply());
}

Json Connection::SignInReply()
{
    // Dereferenced without a check, which holds because Authenticate has just found this account.
    const Account account = *_server.Accounts().Find(_uid);
    const LevelProgress level = ProgressOf(account.TotalExperience);
    Json reply = Wire::Message(MessageId::Authenticate);
    reply["name"] = account.Name;
    reply["userBoughtChips"] = account.BoughtChips;
    // The inner status is a fixed 0, not the account's: after a suspension has run out the account
    // may still hold 80, and the client should see an account that may play.
    reply["status"] = Json{{"chips", account.Chips},
                           {"tickets", account.Tickets},
                           {"status", 0},
                           {"createDate", account.CreatedAt},
                           {"gameCount", account.GameCount}};
    reply["experience"] = LevelJson(level);
    Json rooms = Json::array();
    for (const Room& room : _server.Lobby().Rooms())
        rooms.push_back(_server.Lobby().RoomJson(room, account.Chips, level.Level));
    reply["rooms"] = rooms;
    reply["extraRooms"] = Json::array();
    reply["userCount"] = static_cast<int>(_server.OnlineUsers().size());
    reply["legal"] = LegalState();
    reply["roster"] = Roster();
    reply["commission"] = 10;
    // The timed mode's window, as lengths: each window runs a UTC day and the next opens as it closes, so a sign-in
    // hears what is left of today's and the length of tomorrow's. Closed, there is none to come.
    const bool open = _server.Options().VuredOpen;
    const Runtime::DateTime now = _server.Clock().UtcNow();
    // The time to the next midnight UTC: at 18:00 it is six hours, sent as 21,600 seconds.
    const Runtime::TimeSpan left = now.Date().AddDays(1) - now;
    // In the last second of the day the whole seconds come to 0, so the value is raised to 1 and
    // an open window does not look finished. Closed is told apart by -1.
    reply["zadevi_current_end"] = open ? std::max<std::int64_t>(1, static_cast<std::int64_t>(left.TotalSeconds())) : -1;
    reply["zadevi_upcoming_start"] = open ? 0 : -1;
    reply["zadevi_upcoming_end"] = open ? VuredWindow.WholeSeconds() : -1;
    reply["durationState"] = _server.TimeBonus().State(_uid);
    reply["treasureTour"] = RaceSummary();
    // A user still seated at a running hand gets the table back; the seat's member is this user's, reachable again.
    if (Table* table = MyTable(); table && table->IsPlaying())
        table->AddRestoreFields(_uid, reply);
    return reply;
}

// Reads the account anew, so the rooms are described for the chips and level the user has now and
// not for those at sign-in.
void Connection::SendRooms()
{
    const Account account = *_server.Accounts().Find(_uid);
    const int level = ProgressOf(account.TotalExperience).Level;
    Json rooms = Json::array();
    for (const Room& room : _server.Lobby().Rooms())
        rooms.push_back(_server.Lobby().RoomJson(room, account.Chips, level));
    Json reply = Wire::Message(MessageId::GetRooms);
    reply["userCount"] = static_cast<int>(_server.OnlineUsers().size());
    reply["rooms"] = rooms;
    reply["extraRooms"] = Json::array();
    Send(reply);
}

void Connection::SendOperatorNotices()
{
    // Sets the flag and tests its old value in one step. The first room list uses up the turn even
    // when the options hold no notice.
    if (std::exchange(_noticesSent, true))
        return;
    const OperatorNotices& notices = _server.Options().Notices;
    // The notices are independent of one another: one without a value is skipped, and several may
    // go out in a row, in this order.
    if (notices.MaintenanceInSeconds) {
        Json maintenance = Wire::Message(MessageId::Maintenance);
        maintenance["remainingSeconds"] = *notices.MaintenanceInSeconds;
        Send(maintenance);
    }
    if (notices.RestartInSeconds) {
        Json restart = Wire::Message(MessageId::ServerRestart);
        restart["popupDuration"] = RestartPopup.WholeSeconds();
        restart["remainingSeconds"] = *notices.RestartInSeconds;
        Send(restart);
    }
    if (notices.UpdateLink) {
        Json update = Wire::Message(MessageId::MobileMessage);
        update["text"] = "A new version is out.";
        update["button_caption"] = "Update";
        update["button_link"] = *notices.UpdateLink;
        update["t"] = _server.Clock().UtcNow().ToUnixMilliseconds();
        Send(update);
    }
    if (notices.BanStatus) {
        Json ban = Wire::Message(MessageId::Announcement);
        ban["type"] = BanAnnouncementType;
        // The "days" field carries a moment, the Unix time in milliseconds one day from now, and
        // not a number of days.
        ban["value"] = Json{{"status", *notices.BanStatus},
                            {"days", (_server.Clock().UtcNow() + BanNoticeDuration).ToUnixMilliseconds()}};
        Send(ban);
    }
    if (notices.AskFeedback)
        Send(Wire::Message(MessageId::AutoFeedback));
}

void Connection::SendRoomCards()
{
    // The cards share out the players online, as the sign-in and the room list count them, so that the players-online
    // figure that the client sums from them is the one it was given: the plus rooms' players on their card, and
    // everyone else, in the lobby or at a classic table, on the classic card.
    int specialUsers = 0;
    for (const Room& room : _server.Lobby().Rooms())
        if (room.Special)
            specialUsers += _server.Lobby().UsersIn(room.Id);
    const int online = static_cast<int>(_server.OnlineUsers().size());
    // With 10 users online and 3 in the special rooms, the classic card says 7 and the plus card
    // 3. The two figures come from different lookups, so the result is kept from going below 0.
    const int users = std::max(0, online - specialUsers);
    Json cards = Json::array();
    cards.push_back(Json{{"id", 1},
                         {"name", "Classic"},
                         {"type", "CLASSIC_ROOMS"},
                         {"order", 1},
                         {"minLevel", 1},
                         {"data", Json{{"userCount", users}}}});
    cards.push_back(Json{{"id", 2},
                         {"name", "Plus"},
                         {"type", "PLUS_ROOMS"},
                         {"order", 2},
                         {"minLevel", 1},
                         {"data", Json{{"userCount", specialUsers}}}});
    // This card and the race card report 0 users, since their players are already counted on the
    // first two and would otherwise be added to the sum twice.
    if (_server.Options().VuredOpen)
        cards.push_back(Json{{"id", 4},
                             {"name", "Vured"},
                             {"type", "ZADEVI"},
                             {"order", 3},
                             {"minLevel", 1},
                             {"data", Json{{"userCount", 0}}}});
    // The ladder race, unless the options close it.
    if (_server.Options().Race.Schedule != "closed")
        cards.push_back(Json{{"id", 3},
                             {"name", "Race"},
                             {"type", "TREASURE_TOUR"},
                             {"order", 3},
                             {"minLevel", 1},
                             {"data", Json{{"userCount", 0}}}});
    // A rewarded advertisement, then a table of the first room.
    cards.push_back(Json{{"id", 5},
                         {"name", "WatchAndPlay"},
                         {"type", "WATCH_AND_PLAY"},
                         {"order", 4},
                         {"minLevel", 1},
                         {"data", Json{{"remaining", WatchAndPlaysLeft()}}}});
    // Hand after hand at tables that the server picks; the entry (ContinuousPlayEnter) seats the player as quick play
    // does.
    cards.push_back(Json{{"id", 6},
                         {"name", "ContinuousPlay"},
                         {"type", "CONTINUOUS_PLAY"},
                         {"order", 5},
                         {"minLevel", 1},
                         {"data", Json::object()}});
    Json reply = Wire::Message(MessageId::RoomCardInfo);
    reply["cards"] = cards;
    Send(reply);
}

// Entering a room only sets _roomId, and only after the checks have passed; a refused request
// leaves the user in the room held before.
void Connection::JoinRoom(const Json& request)
{
    const Room* room = _server.Lobby().FindRoom(Wire::Int(request, "room", 0));
    if (!room) {
        Send(Wire::Message(MessageId::JoinRoom, RoomClosed));
        return;
    }
    // Tested ahead of MayEnter so that too few chips gets its own code. What MayEnter still
    // refuses after that is answered as RoomNotForThisPlayer.
    if (_human->Chips() < room->MinChips) {
        Send(Wire::Message(MessageId::JoinRoom, RoomNeedsChips));
        return;
    }
    if (!Lobby::MayEnter(*room, _human->Chips(), ProgressOf(_human->TotalExperience()).Level)) {
        Send(Wire::Message(MessageId::JoinRoom, RoomNotForThisPlayer));
        return;
    }
    _roomId = room->Id;
    Send(Wire::Message(MessageId::JoinRoom));
}

void Connection::SendRoomTables(const Json& request)
{
    // Without a room in the request the current one is listed; naming another lists its tables
    // without entering it.
    const int roomId = Wire::Int(request, "room", _roomId);
    const std::int64_t lowest = Wire::Long(request, "min", 0);
    // A maximum of 0 means no upper limit. With min 500 and max 0 a table at 400 is skipped, while
    // those at 500 and 100,000 are listed.
    const std::int64_t highest = Wire::Long(request, "max", 0);
    Json tables = Json::array();
    // Both counts cover just the tables that pass the stake filter, so they match the list sent
    // with them.
    int waiting = 0;
    int playing = 0;
    for (Table* table : _server.Lobby().TablesIn(roomId)) {
        const std::int64_t stake = table->Settings().Stake;
        if (stake < lowest || (highest > 0 && stake > highest))
            continue;
        tables.push_back(table->ListEntry());
        (table->IsPlaying() ? playing : waiting) += table->HumanCount();
    }
    Json reply = Wire::Message(MessageId::GetRoomData);
    reply["waitingCount"] = waiting;
    reply["playingCount"] = playing;
    reply["gameList"] = tables;
    Send(reply);
}

void Connection::LeaveRoom()
{
    // Forgets the room and nothing else; a seat at a table is left through ReturnToRoom.
    _roomId = 0;
    Send(Wire::Message(MessageId::LeaveRoom));
}

// Picks a room the user can afford, a table in it, fills that table and seats the user.
// WatchAndPlay uses it as well and judges its success by whether the user has a table afterwards.
void Connection::QuickPlay()
{
    // A user who already has a table gets its join message again instead of a second seat.
    if (Table* table = MyTable()) {
        Send(table->JoinMessage(_uid));
        return;
    }
    const std::int64_t chips = _human->Chips();
    const int level = ProgressOf(_human->TotalExperience()).Level;
    const Room* room = _server.Lobby().FindRoom(_roomId);
    // In a room the player has fallen below, the refusal says so, as it does at its tables; from no room (the
    // main screen, the room selection card) the server picks a room that the player may enter.
    if (room && chips < room->MinChips) {
        Send(Wire::Message(MessageId::JoinGame, TableNotEnoughChips));
        return;
    }
    // A room whose other limits the player no longer meets, for instance by level, is replaced by
    // one that RoomFor picks, without a refusal.
    if (!room || !Lobby::MayEnter(*room, chips, level))
        room = &_server.Lobby().RoomFor(chips, level);
    // RoomFor has to return some room, so its lowest cost can still be more than the player has.
    if (chips < room->MinCost) {
        Json refused = Wire::Message(MessageId::JoinGame, TableNotEnoughChips);
        Send(refused);
        return;
    }
    Table& table = _server.Lobby().TableToPlay(*room, Hand::MostSeats);
    // Bots first, with a seat left for the user, so that the user hears of nobody before the table itself.
    table.FillWithBots(1);
    SeatAt(table, true);
}

// Integer division gives whole days: 86,399,999 ms is day 0 and 86,400,000 ms is day 1, so the
// number changes at midnight UTC.
std::int64_t Connection::Today() const
{
    return _server.Clock().UtcNow().ToUnixMilliseconds() / MillisecondsADay;
}

// The used count is valid only for the day stored beside it. Two entries used today leave 1, while
// three used yesterday leave 3, so nothing has to be reset at midnight. A missing account has
// none.
int Connection::WatchAndPlaysLeft() const
{
    const std::optional<Account> account = _server.Accounts().Find(_uid);
    if (!account)
        return 0;
    return std::max(0, WatchAndPlaysADay - (account->WatchAndPlayDay == Today() ? account->WatchAndPlaysUsed : 0));
}

void Connection::WatchAndPlay()
{
    // An entry counts once the player sits at a table; the card then says what is left of the day's entries.
    if (!MyTable() && WatchAndPlaysLeft() > 0) {
        // QuickPlay may refuse for lack of chips, so the entry is charged only if a table is found
        // afterwards.
        QuickPlay();
        if (MyTable()) {
            // The first entry of a new day drops the old count before adding: three used yesterday
            // become 0 and then 1.
            _server.Accounts().Update(_uid, [today = Today()](Account& account) {
                if (account.WatchAndPlayDay != today)
                    account.WatchAndPlaysUsed = 0;
                account.WatchAndPlayDay = today;
                ++account.WatchAndPlaysUsed;
            });
        }
    } else if (MyTable()) {
        // Already at a table, the user just gets it sent again, and no entry is used up.
        QuickPlay();
    }
    // Sent in every case; with no entries left and no table it is the only answer to the request.
    SendRoomCards();
}

// Shared by quick play, joining and the race games. A user who wants a seat but cannot be given
// one watches the table instead, with asPlayer telling the table that a seat was wanted.
void Connection::SeatAt(Table& table, bool asPlayer)
{
    // The room follows the table, so a later ReturnToRoom names the room of this table even if the
    // user came from another.
    _roomId = table.Settings().RoomId;
    _server.SetTable(_uid, table.Id());
    if (!asPlayer || !table.Sit(_human))
        table.Watch(_human, asPlayer);
    // Composed after the seating, so the message describes the place the user really got.
    Send(table.JoinMessage(_uid));
}

void Connection::JoinTable(const Json& request)
{
    // Moving to another table leaves the old one without the return to the room, which would send the client to
    // its menu.
    if (Table* current = MyTable())
        current->Leave(_uid);
    Table* table = _server.Lobby().FindTable(Wire::Int(request, "game", 0));
    if (!table) {
        Send(Wire::Message(MessageId::JoinGame, TableClosed));
        return;
    }
    // A request that does not say otherwise asks for a seat; the chips are checked just for those,
    // so watching costs nothing.
    const bool wantsSeat = Wire::Bool(request, "autoJoin", true);
    if (wantsSeat && _human->Chips() < table->Settings().Stake) {
        Send(Wire::Message(MessageId::JoinGame, TableNotEnoughChips));
        return;
    }
    SeatAt(*table, wantsSeat);
}

void Connection::CreateTable(const Json& request)
{
    const Room* room = _server.Lobby().FindRoom(_roomId);
    const std::int64_t stake = Wire::Long(request, "gameCost", 0);
    // The first check that fails decides the code. A stake of 50 from a player with 20 chips, in a
    // room that starts at 100, is answered with CreateCostBelowMin and not with the missing chips.
    int code = 0;
    if (!room)
        code = CreateNotInRoom;
    else if (stake < room->MinCost)
        code = CreateCostBelowMin;
    else if (stake > room->MaxCost)
        code = CreateCostAboveMax;
    else if (_human->Chips() < stake)
        code = CreateChipsBelowCost;
    if (code != 0 || MyTable()) {
        Send(Wire::Message(MessageId::CreateTable, code != 0 ? code : CreateNotInRoom));
        return;
    }
    std::string name = Wire::Text(request, "name");
    if (name.empty())
        name = _human->Name() + "'s table";
    // A request for 1 seat gives 2, one above the limit gives Hand::MostSeats, and one without a
    // number gives 4.
    const int seats = std::clamp(Wire::Int(request, "maxPlayerCount", 4), 2, Hand::MostSeats);
    Table& table = _server.Lobby().CreateTable(*room, std::move(name), stake, seats, true, false);
    _server.SetTable(_uid, table.Id());
    // The creator takes seat 0, which the reply below repeats as "pos"; the two must stay the
    // same.
    table.Sit(_human, 0);
    const LevelProgress level = ProgressOf(_human->TotalExperience());
    Json reply = Wire::Message(MessageId::CreateTable);
    reply["owner"] = true;
    reply["tableId"] = table.Id();
    reply["currentGameId"] = table.HandId();
    reply["maxPlayerCount"] = seats;
    reply["minPlayerCountForJackpot"] = 2;
    reply["room"] = room->Id;
    reply["gameCost"] = stake;
    reply["maxJackpot"] = table.Settings().MaxSafe;
    reply["player"] = Json{{"uid", _uid},          {"name", _human->Name()},     {"chips", _human->Chips()}, {"pos", 0},
                           {"level", level.Level}, {"totalExp", level.TotalExp}, {"experience", level.Exp}};
    reply["chipsForTARVO"] = table.Safe();
    reply["requiredGameForJackpot"] = table.Settings().HandsBeforeSafe;
    Send(reply);
}

void Connection::Sit(const Json& request)
{
    Table* table = MyTable();
    // A failure is answered with the table's code; on success nothing is sent from here.
    const int code = table ? table->TakeSeat(_uid, Wire::Int(request, "pos", -1)) : SitNotAtTable;
    if (code != 0)
        Send(Wire::Message(MessageId::Sit, code));
}

void Connection::ReturnToRoom()
{
    if (Table* table = MyTable()) {
        // A race game left while it runs is lost to the opponent.
        std::optional<std::pair<std::int64_t, RaceOpponent>> opponent;
        // Looked up before Leave, because the test needs the user's own seat and a game that is
        // still running.
        if (table->IsRaceGame() && table->IsPlaying() && table->SeatOf(_uid))
            for (const auto& member : table->Seats())
                if (member && member->Uid() != _uid)
                    opponent = {member->Uid(), {member->Name(), member->TotalExperience()}};
        // Leaving comes before the result. OnRaceGameEnd then gets the opponent as winner, -1 as
        // the last tile and no sets, and charges the run as for a lost game.
        table->Leave(_uid);
        if (opponent)
            OnRaceGameEnd(opponent->first, -1, {}, opponent->second);
    }
    Json reply = Wire::Message(MessageId::ReturnToRoom);
    reply["room"] = _roomId;
    Send(reply);
}

// Reads the balance from the store. Payments and prizes call this too, so the client's figures
// follow each change.
void Connection::SendChips()
{
    const std::optional<Account> account = _server.Accounts().Find(_uid);
    Json reply = Wire::Message(MessageId::GetChips);
    reply["chips"] = account ? account->Chips : 0;
    reply["tickets"] = account ? account->Tickets : 0;
    Send(reply);
}

Json Connection::LegalState()
{
    const LegalUpdates& updated = _server.Options().Legal;
    const LegalUpdates& accepted = _server.LegalAccepted(_uid);
    // A document is pending when the options mark it updated and this user has not accepted it.
    // With both updated and the terms accepted, the reply says tosUpdated false and ppUpdated
    // true.
    const bool terms = updated.Terms && !accepted.Terms;
    const bool privacy = updated.Privacy && !accepted.Privacy;
    if (!terms && !privacy)
        return Json{{"type", "None"}};
    return Json{{"type", "Optional"}, {"tosUpdated", terms}, {"ppUpdated", privacy}};
}

void Connection::AcceptLegal(const Json& request)
{
    // A reference into the server's record for this uid, so acceptance is not tied to the
    // connection.
    LegalUpdates& accepted = _server.LegalAccepted(_uid);
    const bool terms = Wire::Bool(request, "updateTOS", false);
    const bool privacy = Wire::Bool(request, "updatePP", false);
    // Combined with the earlier answer, so accepting one document later does not take back the
    // other.
    accepted.Terms = accepted.Terms || terms;
    accepted.Privacy = accepted.Privacy || privacy;
    Json reply = Wire::Message(MessageId::Legal);
    // The reply repeats what this request accepted, not the total so far.
    reply["updateTOS"] = terms;
    reply["updatePP"] = privacy;
    Send(reply);
}

} // namespace Sandbox
