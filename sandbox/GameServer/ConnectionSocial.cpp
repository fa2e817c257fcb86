// The social side of a connection: friends, profiles, rankings, invitations, gifts and the timed risky mode.
#include "sandbox/GameServer/Connection.h"
#include "sandbox/GameServer/GameServer.h"
#include "sandbox/GameServer/Play/LevelJson.h"
#include "sandbox/GameServer/Play/Table.h"
#include "sandbox/State/AccountStore.h"
#include "sandbox/State/Weeks.h"

#include <algorithm>
#include <charconv>

namespace Sandbox {
namespace {

// Each handler here answers one client message: it reads fields out of the request, looks things
// up through the server, and sends a reply built with Wire::Message, where a refusal carries a
// nonzero result code. Lasting facts such as friends, chips and tallies live in the account store
// and change through its Update, while pending friend requests sit in a collection on the server
// shared by all connections. Some handlers also push messages to other people's connections or to
// everyone at a table. A friend request must be stored before it can be answered, and a gift is
// paid for before anyone is told of it.
constexpr int Failed = 1;
/// Refusals of a gift, as its message's result code.
constexpr int GiftNotAtTable = 1;
constexpr int GiftUnknown = 2;
constexpr int GiftUnknownReceiver = 3;
constexpr int GiftChipsShort = 4;
// Caps the chip rankings and each of the three weekly lists alike.
constexpr std::size_t LeaderboardSize = 25;
/// The risky mode's stakes: what a table costs and the balance it admits.
constexpr std::int64_t VuredStakes[] = {500, 5'000, 50'000};
constexpr int VuredPeriod = 1;

// Accepts the text only if all of it is one decimal number: "42" and "-42" parse, while an empty
// text, "42a", "+42", a leading space or a number too big for 64 bits give nullopt.
std::optional<std::int64_t> ParseUid(const std::string& text)
{
    std::int64_t uid = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), uid);
    // from_chars stops quietly at the first character it can't use, so without the end check "42a"
    // would pass as 42.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return uid;
}

/// A table bot as its profile shows it: its name, chips and experience at the table, and a history of games and of
/// the day it joined that its uid always gives alike, so that it reads like a player's and not like an empty record.
Account BotAccount(const Member& bot, std::int64_t now)
{
    constexpr std::int64_t MillisecondsPerDay = 24LL * 60 * 60 * 1000;
    // The uid is negated so that a bot with a negative uid gets a positive seed. With a negative
    // seed the remainders below would be negative too and could pull the figures under their
    // bases.
    const std::int64_t seed = -bot.Uid();
    Account account{.Uid = bot.Uid(), .Name = bot.Name()};
    account.Chips = bot.Chips();
    account.TotalExperience = bot.TotalExperience();
    // For uid -5 the seed is 5: 40 + 185 % 400 gives 225 games, 22 + 35 % 14 gives a 29 percent
    // win rate and so 65 wins, and the account's age is 20 + 265 % 700, or 285 days. The rate
    // stays within 22 to 35 percent, so wins can't exceed games.
    account.GameCount = 40 + seed * 37 % 400;
    account.WinCount = account.GameCount * (22 + seed * 7 % 14) / 100;
    account.CreatedAt = now - (20 + seed * 53 % 700) * MillisecondsPerDay;
    return account;
}

// Changes one side of a friendship only, so callers run it twice with the uids swapped to keep
// both lists in step.
void Befriend(IAccountStore& accounts, std::int64_t one, std::int64_t other, bool together)
{
    accounts.Update(one, [&](Account& account) {
        // Erasing first, even when adding, keeps a uid from standing in the list twice; a re-added
        // friend moves to the end.
        std::erase(account.Friends, other);
        if (together)
            account.Friends.push_back(other);
    });
}

// Ids count from 1, and VuredPlayNow turns them back into an index by taking 1 off. Each table's
// upper entry limit is the next one's minimum: the first has bet 500, entry 5,000 to 50,000. The
// last has no next stake and reports 0.
Json VuredTables()
{
    Json tables = Json::array();
    for (std::size_t index = 0; index < std::size(VuredStakes); ++index)
        tables.push_back(Json{{"id", static_cast<int>(index) + 1},
                              {"bet", VuredStakes[index]},
                              {"minEntry", VuredStakes[index] * 10},
                              {"maxEntry", index + 1 < std::size(VuredStakes) ? VuredStakes[index + 1] * 10 : 0}});
    return tables;
}

} // namespace

// Splits the caller's friends into two objects keyed by uid as text. A missing account of the
// caller's own gives two empty objects, and a friend whose account can't be found is left out.
Json Connection::Roster()
{
    const std::vector<std::int64_t> present = _server.OnlineUsers();
    Json online = Json::object();
    Json offline = Json::object();
    const std::optional<Account> account = _server.Accounts().Find(_uid);
    const std::int64_t now = _server.Clock().UtcNow().ToUnixMilliseconds();
    for (const std::int64_t friendUid : account ? account->Friends : std::vector<std::int64_t>()) {
        const std::optional<Account> other = _server.Accounts().Find(friendUid);
        if (!other)
            continue;
        const bool isOnline = std::ranges::find(present, friendUid) != present.end();
        // 0 is offline, 3 is online and at a table, 1 is online without one. The table is looked
        // up only for friends who are online.
        const int status = !isOnline ? 0 : _server.TableOf(friendUid) ? 3 : 1;
        (isOnline ? online : offline)[std::to_string(friendUid)] =
            // The time since the friend was last seen, in milliseconds: an age, not a point in time.
            Json{{"uid", friendUid},    {"lastSeenTime", std::max<std::int64_t>(0, now - other->LastSeenAt)},
                 {"lastSeen", ""},      {"chips", std::to_string(other->Chips)},
                 {"fType", 1},          {"level", ProgressOf(other->TotalExperience).Level},
                 {"name", other->Name}, {"status", status}};
    }
    return Json{{"online", online}, {"offline", offline}};
}

void Connection::SendFriends()
{
    Json reply = Wire::Message(MessageId::FriendsList);
    reply["roster"] = Roster();
    Send(reply);
}

// Stores the wish and tells both sides; no friend list changes until the other one answers. An
// unknown uid or the caller's own is refused, and a missing uid reads as 0.
void Connection::AddFriend(const Json& request)
{
    const std::int64_t target = Wire::Long(request, "uid", 0);
    const std::optional<Account> other = _server.Accounts().Find(target);
    if (!other || target == _uid) {
        Send(Wire::Message(MessageId::AddFriend, Failed));
        return;
    }
    // The pair is ordered, asker first. If 7 asks 9, {7, 9} is stored, and AnswerFriend on 9's
    // connection must look for exactly that pair.
    _server.FriendRequests().insert({_uid, target});
    Json message = Wire::Message(MessageId::AddFriend);
    message["fuid"] = target;
    message["uid"] = _uid;
    message["chips"] = _human->Chips();
    message["name"] = _human->Name();
    Send(message);
    // A target who is offline gets no message now, but the stored request remains to be answered.
    if (const std::shared_ptr<Connection> connection = _server.ConnectionOf(target))
        connection->Send(message);
}

void Connection::AnswerFriend(const Json& request)
{
    const std::int64_t asker = Wire::Long(request, "uid", 0);
    const bool deny = Wire::Int(request, "deny", 0) == 1;
    // Erasing both checks for the request and uses it up, whether the answer is yes or no. A
    // second answer, or one to a request never made, finds nothing and is refused, so nobody can
    // force a friendship by answering unasked.
    if (_server.FriendRequests().erase({asker, _uid}) == 0) {
        Send(Wire::Message(MessageId::ApproveFriend, Failed));
        return;
    }
    if (!deny) {
        // Both lists are written before the messages go out, so a client that fetches its friends
        // on receiving the approval already finds the new one.
        Befriend(_server.Accounts(), asker, _uid, true);
        Befriend(_server.Accounts(), _uid, asker, true);
    }
    Json message = Wire::Message(MessageId::ApproveFriend);
    message["uid"] = _uid;
    message["chips"] = _human->Chips();
    message["name"] = _human->Name();
    message["deny"] = deny;
    Send(message);
    if (const std::shared_ptr<Connection> connection = _server.ConnectionOf(asker))
        connection->Send(message);
}

// Needs no check that the two were friends, since erasing an absent uid changes nothing. The reply
// goes to the caller alone; the other side isn't messaged from here.
void Connection::RemoveFriend(const Json& request)
{
    const std::int64_t other = Wire::Long(request, "uid", 0);
    Befriend(_server.Accounts(), _uid, other, false);
    Befriend(_server.Accounts(), other, _uid, false);
    Json reply = Wire::Message(MessageId::RemoveFriend);
    reply["uid"] = other;
    Send(reply);
}

// Looks in the account store first and then among the bots seated at tables, which is why a bot's
// profile can be fetched while it is at a table. A uid that doesn't parse skips both searches and
// is refused with uid 0.
void Connection::SendProfile(const Json& request)
{
    const std::optional<std::int64_t> uid = ParseUid(Wire::Text(request, "uid"));
    std::optional<Account> account = uid ? _server.Accounts().Find(*uid) : std::nullopt;
    if (!account && uid)
        for (Table* table : _server.Lobby().AllTables())
            if (const std::shared_ptr<Member> member = table->Find(*uid); member && member->IsBot()) {
                account = BotAccount(*member, _server.Clock().UtcNow().ToUnixMilliseconds());
                break;
            }
    if (!account) {
        Json refused = Wire::Message(MessageId::FetchUserProfile, Failed);
        refused["uid"] = uid.value_or(0);
        Send(refused);
        return;
    }
    const LevelProgress level = ProgressOf(account->TotalExperience);
    Json reply = Wire::Message(MessageId::FetchUserProfile);
    reply["uid"] = account->Uid;
    reply["name"] = account->Name;
    reply["level"] = level.Level;
    reply["chips"] = account->Chips;
    reply["gameCount"] = account->GameCount;
    reply["winCount"] = account->WinCount;
    reply["createDate"] = account->CreatedAt;
    reply["experience"] = LevelJson(level);
    Json waiting = Json::array();
    Json completed = Json::array();
    // Each configured goal lands in exactly one list: completed with its stored date if the
    // account has an entry for it, otherwise waiting with the count so far and the limit to reach.
    for (const AchievementGoal& goal : _server.Options().Achievements) {
        if (const auto done = account->Achievements.find(goal.Id); done != account->Achievements.end())
            completed.push_back(Json{{"achievementType", goal.Id}, {"date", done->second}});
        else
            waiting.push_back(Json{{"achievementType", goal.Id},
                                   {"userCount", CountOf(*account, goal.Counts)},
                                   {"limit", goal.Limit},
                                   {"reward", goal.Reward}});
    }
    reply["waitingAchievements"] = waiting;
    reply["achievements"] = completed;
    Send(reply);
}

void Connection::SendLeaderboard(int command)
{
    std::vector<Account> accounts = _server.Accounts().All();
    if (command == MessageId::LeaderboardDaily) {
        // The day's list: those who are about now.
        const std::vector<std::int64_t> present = _server.OnlineUsers();
        std::erase_if(accounts,
                      [&](const Account& account) { return std::ranges::find(present, account.Uid) == present.end(); });
    }
    // Richest first, and only after the daily filter, so ranks count from 1 among those who
    // remain. Accounts with equal chips come in no set order.
    std::ranges::sort(accounts, std::greater<>(), &Account::Chips);
    Json players = Json::array();
    for (std::size_t index = 0; index < accounts.size() && index < LeaderboardSize; ++index)
        players.push_back(Json{{"uid", accounts[index].Uid},
                               {"chips", accounts[index].Chips},
                               {"level", ProgressOf(accounts[index].TotalExperience).Level},
                               {"name", accounts[index].Name},
                               {"rank", static_cast<int>(index) + 1}});
    Json reply = Wire::Message(command);
    reply["players"] = players;
    Send(reply);
}

// Every account is paired with its tally for the chosen week once, and the three lists are then
// drawn from that one vector by sorting it anew for each score.
void Connection::SendWeekly(int command)
{
    // This week's lists while it runs, or the last week's as they stood when it ended; only those who scored appear.
    const std::int64_t thisWeek = WeekOf(_server.Clock().UtcNow().ToUnixMilliseconds());
    const std::int64_t week = command == MessageId::WeeklyLeaderboard ? thisWeek : thisWeek - 1;
    std::vector<std::pair<Account, WeekTally>> players;
    for (Account& account : _server.Accounts().All()) {
        // The tally must be taken before the account is moved into the pair, as the move leaves
        // the account's contents unspecified.
        const WeekTally tally = TallyOf(account, week);
        players.emplace_back(std::move(account), tally);
    }
    const auto list = [&](std::int64_t WeekTally::* score) {
        // Equal scores rank the earlier account first.
        std::ranges::sort(players, [score](const auto& left, const auto& right) {
            // Negating the score puts high scores first while the uid still sorts upwards. Uids 9,
            // 3 and 4 with scores 5, 5 and 8 come out as 4, 3, 9.
            return std::pair(-(left.second.*score), left.first.Uid) <
                   std::pair(-(right.second.*score), right.first.Uid);
        });
        Json entries = Json::array();
        for (const auto& [account, tally] : players) {
            // Stopping at the first score of zero is enough, because the sort has put every later
            // one at or below it.
            if (tally.*score <= 0 || entries.size() >= LeaderboardSize)
                break;
            entries.push_back(Json{{"uid", account.Uid},
                                   {"name", account.Name},
                                   {"score", tally.*score},
                                   {"rank", static_cast<int>(entries.size()) + 1}});
        }
        return entries;
    };
    Json reply = Wire::Message(command);
    // Either set of lists stands until this week ends: then this week's become the last week's.
    reply["until"] = WeekEndOf(thisWeek);
    reply["leaderboards"] = Json{{"ARN", list(&WeekTally::RacesWon)},
                                 {"CHIP", list(&WeekTally::ChipsWon)},
                                 {"SAFE", list(&WeekTally::SafesWon)}};
    Send(reply);
}

// Lists the online users in one room, other than the caller, a page at a time. Without a room in
// the request it takes the caller's own.
void Connection::SendUsersInRoom(int command, const Json& request)
{
    const int roomId = Wire::Int(request, "room", _roomId);
    // A negative start becomes 0, and the page size is held between 0 and 100 whatever the client
    // asks for.
    const int start = std::max(0, Wire::Int(request, "start", 0));
    const int count = std::clamp(Wire::Int(request, "count", 20), 0, 100);
    std::vector<Account> present;
    for (const std::int64_t uid : _server.OnlineUsers())
        if (uid != _uid)
            if (std::optional<Account> account = _server.Accounts().Find(uid))
                if (const std::shared_ptr<Connection> connection = _server.ConnectionOf(uid);
                    connection && connection->_roomId == roomId)
                    present.push_back(*account);
    Json users = Json::array();
    // With start 20 and count 20, indexes 20 to 39 are sent, ranked 21 to 40. The rank is thus the
    // place in the whole filtered list, not on the page, and nothing here sorts that list by
    // chips.
    for (int index = start; index < static_cast<int>(present.size()) && index < start + count; ++index) {
        const Account& account = present[static_cast<std::size_t>(index)];
        Json entry{{"uid", account.Uid},
                   {"chips", account.Chips},
                   {"level", ProgressOf(account.TotalExperience).Level},
                   {"name", account.Name}};
        if (command == MessageId::UsersInRoom)
            entry["rank"] = index + 1;
        else
            entry["isVip"] = false;
        users.push_back(entry);
    }
    Json reply = Wire::Message(command);
    reply["userList"] = users;
    if (command == MessageId::RoomInvitableUserListUpdate) {
        // The count covers this page, while the total covers everyone who matched before paging,
        // so a client can tell whether more remain.
        reply["count"] = static_cast<int>(users.size());
        reply["totalCount"] = static_cast<int>(present.size());
    }
    Send(reply);
}

// Sends the invitee a picture of the table with the players now in its seats, skipping empty ones.
// If the caller has no table or the invitee isn't connected, nothing is sent to either.
void Connection::InviteToTable(const Json& request)
{
    Table* table = MyTable();
    const std::shared_ptr<Connection> invitee = _server.ConnectionOf(Wire::Long(request, "userToInvite", 0));
    if (!table || !invitee)
        return;
    Json players = Json::array();
    for (const auto& member : table->Seats())
        if (member)
            players.push_back(Json{{"uid", member->Uid()},
                                   {"chips", member->Chips()},
                                   {"level", ProgressOf(member->TotalExperience()).Level},
                                   {"name", member->Name()}});
    Json invitation = Wire::Message(MessageId::InvitedToTable);
    invitation["inviter"] = _uid;
    invitation["gameCost"] = table->Settings().Stake;
    invitation["gameSafe"] = table->Safe();
    invitation["isPlus"] = false;
    invitation["maxPlayerCount"] = table->Settings().Seats;
    invitation["players"] = players;
    invitee->Send(invitation);
}

// Finds the friend's table and passes a request made up here to JoinTable, so joining a friend
// follows the same path as that request would. A friend who is at no table gives code 8.
void Connection::JoinFriend(std::int64_t friendUid)
{
    Table* table = _server.TableOf(friendUid);
    if (!table) {
        Send(Wire::Message(MessageId::JoinGame, 8));
        return;
    }
    Json request{{"game", table->Id()}, {"autoJoin", true}};
    JoinTable(request);
}

void Connection::SendGift(const Json& request)
{
    // Every receiver must be at the buyer's table, and the buyer must pay for all of them, or nobody gets the gift.
    Table* table = MyTable();
    const int giftId = Wire::Int(request, "giftId", 0);
    const auto price = _server.Options().Gifts.find(giftId);
    const std::vector<std::int64_t> receivers = Wire::Longs(request, "uid");
    int code = 0;
    if (!table)
        code = GiftNotAtTable;
    else if (price == _server.Options().Gifts.end())
        code = GiftUnknown;
    else if (receivers.empty() || std::ranges::any_of(receivers, [&](std::int64_t uid) { return !table->Find(uid); }))
        code = GiftUnknownReceiver;
    else if (!_server.Accounts().Update(_uid, [&](Account& account) {
                 // A uid listed twice is paid for twice and announced twice. Three receivers at a
                 // price of 100 cost 300; a balance of 250 is refused with nothing taken. Checking
                 // and deducting in one Update means both work on the same balance.
                 const std::int64_t cost = price->second * static_cast<std::int64_t>(receivers.size());
                 if (account.Chips < cost)
                     code = GiftChipsShort;
                 else
                     account.Chips -= cost;
             }))
        code = GiftChipsShort;
    // Also catches the case where Update itself succeeds but its callback found too few chips and
    // set the code, which the chain above doesn't treat as a failed branch.
    if (code != 0) {
        Json refused = Wire::Message(MessageId::Gift, code);
        refused["senderUid"] = _uid;
        refused["giftId"] = giftId;
        Send(refused);
        return;
    }
    // One message per receiver, each with the price of one gift, which every client takes off the buyer's seat.
    for (const std::int64_t receiver : receivers) {
        Json gift = Wire::Message(MessageId::Gift);
        gift["senderUid"] = _uid;
        gift["receiverUid"] = receiver;
        gift["giftId"] = giftId;
        gift["giftPrice"] = price->second;
        // Seats may be empty and are tested before sending. The buyer, being at this table, gets
        // the same messages as the others and no separate reply.
        for (const auto& member : table->Seats())
            if (member)
                member->Send(gift);
        for (const auto& member : table->Spectators())
            member->Send(gift);
    }
}

void Connection::EnterVured()
{
    if (!_server.Options().VuredOpen) {
        Send(Wire::Message(MessageId::VuredEnter, Failed));
        return;
    }
    Json reply = Wire::Message(MessageId::VuredEnter);
    reply["commission"] = 10;
    reply["tableDataList"] = VuredTables();
    reply["id"] = VuredPeriod;
    Send(reply);
}

// Opens a new table for every accepted request instead of looking for one with a free seat, adds
// bots and seats the caller.
void Connection::VuredPlayNow(const Json& request)
{
    const std::int64_t chosen = Wire::Long(request, "table_id", 0);
    // The range check guards the index below. A missing or too small id gives Failed, even when
    // the mode is closed; a closed mode with a larger id, or an id past the last table, gives 3.
    if (!_server.Options().VuredOpen || chosen < 1 || chosen > static_cast<std::int64_t>(std::size(VuredStakes))) {
        Send(Wire::Message(MessageId::VuredPlayNow, chosen < 1 ? Failed : 3));
        return;
    }
    const std::int64_t stake = VuredStakes[chosen - 1];
    // Matches the minEntry sent by VuredTables: table 2 has stake 5,000 and so needs 50,000 chips,
    // and exactly 50,000 is enough.
    if (_human->Chips() < stake * 10) {
        Send(Wire::Message(MessageId::VuredPlayNow, 4));
        return;
    }
    // The acceptance is sent before the seating, so it goes out ahead of whatever SeatAt sends.
    Send(Wire::Message(MessageId::VuredPlayNow));
    // Taking the front relies on the lobby having at least one room; on an empty list it would be
    // undefined behaviour.
    const Room& room = _server.Lobby().Rooms().front();
    Table& table = _server.Lobby().CreateTable(room, "Vured " + std::to_string(chosen), stake, 4, false, true);
    table.FillWithBots(1);
    SeatAt(table, true);
}

// Only acknowledges the message; no seat, table or balance changes here.
void Connection::LeaveVured()
{
    Send(Wire::Message(MessageId::VuredLeave));
}

} // namespace Sandbox
