/*
 * Moves players, bots and spectators on and off one table and tells the others about it in JSON
 * messages. Sit, TakeSeat and RemoveSeat change _seats first, then send, and then may plan a deal
 * through ScheduleDeal; the deal itself runs later, from Tick. They plan one while _dealAt is
 * empty, so a newcomer does not restart a countdown. _ownerSeat names a seat and not a person, so
 * it has to be looked at again when seats change hands. The snapshots for joining, for signing in
 * again and for the room's list read this same state and change nothing.
 */
#include "Table.h"

#include "Bot.h"
#include "LevelJson.h"
#include "Runtime/IClock.h"

#include <algorithm>

namespace Sandbox {
namespace {

/// Seat codes of a refused sit.
constexpr int SitGameAlreadyStarted = 4;
constexpr int SitNotEnoughChips = 5;
/// Table ids and hand ids are kept apart, so that a log line says which is which.
constexpr int HandIdsPerTable = 100'000;

} // namespace

// The pace, the clock and the random source are held by reference and must outlive the table.
// _handId reads the stored _settings, not the moved parameter, which works because _settings is
// declared before it in the class. Table 7 starts at 700,000, and its first deal counts up before
// it sends, so that hand is 700,001.
Table::Table(TableSettings settings, const Pace& pace, const Runtime::IClock& clock, std::mt19937_64& random,
             BotMaker makeBot) :
    _settings(std::move(settings)), _pace(pace), _clock(clock), _random(random), _makeBot(std::move(makeBot)),
    _handId(_settings.Id * HandIdsPerTable)
{
    // A seat count out of range is pulled in: 1 becomes 2, and a large one becomes
    // Hand::MostSeats, the length of _seats.
    _settings.Seats = std::clamp(_settings.Seats, 2, Hand::MostSeats);
}

int Table::SeatedCount() const
{
    return static_cast<int>(std::ranges::count_if(_seats, [](const auto& member) { return member != nullptr; }));
}

// Spectators count as people too, so CanDeal lets bots play on while somebody just watches.
int Table::HumanCount() const
{
    const auto human = [](const auto& member) { return member != nullptr && !member->IsBot(); };
    return static_cast<int>(std::ranges::count_if(_seats, human) + std::ranges::count_if(_spectators, human));
}

std::optional<int> Table::SeatOf(std::int64_t uid) const
{
    for (int seat = 0; seat < Hand::MostSeats; ++seat)
        if (_seats[static_cast<std::size_t>(seat)] && _seats[static_cast<std::size_t>(seat)]->Uid() == uid)
            return seat;
    return std::nullopt;
}

// Null means that the user is neither seated nor watching; SendTo then sends nothing.
std::shared_ptr<Member> Table::Find(std::int64_t uid) const
{
    if (const std::optional<int> seat = SeatOf(uid))
        return _seats[static_cast<std::size_t>(*seat)];
    const auto watching = std::ranges::find_if(_spectators, [&](const auto& member) { return member->Uid() == uid; });
    return watching == _spectators.end() ? nullptr : *watching;
}

// Zero stands for an empty owner seat, as when RemoveSeat has cleared it and found no other person
// to take over.
std::int64_t Table::OwnerUid() const
{
    const std::shared_ptr<Member>& owner = _seats[static_cast<std::size_t>(_ownerSeat)];
    return owner ? owner->Uid() : 0;
}

// _seats has Hand::MostSeats places whatever the table's size, so an empty place need not be a
// seat. Code that puts somebody down has to ask here first.
bool Table::IsSeat(int index) const
{
    // Two players sit opposite each other, as at a real table; three take the first three seats.
    if (index < 0 || index >= Hand::MostSeats)
        return false;
    return _settings.Seats == 2 ? index % 2 == 0 : index < _settings.Seats;
}

// Tries three things in turn: the wanted seat, the lowest free one, and between hands a bot's seat
// for a person. The caller learns the place from the result, as the join message skips the member
// himself.
std::optional<int> Table::Sit(const std::shared_ptr<Member>& member, int seat)
{
    const auto free = [&](int index) { return IsSeat(index) && _seats[static_cast<std::size_t>(index)] == nullptr; };
    // The default of -1 fails IsSeat, so "no wish" and "wish already taken" both end in the same
    // search.
    if (!free(seat)) {
        seat = -1;
        for (int index = 0; index < Hand::MostSeats && seat < 0; ++index)
            if (free(index))
                seat = index;
    }
    // Getting here with no seat means that each place passing IsSeat is occupied, so the bot check
    // below can follow the pointer without a null test. A bot does not push out another bot.
    if (seat < 0 && !IsPlaying() && !member->IsBot()) {
        for (int index = 0; index < Hand::MostSeats && seat < 0; ++index)
            if (IsSeat(index) && _seats[static_cast<std::size_t>(index)]->IsBot()) {
                RemoveSeat(index, -1, false);
                seat = index;
            }
    }
    if (seat < 0)
        return std::nullopt;
    std::erase(_spectators, member);
    _seats[static_cast<std::size_t>(seat)] = member;
    // The table belongs to its first player, and to the first user who sits among bots.
    const std::shared_ptr<Member>& owner = _seats[static_cast<std::size_t>(_ownerSeat)];
    // The member is already in his place here. With a bot owning the table from seat 0, a person
    // who sits at 2 makes 2 the owner's seat; a second person at seat 1 then changes nothing.
    if (SeatedCount() == 1 || !owner || (owner->IsBot() && !member->IsBot()))
        _ownerSeat = seat;
    Json joined = Wire::Message(MessageId::PlayerJoinTable);
    joined["player"] = SeatJson(seat);
    SendOthers(member->Uid(), joined);
    // A private table waits for StartByOwner or FillWithBots instead. _hand stays set after a hand
    // has ended, which is how a table that has played is told from a new one.
    if (!_settings.Private && !IsPlaying() && !_dealAt && CanDeal())
        ScheduleDeal(_hand ? _pace.NextHand : _pace.FirstHand);
    return seat;
}

void Table::Watch(const std::shared_ptr<Member>& member, bool wantsSeat)
{
    // A user who already sits or watches here is left as he is, so nobody is listed twice.
    if (Find(member->Uid()))
        return;
    _spectators.push_back(member);
    // Kept in order of arrival; AfterHand hands out the bots' seats in that order.
    if (wantsSeat)
        _waitingForSeat.push_back(member->Uid());
    Json joined = Wire::Message(MessageId::SpectatorJoinedGame);
    joined["player"] = PersonJson(*member, -1);
    SendAll(joined);
}

// Refusals come before the first change, so a spectator without the stake does not cost a bot its
// seat. A user who is not watching gets the same code as one whose seat is taken.
int Table::TakeSeat(std::int64_t uid, int seat)
{
    const auto watching = std::ranges::find_if(_spectators, [&](const auto& member) { return member->Uid() == uid; });
    if (watching == _spectators.end() || !IsSeat(seat))
        return SitGameAlreadyStarted;
    // A copy, because erasing from _spectators below ends the life of the iterator.
    const std::shared_ptr<Member> member = *watching;
    if (member->Chips() < _settings.Stake)
        return SitNotEnoughChips;
    // A reference to the place itself: once RemoveSeat has cleared a bot out, the second check of
    // the holder sees null and lets the spectator in.
    std::shared_ptr<Member>& holder = _seats[static_cast<std::size_t>(seat)];
    if (holder && holder->IsBot() && !IsPlaying())
        RemoveSeat(seat, -1, false);
    if (holder)
        return SitGameAlreadyStarted;
    std::erase(_spectators, member);
    std::erase(_waitingForSeat, uid);
    _seats[static_cast<std::size_t>(seat)] = member;
    // The sitter hears Sit and the others hear PlayerJoinTable. Ownership is not moved here: he
    // owns the table if _ownerSeat already points at his place.
    Json sat = Wire::Message(MessageId::Sit);
    sat["pos"] = seat;
    sat["owner"] = _ownerSeat == seat;
    SendTo(uid, sat);
    Json joined = Wire::Message(MessageId::PlayerJoinTable);
    joined["player"] = SeatJson(seat);
    SendOthers(uid, joined);
    // If RemoveSeat has just planned a deal on clearing out the bot, that one stands.
    if (!_settings.Private && !IsPlaying() && !_dealAt && CanDeal())
        ScheduleDeal(_pace.FirstHand);
    return 0;
}

void Table::Leave(std::int64_t uid)
{
    if (const std::optional<int> seat = SeatOf(uid)) {
        RemoveSeat(*seat, -1, false);
    } else {
        const auto watching =
            std::ranges::find_if(_spectators, [&](const auto& member) { return member->Uid() == uid; });
        if (watching == _spectators.end())
            return;
        _spectators.erase(watching);
        std::erase(_waitingForSeat, uid);
        Json left = Wire::Message(MessageId::PlayerLeftTable);
        left["pos"] = -1;
        left["uid"] = uid;
        left["ownerUid"] = OwnerUid();
        left["gamePot"] = 0;
        SendAll(left);
    }
    // Raised after the user is off the table, for seated users and spectators alike. An unknown
    // user id returns earlier and raises nothing.
    OnLeft.Raise(uid);
}

// Empties a seat and settles what hangs on it: the hand, the owner, the messages and the next
// deal. With `announceStand` the member hears Stand with the `cause`; otherwise the cause is not
// sent. OnLeft is left to the callers.
void Table::RemoveSeat(int seat, int cause, bool announceStand)
{
    // A copy keeps the member at hand after his place is cleared; the messages below still need
    // him.
    const std::shared_ptr<Member> member = _seats[static_cast<std::size_t>(seat)];
    _seats[static_cast<std::size_t>(seat)] = nullptr;
    std::int64_t gamePot = 0;
    std::shared_ptr<Member> standIn;
    if (IsPlaying()) {
        // The leaver is already out of the count, so 1 means a single player remains. With two
        // stakes of 100 he gets the whole 200: no commission is taken on this path.
        if (SeatedCount() == 1) {
            // The one left standing takes the pot.
            for (const auto& other : _seats)
                if (other)
                    other->AddChips(_pot);
            gamePot = _pot;
            _pot = 0;
            // Without a hand IsPlaying turns false, which opens the way to planning a deal at the
            // end of this method.
            _hand.reset();
            _botMoveAt.reset();
        } else {
            // The others play on: a bot takes over the rack, and the leaver's stake stays in the pot.
            standIn = _makeBot(BotChips());
        }
    }
    // The lowest seat with a person takes over, before the messages are built, since they carry
    // the owner's user id. With bots alone the index stays where it was.
    if (_ownerSeat == seat) {
        for (int index = 0; index < Hand::MostSeats; ++index)
            if (_seats[static_cast<std::size_t>(index)] && !_seats[static_cast<std::size_t>(index)]->IsBot()) {
                _ownerSeat = index;
                break;
            }
    }
    Json message = Wire::Message(announceStand ? MessageId::Stand : MessageId::PlayerLeftTable);
    if (announceStand) {
        message["from"] = seat;
        message["cause"] = cause;
        message["ownerUid"] = OwnerUid();
        message["gamePot"] = gamePot;
        Json level = LevelJson(ProgressOf(member->TotalExperience()));
        message["experience"] = level;
    } else {
        message["pos"] = seat;
        message["uid"] = member->Uid();
        message["ownerUid"] = OwnerUid();
        message["gamePot"] = gamePot;
    }
    // The member is no longer in _seats and not yet a spectator, so SendAll misses him and his own
    // Stand goes out separately.
    SendAll(message);
    if (announceStand)
        member->Send(message);
    // The bot sits down after the leave message, so that clients see the seat emptied before it is
    // filled again.
    if (standIn) {
        _seats[static_cast<std::size_t>(seat)] = standIn;
        Json joined = Wire::Message(MessageId::PlayerJoinTable);
        joined["player"] = SeatJson(seat);
        SendAll(joined);
        // The seat's turn begins anew. A person's turn has no _botMoveAt, and without one the bot
        // would sit idle until the turn timed out.
        if (_hand->Turn() == seat)
            StartTurn(seat, _pace.Turn);
    }
    if (!IsPlaying() && !_dealAt && CanDeal() && (!_settings.Private || _startedByOwner))
        ScheduleDeal(_pace.NextHand);
}

// With four seats, one person at seat 0 and `keepFree` of 1, three seats are free: bots take 3 and
// 2, and seat 1 stays open.
void Table::FillWithBots(int keepFree)
{
    int free = _settings.Seats - SeatedCount();
    // From the last seat down, so that a user who comes next gets the first.
    for (int seat = Hand::MostSeats - 1; seat >= 0 && free > keepFree; --seat)
        if (IsSeat(seat) && !_seats[static_cast<std::size_t>(seat)]) {
            Sit(_makeBot(BotChips()), seat);
            --free;
        }
    // This counts as the owner's start, so a private table may deal from now on. Sit did not plan
    // a deal for it, hence the check that follows.
    _startedByOwner = true;
    if (!IsPlaying() && !_dealAt && CanDeal())
        ScheduleDeal(_pace.FirstHand);
}

void Table::StartByOwner(std::int64_t uid)
{
    if (uid != OwnerUid() || IsPlaying() || SeatedCount() < 2)
        return;
    _startedByOwner = true;
    Json countdown = Wire::Message(MessageId::GameStartedByOwner);
    countdown["countdown"] = static_cast<int>(_pace.OwnerCountdown.TotalSeconds());
    SendAll(countdown);
    // Replaces a deal that is already planned. It is not announced again, as the countdown has
    // just been sent.
    ScheduleDeal(_pace.OwnerCountdown, false);
}

Json Table::PersonJson(const Member& member, int position) const
{
    const LevelProgress level = ProgressOf(member.TotalExperience());
    Json person{{"uid", member.Uid()},  {"name", member.Name()},      {"chips", member.Chips()}, {"pos", position},
                {"level", level.Level}, {"totalExp", level.TotalExp}, {"experience", level.Exp}};
    // Spectators have position -1 and no rack, so the field is left out for them. It also remains
    // between hands, as long as the last hand is kept.
    if (position >= 0 && _hand)
        person["double"] = _hand->IsGoingDouble(position);
    return person;
}

Json Table::SeatJson(int seat) const
{
    return PersonJson(*_seats[static_cast<std::size_t>(seat)], seat);
}

// A snapshot for one user; his position is -1 when he has no seat.
Json Table::JoinMessage(std::int64_t uid) const
{
    Json message = Wire::Message(MessageId::JoinGame);
    message["room"] = _settings.RoomId;
    message["tableId"] = _settings.Id;
    message["currentGameId"] = _handId;
    message["gameCost"] = _settings.Stake;
    message["maxPlayerCount"] = _settings.Seats;
    message["pos"] = SeatOf(uid).value_or(-1);
    message["ownerPos"] = _ownerSeat;
    if (_settings.Vured)
        message["gameType"] = "R";
    else if (_raceGameEnd)
        message["gameType"] = "T";
    Json players = Json::array();
    Json lastTiles = Json::array();
    for (int seat = 0; seat < Hand::MostSeats; ++seat) {
        if (!_seats[static_cast<std::size_t>(seat)])
            continue;
        players.push_back(SeatJson(seat));
        // One entry goes in for each entry of `players`, null where there is no discard, so that
        // both lists can be read side by side.
        if (IsPlaying() && !_hand->Stack(seat).empty())
            lastTiles.push_back(_hand->Stack(seat).back());
        else
            lastTiles.push_back(nullptr);
    }
    message["players"] = players;
    Json spectators = Json::array();
    for (const auto& member : _spectators)
        spectators.push_back(PersonJson(*member, -1));
    message["spectators"] = spectators;
    message["gameActive"] = IsPlaying();
    if (IsPlaying()) {
        message["pileCount"] = _hand->PileCount();
        message["gosterge"] = _hand->Indicator();
        message["currentPlayerPos"] = _hand->Turn();
        message["lastTiles"] = lastTiles;
    }
    message["chipsForTARVO"] = _safe;
    message["maxJackpot"] = _settings.MaxSafe;
    message["requiredGameForJackpot"] = _settings.HandsBeforeSafe;
    message["minPlayerCountForJackpot"] = 2;
    return message;
}

void Table::AddRestoreFields(std::int64_t uid, Json& message) const
{
    const int seat = SeatOf(uid).value_or(-1);
    message["gameId"] = _handId;
    if (_settings.Vured)
        message["gameType"] = "R";
    else if (_raceGameEnd)
        message["gameType"] = "T";
    // The active tiles depend on the user's own rack, so a spectator gets neither field.
    if (_vuredMultipliers && _hand && seat >= 0) {
        message["multiplier"] = _vuredMultipliers->Table();
        message["active_zadevi_tiles"] = _vuredMultipliers->Active(_hand->Rack(seat));
    }
    message["tableId"] = _settings.Id;
    message["roomId"] = _settings.RoomId;
    message["maxPlayerCount"] = _settings.Seats;
    message["minPlayerCountForJackpot"] = 2;
    message["pos"] = seat;
    message["ownerPos"] = _ownerSeat;
    message["gameCost"] = _settings.Stake;
    message["chipsForTARVO"] = _safe;
    message["maxJackpot"] = _settings.MaxSafe;
    message["requiredGameForJackpot"] = _settings.HandsBeforeSafe;
    // Counts the hand in play as well, in step with what Deal sends in GameStart.
    message["gameCountForJackpot"] = _handsTowardsSafe + (IsPlaying() ? 1 : 0);
    message["gameActive"] = IsPlaying();
    if (IsPlaying()) {
        // Cut to whole seconds and held at zero: 12.7 seconds left are sent as 12, and a turn that
        // is overdue but not yet handled by Tick as 0.
        const double left = (_turnEndsAt - Now()).TotalSeconds();
        message["turnPos"] = _hand->Turn();
        message["timeLeft"] = std::max(0, static_cast<int>(left));
        message["pileCount"] = _hand->PileCount();
        message["gosterge"] = _hand->Indicator();
        // The rack goes to its holder alone; the discard piles below are open to whoever asks.
        if (seat >= 0) {
            message["hand"] = _hand->Rack(seat);
            message["double"] = _hand->IsGoingDouble(seat);
        }
        Json piles = Json::array();
        for (int index = 0; index < Hand::MostSeats; ++index)
            piles.push_back(_hand->Stack(index));
        message["piles"] = piles;
    }
    const auto restored = [&](const Member& member, int position) {
        Json person{{"uid", member.Uid()}, {"name", member.Name()}, {"chips", member.Chips()}, {"pos", position}};
        if (position >= 0 && _hand)
            person["double"] = _hand->IsGoingDouble(position);
        person["experience"] = LevelJson(ProgressOf(member.TotalExperience()));
        return person;
    };
    Json players = Json::array();
    for (int index = 0; index < Hand::MostSeats; ++index)
        if (_seats[static_cast<std::size_t>(index)])
            players.push_back(restored(*_seats[static_cast<std::size_t>(index)], index));
    Json spectators = Json::array();
    for (const auto& member : _spectators)
        spectators.push_back(restored(*member, -1));
    message["players"] = players;
    message["spectators"] = spectators;
}

// `userCount` includes spectators while `players` names the seated, so the count can be larger
// than the list.
Json Table::ListEntry() const
{
    Json players = Json::array();
    for (const auto& member : _seats)
        if (member)
            players.push_back(Json{{"uid", member->Uid()}, {"name", member->Name()}});
    return Json{{"id", _settings.Id},
                {"name", _settings.Name},
                {"userCount", SeatedCount() + static_cast<int>(_spectators.size())},
                {"gameCost", _settings.Stake},
                {"chipsForTARVO", _safe},
                {"maxPlayerCount", _settings.Seats},
                {"players", players},
                {"valid", true}};
}

void Table::SendAll(const Json& message) const
{
    for (const auto& member : _seats)
        if (member)
            member->Send(message);
    for (const auto& member : _spectators)
        member->Send(message);
}

void Table::SendOthers(std::int64_t uid, const Json& message) const
{
    for (const auto& member : _seats)
        if (member && member->Uid() != uid)
            member->Send(message);
    for (const auto& member : _spectators)
        if (member->Uid() != uid)
            member->Send(message);
}

void Table::SendTo(std::int64_t uid, const Json& message) const
{
    if (const std::shared_ptr<Member> member = Find(uid))
        member->Send(message);
}

// Seated users and spectators may both write, and the sender gets his own line back with the rest.
void Table::Chat(std::int64_t uid, const std::string& text)
{
    const std::shared_ptr<Member> sender = Find(uid);
    if (!sender || text.empty())
        return;
    Json line = Wire::Message(MessageId::ChatMessage);
    line["text"] = text;
    line["senderUid"] = uid;
    line["senderName"] = sender->Name();
    line["senderPos"] = SeatOf(uid).value_or(-1);
    line["signedChatData"] =
        std::to_string(_settings.Id) + ":" + std::to_string(uid) + ":" + std::to_string(Now().Ticks());
    SendAll(line);
}

} // namespace Sandbox
