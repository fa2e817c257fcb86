#pragma once

#include "Hand.h"
#include "Member.h"
#include "Pace.h"
#include "VuredMultipliers.h"

#include "Runtime/Event.h"
#include "Runtime/IClock.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Sandbox {

class Bot;

struct TableSettings
{
    int Id = 0;
    int RoomId = 0;
    std::string Name;
    std::int64_t Stake = 0;
    int Seats = 4;
    /// Percent of each pot that the house keeps; half of it feeds the table's safe.
    int Commission = 10;
    /// Made by a player: it waits for its owner to start it.
    bool Private = false;
    /// The timed risky mode: no stake up front, the loser pays by multipliers, and the hand ends with its own message.
    bool Vured = false;
    std::int64_t MaxSafe = 1'000'000;
    /// Deals even with nobody but bots at the table; otherwise such a table waits.
    bool PlaysWithoutPeople = false;
    int HandsBeforeSafe = 3;
};

/// What happened at a table, for whoever keeps the books.
struct TableTally
{
    int Hands = 0;
    int Finishes = 0;
    int EmptyPiles = 0;
    std::int64_t Commission = 0;
};

/// What a player did in the hand in play, for whoever checks that his own moves reach the table: the turns that came
/// to him, his own draws, discards and finish that the table carried out, and the turns that the table played for him
/// when their time ran out.
struct HandPlay
{
    int Turns = 0;
    int Moves = 0;
    int TimedOut = 0;
    /// When its latest turn began.
    Runtime::TimeSpan TurnStartedAt;
};

/// One table: its seats and spectators, the hand in play, the turn timer and the moves it makes for absent players,
/// the bots' turns, stakes, pot, safe and experience. Every message of the table goes out from here.
class Table
{
public:
    /// Makes a bot that brings the given chips.
    using BotMaker = std::function<std::shared_ptr<Bot>(std::int64_t chips)>;
    /// The chips a bot brings, in stakes of one hand.
    static constexpr int BotStakes = 50;
    /// The chips a bot brings to a table that plays for no stake (a race game), where a seat still shows a balance.
    static constexpr std::int64_t StakeFreeBotChips = 25'000;

    Table(TableSettings settings, const Pace& pace, const Runtime::IClock& clock, std::mt19937_64& random,
          BotMaker makeBot);

    const TableSettings& Settings() const { return _settings; }
    /// The chips that a bot sitting down here brings.
    std::int64_t BotChips() const { return _settings.Stake > 0 ? _settings.Stake * BotStakes : StakeFreeBotChips; }
    int Id() const { return _settings.Id; }
    const std::optional<Hand>& CurrentHand() const { return _hand; }
    bool IsPlaying() const { return _hand && !_hand->IsOver(); }
    int HandId() const { return _handId; }
    const TableTally& Tally() const { return _tally; }
    /// What the user did in the hand in play, or in the last one between hands: nothing when he had no turn in it.
    HandPlay PlayOf(std::int64_t uid) const;
    std::int64_t Safe() const { return _safe; }
    /// The stakes of the hand in play.
    std::int64_t Pot() const { return _pot; }
    const std::array<std::shared_ptr<Member>, Hand::MostSeats>& Seats() const { return _seats; }
    const std::vector<std::shared_ptr<Member>>& Spectators() const { return _spectators; }
    int SeatedCount() const;
    int HumanCount() const;
    std::optional<int> SeatOf(std::int64_t uid) const;
    std::shared_ptr<Member> Find(std::int64_t uid) const;
    std::int64_t OwnerUid() const;

    /// Seats the member at the given or the first free seat, or between hands in a bot's; the seat, or none.
    std::optional<int> Sit(const std::shared_ptr<Member>& member, int seat = -1);
    /// A spectator who `wantsSeat` gets a bot's seat when the hand in play is over.
    void Watch(const std::shared_ptr<Member>& member, bool wantsSeat = false);
    /// A spectator takes a free seat, or one a bot gives up between hands. Zero, or the reason for refusing.
    int TakeSeat(std::int64_t uid, int seat);
    /// Takes the member off the table; a seated player's hand is lost, and the others play on.
    void Leave(std::int64_t uid);
    /// Bots take the free seats but `keepFree` of them.
    void FillWithBots(int keepFree = 0);
    void StartByOwner(std::int64_t uid);
    /// From now on the table deals even when nobody but bots sits at it, and stays open without people.
    void PlayAmongBots() { _settings.PlaysWithoutPeople = true; }

    /// The table as JoinGame shows it to `uid`.
    Json JoinMessage(std::int64_t uid) const;
    /// The running table for a user who signs in again while seated, as fields of Authenticate.
    void AddRestoreFields(std::int64_t uid, Json& message) const;
    /// One entry of a room's table list.
    Json ListEntry() const;

    void Draw(std::int64_t uid, int from);
    void Discard(std::int64_t uid, int tile);
    void Finish(std::int64_t uid, int lastThrown, const std::vector<std::vector<int>>& sets);
    void GoDouble(std::int64_t uid);
    /// Ends the hand in play at once as a win of `seat`, whatever its rack holds; false without a hand or that seat.
    bool FinishFor(int seat);
    void ShowIndicator(std::int64_t uid);
    void Chat(std::int64_t uid, const std::string& text);

    /// Runs what is due: deals, bots' moves, turn time-outs.
    void Tick();

    /// After every move and every deal, for checks that the books balance.
    Runtime::Event<const Table&> OnMove;
    /// A user left the table, by request or because the hand ended while they were away.
    Runtime::Event<std::int64_t> OnLeft;

    /// How a race game ended: the winner's user id (none when the pile ran out), the tile that ended it and the
    /// winner's sets.
    using RaceGameEnd = std::function<void(std::optional<std::int64_t> winnerUid, int lastThrown,
                                           const std::vector<std::vector<int>>& sets)>;
    /// Plays one hand of the ladder tournament: no stake moves, the people leave when it ends, and `onEnd`
    /// reports the end in place of the table's own message.
    void PlayAsRaceGame(RaceGameEnd onEnd) { _raceGameEnd = std::move(onEnd); }
    bool IsRaceGame() const { return static_cast<bool>(_raceGameEnd); }

private:
    Json SeatJson(int seat) const;
    /// Whether a player may sit at that index of the seats: a two-seat table uses 0 and 2.
    bool IsSeat(int index) const;
    Json PersonJson(const Member& member, int position) const;
    void SendAll(const Json& message) const;
    /// Everyone at the table but `uid`.
    void SendOthers(std::int64_t uid, const Json& message) const;
    void SendTo(std::int64_t uid, const Json& message) const;
    bool IsHumanTurn() const;
    Runtime::TimeSpan Now() const { return _clock.Elapsed(); }

    /// The next hand is dealt after `delay`; unless `announce` is false the table hears its countdown.
    void ScheduleDeal(Runtime::TimeSpan delay, bool announce = true);
    bool CanDeal() const;
    void Deal();
    /// `seat` is to move within `length`.
    void StartTurn(int seat, Runtime::TimeSpan length);
    /// What the player at the seat did in the hand in play.
    HandPlay& PlayAt(int seat);
    Runtime::TimeSpan BotThinking();
    void ApplyDraw(int seat, bool fromPile, bool automatic);
    bool ApplyDiscard(int seat, int tile, bool automatic);
    void PlayBotTurn(int seat);
    void PlayForAbsent(int seat);
    void EndHand(std::optional<int> winner, int lastThrown, const std::vector<std::vector<int>>& sets);
    void SettleVured(std::optional<int> winner, int lastThrown, const std::vector<std::vector<int>>& sets);
    void AfterHand();
    /// A Vured table plays one hand: its people go back to the Vured lobby, and the table closes behind them.
    void ReleaseVuredPlayers();
    void RemoveSeat(int seat, int cause, bool announceStand);

    TableSettings _settings;
    const Pace& _pace;
    const Runtime::IClock& _clock;
    std::mt19937_64& _random;
    BotMaker _makeBot;

    std::array<std::shared_ptr<Member>, Hand::MostSeats> _seats;
    std::vector<std::shared_ptr<Member>> _spectators;
    std::vector<std::int64_t> _waitingForSeat;
    int _ownerSeat = 0;
    bool _startedByOwner = false;

    std::optional<Hand> _hand;
    int _handId = 0;
    int _starter = 0;
    std::int64_t _pot = 0;
    std::int64_t _safe = 0;
    int _handsTowardsSafe = 0;
    /// The multipliers of the Vured hand in play; none at other tables.
    std::optional<VuredMultipliers> _vuredMultipliers;
    /// Set at a tournament table; it reports the hand's end.
    RaceGameEnd _raceGameEnd;
    TableTally _tally;
    /// By user id, so that a bot standing in for a player who left counts apart from him.
    std::map<std::int64_t, HandPlay> _plays;

    std::optional<Runtime::TimeSpan> _dealAt;
    Runtime::TimeSpan _turnEndsAt;
    std::optional<Runtime::TimeSpan> _botMoveAt;
};

} // namespace Sandbox
