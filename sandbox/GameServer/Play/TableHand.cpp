// The play of a hand at a table: deals, moves, time-outs, bots' turns and the settling of the pot.
#include "Bot.h"
#include "BotBrain.h"
#include "LevelJson.h"
#include "Table.h"
#include "sandbox/GameServer/Rules/Tiles.h"

#include <algorithm>

namespace Sandbox {
namespace {

/// Result codes of a refused move; 50 marks a move the server made for a player whose time ran out.
constexpr int NotYourTurn = 1;
constexpr int IllegalMove = 2;
constexpr int AutomaticMove = 50;
/// The draw sources of DrawTile.
constexpr int FromStack = 0;
constexpr int FromPile = 1;
/// What other players see of a tile drawn from the pile.
constexpr int FaceDownTile = 107;
// A win in pairs at an ordinary table doubles this to 40; see EndHand.
constexpr std::int64_t WinnerExperience = 20;
constexpr std::int64_t PlayerExperience = 5;
// Sent as the cause of Stand when AfterHand takes a player who cannot pay the next stake off his
// seat.
constexpr int NotEnoughChipsCause = 1;

} // namespace

// Asked when a deal is planned and again when it falls due, as people may leave during the
// countdown. A private table stays closed until _startedByOwner is set.
bool Table::CanDeal() const
{
    if (SeatedCount() < 2)
        return false;
    if (_settings.Private && !_startedByOwner)
        return false;
    return _settings.PlaysWithoutPeople || HumanCount() > 0;
}

void Table::ScheduleDeal(Runtime::TimeSpan delay, bool announce)
{
    // A later call moves the deal. With a delay of zero there is no countdown, and the next Tick
    // deals.
    _dealAt = Now() + delay;
    if (!announce)
        return;
    // Everyone at the table hears when the next hand is dealt, as the owner's start announces it, so that the table
    // counts down to it rather than offering a start that comes by itself.
    if (const auto seconds = static_cast<int>(delay.CeilSeconds()); seconds > 0) {
        Json countdown = Wire::Message(MessageId::GameStartedByOwner);
        countdown["countdown"] = seconds;
        SendAll(countdown);
    }
}

// Takes the stakes, makes the hand, sends each seat its own rack and opens the first turn. CanDeal
// must hold: the search for a starter would not end at an empty table.
void Table::Deal()
{
    std::array<bool, Hand::MostSeats> seated{};
    for (int seat = 0; seat < Hand::MostSeats; ++seat)
        seated[static_cast<std::size_t>(seat)] = _seats[static_cast<std::size_t>(seat)] != nullptr;
    // The start moves on by one occupied seat per hand. With seats 0 and 2 taken and 0 the last
    // starter, seat 1 is passed over and 2 begins.
    int starter = (_starter + 1) % Hand::MostSeats;
    while (!seated[static_cast<std::size_t>(starter)])
        starter = (starter + 1) % Hand::MostSeats;
    _starter = starter;
    _pot = 0;
    // Four players at a stake of 100 make a pot of 400. At a Vured table the pot stays at zero,
    // and SettleVured moves the chips at the end.
    if (!_settings.Vured)
        for (const auto& member : _seats)
            if (member) {
                member->AddChips(-_settings.Stake);
                _pot += _settings.Stake;
            }
    _hand.emplace(seated, starter, _random);
    // Cleared here and not when a hand ends, so that PlayOf can still answer between hands.
    _plays.clear();
    // Needs the new hand's indicator, so it comes after the hand is made.
    if (_settings.Vured)
        _vuredMultipliers.emplace(_hand->Indicator());
    ++_handId;
    // The round with -1 is for the spectators, who get the same message with an empty deck.
    for (int seat = -1; seat < Hand::MostSeats; ++seat) {
        if (seat >= 0 && !_seats[static_cast<std::size_t>(seat)])
            continue;
        Json start = Wire::Message(MessageId::GameStart);
        start["gameId"] = _handId;
        start["gosterge"] = _hand->Indicator();
        start["chipsForTARVO"] = _safe;
        start["starterPos"] = starter;
        start["deck"] = seat >= 0 ? _hand->Rack(seat) : std::vector<int>();
        start["t"] = _clock.UtcNow().ToUnixMilliseconds();
        start["requiredGameForJackpot"] = _settings.HandsBeforeSafe;
        // The hand that starts counts towards the safe: the table shows one fewer while it is played.
        start["gameCountForJackpot"] = _handsTowardsSafe + 1;
        if (seat >= 0)
            _seats[static_cast<std::size_t>(seat)]->Send(start);
        else
            for (const auto& member : _spectators)
                member->Send(start);
    }
    // Starts after the racks are out, so that sending them does not precede the clock's start in
    // the books: the first turn has its own length.
    StartTurn(starter, _pace.FirstTurn);
    OnMove.Raise(*this);
}

// Sets both clocks that Tick looks at. A bot has the turn limit too, so a thinking time longer
// than the turn ends in a time-out. The seat must be occupied.
void Table::StartTurn(int seat, Runtime::TimeSpan length)
{
    _turnEndsAt = Now() + length;
    HandPlay& play = PlayAt(seat);
    ++play.Turns;
    play.TurnStartedAt = Now();
    if (_seats[static_cast<std::size_t>(seat)]->IsBot())
        _botMoveAt = Now() + BotThinking();
    else
        _botMoveAt.reset();
}

// Makes a zeroed record on first use. It reads the member at the seat, so it must be called before
// EndHand, which may empty seats.
HandPlay& Table::PlayAt(int seat)
{
    return _plays[_seats[static_cast<std::size_t>(seat)]->Uid()];
}

HandPlay Table::PlayOf(std::int64_t uid) const
{
    const auto found = _plays.find(uid);
    return found == _plays.end() ? HandPlay{} : found->second;
}

Runtime::TimeSpan Table::BotThinking()
{
    // People take longer over some moves than others; an instant pace stays instant and draws nothing.
    if (_pace.BotThink <= Runtime::TimeSpan::Zero())
        return Runtime::TimeSpan::Zero();
    // A BotThink of 2 seconds gives between 1.2 and 2.8 seconds.
    const double spread = std::uniform_real_distribution<double>(0.6, 1.4)(_random);
    return _pace.BotThink * spread;
}

// Deals first and then plays, so with instant bots a new hand can begin and run within one call. A
// hand that ends in the loop has its successor planned, and that is dealt by a later call.
void Table::Tick()
{
    if (_dealAt && Now() >= *_dealAt) {
        // Cleared before dealing, and also when the deal falls through; a planned time left
        // standing would keep others from planning a new one.
        _dealAt.reset();
        if (!IsPlaying() && CanDeal())
            Deal();
    }
    // Bound the moves of one tick, so that a table of instant bots cannot hold the loop for long.
    for (int moves = 0; moves < 1000 && IsPlaying(); ++moves) {
        const int turn = _hand->Turn();
        // A bot's own move goes before the time-out. It takes two passes for a turn, one to draw
        // and one to throw.
        if (_botMoveAt && Now() >= *_botMoveAt)
            PlayBotTurn(turn);
        else if (Now() >= _turnEndsAt)
            PlayForAbsent(turn);
        else
            break;
    }
}

// Carries out a draw and shows it to the table. When the hand gives no tile, nothing is counted or
// sent. `automatic` marks a time-out: the message gets code 50 and the player's own moves do not
// go up.
void Table::ApplyDraw(int seat, bool fromPile, bool automatic)
{
    const std::optional<int> tile = _hand->Draw(seat, fromPile);
    if (!tile)
        return;
    if (!automatic)
        ++PlayAt(seat).Moves;
    Json drawn = Wire::Message(MessageId::DrawTile, automatic ? AutomaticMove : 0);
    drawn["from"] = fromPile ? FromPile : FromStack;
    drawn["pileCount"] = _hand->PileCount();
    for (int index = -1; index < Hand::MostSeats; ++index) {
        // A tile from the stack was lying open, so everybody sees it. One from the pile is shown
        // to the player who drew it, while the other seats and the spectators get the face-down
        // tile.
        drawn["token"] = index == seat || !fromPile ? *tile : FaceDownTile;
        if (index >= 0 && _seats[static_cast<std::size_t>(index)])
            _seats[static_cast<std::size_t>(index)]->Send(drawn);
        else if (index < 0)
            for (const auto& member : _spectators)
                member->Send(drawn);
    }
    OnMove.Raise(*this);
}

// False means that the hand refused the tile and nothing has changed. After true the hand may be
// over and the seats emptied by EndHand, so callers must not go on using the seat.
bool Table::ApplyDiscard(int seat, int tile, bool automatic)
{
    if (!_hand->Discard(seat, tile))
        return false;
    if (!automatic)
        ++PlayAt(seat).Moves;
    if (_vuredMultipliers)
        _vuredMultipliers->Discarded(tile);
    Json thrown = Wire::Message(MessageId::ThrowTile, automatic ? AutomaticMove : 0);
    thrown["token"] = tile;
    thrown["from"] = seat;
    thrown["pileCount"] = _hand->PileCount();
    // Read after the discard, so it already names the next player.
    thrown["nextPos"] = _hand->Turn();
    thrown["timer"] = static_cast<int>(_pace.Turn.TotalSeconds());
    SendAll(thrown);
    OnMove.Raise(*this);
    // A discard that ends the hand has no winner: the pile has run out. The throw was sent first,
    // so clients see the last tile before the end.
    if (_hand->IsOver())
        EndHand(std::nullopt, tile, {});
    else
        StartTurn(_hand->Turn(), _pace.Turn);
    return true;
}

// IsPlaying is tested first because the later tests reach into _hand. A second draw in one turn
// counts as out of turn.
void Table::Draw(std::int64_t uid, int from)
{
    const std::optional<int> seat = SeatOf(uid);
    if (!IsPlaying() || !seat || _hand->Turn() != *seat || _hand->HasDrawn()) {
        SendTo(uid, Wire::Message(MessageId::DrawTile, NotYourTurn));
        return;
    }
    const bool fromPile = from != FromStack;
    // Refuses a source other than the two known ones, and a stack with nothing on it. The stack a
    // player draws from is that of the seat before his.
    if ((from != FromStack && from != FromPile) || (!fromPile && _hand->Stack(_hand->PreviousSeat(*seat)).empty())) {
        SendTo(uid, Wire::Message(MessageId::DrawTile, IllegalMove));
        return;
    }
    ApplyDraw(*seat, fromPile, false);
}

void Table::Discard(std::int64_t uid, int tile)
{
    const std::optional<int> seat = SeatOf(uid);
    if (!IsPlaying() || !seat || _hand->Turn() != *seat || !_hand->HasDrawn()) {
        SendTo(uid, Wire::Message(MessageId::ThrowTile, NotYourTurn));
        return;
    }
    // In turn, but without that tile on the rack: a different code from a throw out of turn.
    if (std::ranges::find(_hand->Rack(*seat), tile) == _hand->Rack(*seat).end()) {
        SendTo(uid, Wire::Message(MessageId::ThrowTile, IllegalMove));
        return;
    }
    ApplyDiscard(*seat, tile, false);
}

// The hand judges the finish, and its verdict goes back to the player as the result code. A
// refusal leaves the play running and is not counted as a move.
void Table::Finish(std::int64_t uid, int lastThrown, const std::vector<std::vector<int>>& sets)
{
    const std::optional<int> seat = SeatOf(uid);
    if (!IsPlaying() || !seat) {
        SendTo(uid, Wire::Message(MessageId::GameEnd, static_cast<int>(FinishVerdict::NoGame)));
        return;
    }
    const FinishVerdict verdict = _hand->Finish(*seat, lastThrown, sets);
    if (verdict != FinishVerdict::Success) {
        SendTo(uid, Wire::Message(MessageId::GameEnd, static_cast<int>(verdict)));
        return;
    }
    // Counted before EndHand, which may already have let the winner go from his seat.
    ++PlayAt(*seat).Moves;
    OnMove.Raise(*this);
    EndHand(*seat, lastThrown, sets);
}

bool Table::FinishFor(int seat)
{
    if (!IsPlaying())
        return false;
    const std::optional<int> lastThrown = _hand->FinishWithoutJudging(seat);
    if (!lastThrown)
        return false;
    OnMove.Raise(*this);
    // With no sets to show, the whole rack is sent as a single set.
    EndHand(seat, *lastThrown, {_hand->Rack(seat)});
    return true;
}

void Table::GoDouble(std::int64_t uid)
{
    const std::optional<int> seat = SeatOf(uid);
    // The hand decides whether the step is allowed; this method adds the seat and the running
    // hand, and answers each refusal with the same code.
    if (!IsPlaying() || !seat || !_hand->GoDouble(*seat)) {
        SendTo(uid, Wire::Message(MessageId::GoToDouble, IllegalMove));
        return;
    }
    Json message = Wire::Message(MessageId::GoToDouble);
    message["pos"] = *seat;
    SendAll(message);
}

void Table::ShowIndicator(std::int64_t uid)
{
    const std::optional<int> seat = SeatOf(uid);
    if (!IsPlaying() || !seat || !_hand->ShowIndicator(*seat)) {
        SendTo(uid, Wire::Message(MessageId::Trump, IllegalMove));
        return;
    }
    Json message = Wire::Message(MessageId::Trump);
    message["pos"] = *seat;
    SendAll(message);
}

// Makes half a turn per call: without a drawn tile it draws and thinks again, otherwise it
// doubles, finishes or throws.
void Table::PlayBotTurn(int seat)
{
    const int indicator = _hand->Indicator();
    if (!_hand->HasDrawn()) {
        const std::vector<int>& offered = _hand->Stack(_hand->PreviousSeat(seat));
        const bool fromStack =
            !offered.empty() && _hand->PileCount() > 0 &&
            BotBrain::TakesDiscard(_hand->Rack(seat), offered.back(), indicator, _hand->IsGoingDouble(seat));
        // Not marked automatic: a bot's move looks like a player's own and counts as one.
        ApplyDraw(seat, !fromStack, false);
        _botMoveAt = Now() + BotThinking();
        return;
    }
    const BotBrain::Decision decision = BotBrain::Decide(_hand->Rack(seat), indicator, _hand->IsGoingDouble(seat));
    if (decision.GoDouble && _hand->GoDouble(seat)) {
        Json message = Wire::Message(MessageId::GoToDouble);
        message["pos"] = seat;
        SendAll(message);
    }
    // The bot's finish passes the same judgement as a person's. If the hand turns it down, the bot
    // goes on to throw a tile.
    if (decision.Finishing &&
        _hand->Finish(seat, decision.Finishing->LastThrown, decision.Finishing->Sets) == FinishVerdict::Success) {
        OnMove.Raise(*this);
        EndHand(seat, decision.Finishing->LastThrown, decision.Finishing->Sets);
        return;
    }
    // A bot that cannot make up its mind must not hold the table up.
    if (!ApplyDiscard(seat, decision.Discard, false))
        ApplyDiscard(seat, _hand->Rack(seat).back(), false);
}

void Table::PlayForAbsent(int seat)
{
    // Draw from the pile, never from the stack, and let that same tile go: DrawTile before ThrowTile, both marked
    // automatic.
    ++PlayAt(seat).TimedOut;
    // A player who drew in time has just the throw made for him, from the end of his rack.
    if (!_hand->HasDrawn())
        ApplyDraw(seat, true, true);
    ApplyDiscard(seat, _hand->Rack(seat).back(), true);
}

// Settles the hand along one of three ways: a race game moves no chips, a Vured hand pays by
// multipliers, and other tables share out the pot. The result goes out before AfterHand where the
// table sends it, because AfterHand changes seats.
void Table::EndHand(std::optional<int> winner, int lastThrown, const std::vector<std::vector<int>>& sets)
{
    ++_tally.Hands;
    if (winner)
        ++_tally.Finishes;
    else
        ++_tally.EmptyPiles;
    if (_raceGameEnd) {
        // Taken now, because ReleaseVuredPlayers empties the seats of people before the report is
        // made.
        const std::optional<std::int64_t> winnerUid =
            winner ? std::optional(_seats[static_cast<std::size_t>(*winner)]->Uid()) : std::nullopt;
        for (int seat = 0; seat < Hand::MostSeats; ++seat)
            if (const std::shared_ptr<Member>& member = _seats[static_cast<std::size_t>(seat)])
                member->RecordHand(winner == seat ? WinnerExperience : PlayerExperience, {.Won = winner == seat});
        // A local copy, so that the last call does not read the table's fields after the handlers
        // have run.
        const RaceGameEnd report = _raceGameEnd;
        ReleaseVuredPlayers();
        AfterHand();
        report(winnerUid, lastThrown, sets);
        return;
    }
    if (_settings.Vured) {
        SettleVured(winner, lastThrown, sets);
        ReleaseVuredPlayers();
        AfterHand();
        return;
    }
    const bool withWild = winner && Tiles::IsWild(lastThrown, _hand->Indicator());
    std::int64_t gamePot = _pot;
    std::int64_t safeWon = 0;
    if (winner) {
        // With a pot of 400 and 10 percent, the commission is 40: 20 go to the safe, 20 to the
        // house, and 360 to the winner. Whole-number division favours the house: of a commission
        // of 5 the safe gets 2.
        const std::int64_t commission = _pot * _settings.Commission / 100;
        // The safe takes no more than it has room for. With 10 chips missing to MaxSafe, it takes
        // 10 of those 20 and the house keeps 30.
        const std::int64_t toSafe = std::min(commission / 2, std::max<std::int64_t>(0, _settings.MaxSafe - _safe));
        _safe += toSafe;
        _tally.Commission += commission - toSafe;
        gamePot = _pot - commission;
        // The safe is fed first, so this hand's share is part of the prize. The count covers hands
        // won before this one and drawn hands do not raise it: with HandsBeforeSafe at 3, the
        // fourth won hand is the first that can pay out.
        if (withWild && _handsTowardsSafe >= _settings.HandsBeforeSafe) {
            safeWon = _safe;
            _safe = 0;
            _handsTowardsSafe = 0;
        } else {
            ++_handsTowardsSafe;
        }
        _seats[static_cast<std::size_t>(*winner)]->AddChips(gamePot + safeWon);
    } else {
        // Nobody finished before the pile ran out: every stake goes back.
        for (const auto& member : _seats)
            if (member)
                member->AddChips(_settings.Stake);
    }
    _pot = 0;
    Json users = Json::array();
    for (int seat = 0; seat < Hand::MostSeats; ++seat) {
        const std::shared_ptr<Member>& member = _seats[static_cast<std::size_t>(seat)];
        if (!member)
            continue;
        // An empty `winner` equals no seat, so after a draw everybody is recorded as not having
        // won.
        const bool won = winner == seat;
        const std::int64_t experience =
            won ? WinnerExperience * (_hand->IsGoingDouble(seat) ? 2 : 1) : PlayerExperience;
        // ChipsWon is net of the winner's own stake: 360 from the pot at a stake of 100 is
        // recorded as 260, and with 500 from the safe as 760.
        member->RecordHand(experience,
                           {.Won = won,
                            .InPairs = won && _hand->IsGoingDouble(seat),
                            .WithWild = won && withWild,
                            .ChipsWon = won ? std::max<std::int64_t>(0, gamePot + safeWon - _settings.Stake) : 0,
                            .WonSafe = won && safeWon > 0});
        users.push_back(Json{{"userPos", seat},
                             {"userChips", member->Chips()},
                             {"experience", LevelJson(ProgressOf(member->TotalExperience()))}});
    }
    Json end = Wire::Message(MessageId::GameEnd);
    end["gamePot"] = gamePot;
    end["chipsForTARVO"] = _safe;
    end["experience"] = Json{{"users", users}};
    end["hand"] = sets;
    end["lastThrown"] = lastThrown;
    end["finishedWithTarvo"] = withWild;
    end["double"] = winner && _hand->IsGoingDouble(*winner);
    end["safeAmount"] = safeWon;
    if (!winner)
        end["gameEndType"] = "DRAW";
    for (const auto& member : _seats)
        if (member) {
            // One message is reused, with the balance rewritten before each send; spectators then
            // get -1.
            end["balance"] = member->Chips();
            member->Send(end);
        }
    end["balance"] = -1;
    for (const auto& member : _spectators)
        member->Send(end);
    AfterHand();
}

// The losers pay the winner the stake times the sum of three multipliers. With 2 for the table, 3
// for the hand and 1 for the thrown tile, a stake of 100 costs each loser 600.
void Table::SettleVured(std::optional<int> winner, int lastThrown, const std::vector<std::vector<int>>& sets)
{
    const VuredMultipliers counted = _vuredMultipliers.value_or(VuredMultipliers(_hand->Indicator()));
    const int tableMultiplier = counted.Table();
    const int handMultiplier = winner ? counted.WinnerHand(sets, lastThrown) : 0;
    const int thrownMultiplier = winner ? counted.Thrown(lastThrown) : 0;
    const int multiplier = tableMultiplier + handMultiplier + thrownMultiplier;
    std::array<std::int64_t, Hand::MostSeats> change{};
    if (winner) {
        std::int64_t won = 0;
        for (int seat = 0; seat < Hand::MostSeats; ++seat) {
            const std::shared_ptr<Member>& member = _seats[static_cast<std::size_t>(seat)];
            if (!member || seat == *winner)
                continue;
            // Nobody pays more than he has. Losses of 600, 600 and 250 make 1,450; at 10 percent
            // the house keeps 145 and the winner gets 1,305. Nothing goes to the safe here.
            const std::int64_t loss = std::min(member->Chips(), _settings.Stake * multiplier);
            change[static_cast<std::size_t>(seat)] = -loss;
            won += loss;
        }
        const std::int64_t commission = won * _settings.Commission / 100;
        _tally.Commission += commission;
        change[static_cast<std::size_t>(*winner)] = won - commission;
    }
    Json results = Json::array();
    Json players = Json::array();
    // A second pass, since the winner's gain is known only when the losses are added up. Without a
    // winner the changes stay at zero, yet the hand is still recorded.
    for (int seat = 0; seat < Hand::MostSeats; ++seat) {
        const std::shared_ptr<Member>& member = _seats[static_cast<std::size_t>(seat)];
        if (!member)
            continue;
        member->AddChips(change[static_cast<std::size_t>(seat)]);
        member->RecordHand(
            winner == seat ? WinnerExperience : PlayerExperience,
            {.Won = winner == seat, .ChipsWon = std::max<std::int64_t>(0, change[static_cast<std::size_t>(seat)])});
        results.push_back(Json{
            {"name", member->Name()}, {"chipChange", change[static_cast<std::size_t>(seat)]}, {"uid", member->Uid()}});
        players.push_back(
            Json{{"experience", LevelJson(ProgressOf(member->TotalExperience()))}, {"uid", member->Uid()}});
    }
    Json end = Wire::Message(MessageId::VuredGameEnd);
    end["winnerHand"] = sets;
    // Without a winner both fields are left out.
    if (winner) {
        end["winnerUid"] = _seats[static_cast<std::size_t>(*winner)]->Uid();
        end["lastThrown"] = lastThrown;
    }
    end["tableMultiplier"] = tableMultiplier;
    end["winnerHandMultiplier"] = handMultiplier;
    end["thrownMultiplier"] = thrownMultiplier;
    end["resultDataList"] = results;
    end["players"] = players;
    SendAll(end);
}

// Used after race games too. Seats are cleared directly and not through RemoveSeat, so no messages
// go out and no owner is chosen; bots keep their places.
void Table::ReleaseVuredPlayers()
{
    for (int seat = 0; seat < Hand::MostSeats; ++seat) {
        const std::shared_ptr<Member> member = _seats[static_cast<std::size_t>(seat)];
        if (!member || member->IsBot())
            continue;
        // Nobody is told: the end popup takes each player back to the Vured lobby.
        _seats[static_cast<std::size_t>(seat)] = nullptr;
        OnLeft.Raise(member->Uid());
    }
    // Goes over a copy, so that a handler which changes _spectators does not upset the loop.
    for (const auto& member : std::vector(_spectators))
        OnLeft.Raise(member->Uid());
    _spectators.clear();
}

// Readies the seats for the next hand: absent members go, those short of the stake are replaced or
// stood up, and waiting spectators come in. Chips must be settled before it runs.
void Table::AfterHand()
{
    _botMoveAt.reset();
    OnMove.Raise(*this);
    for (int seat = 0; seat < Hand::MostSeats; ++seat) {
        const std::shared_ptr<Member> member = _seats[static_cast<std::size_t>(seat)];
        if (!member)
            continue;
        if (!member->IsConnected()) {
            // RemoveSeat does not raise OnLeft itself, so it is raised here for a member who lost
            // his connection.
            RemoveSeat(seat, -1, false);
            OnLeft.Raise(member->Uid());
        } else if (member->Chips() < _settings.Stake) {
            if (member->IsBot()) {
                // A bot short of chips makes way for a new one in the same seat, which brings
                // BotChips().
                RemoveSeat(seat, -1, false);
                Sit(_makeBot(BotChips()), seat);
            } else {
                // The order matters: Watch ignores a user who is still seated. He watches from
                // here on without waiting for a seat.
                RemoveSeat(seat, NotEnoughChipsCause, true);
                Watch(member);
            }
        }
    }
    // Spectators who came to play take the seats of bots.
    for (const std::int64_t uid : std::vector(_waitingForSeat))
        for (int seat = 0; seat < Hand::MostSeats; ++seat)
            if (IsSeat(seat) && _seats[static_cast<std::size_t>(seat)] &&
                _seats[static_cast<std::size_t>(seat)]->IsBot()) {
                TakeSeat(uid, seat);
                break;
            }
    // RemoveSeat, Sit or TakeSeat may have planned the deal already, and then that countdown
    // stands.
    if (!_dealAt && CanDeal())
        ScheduleDeal(_pace.NextHand);
}

} // namespace Sandbox
