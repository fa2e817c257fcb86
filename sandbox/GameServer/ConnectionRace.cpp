// The ladder tournament as the game server runs it: one race on a schedule, each player's run in it kept across
// connections, games against a bot that move the run up a step or cost a life, step prizes taken or added to the
// final prize, the final prize with the crown at the top, and after a loss the offers of a retry, insurance, a
// checkpoint and a multiplier of the final prize, priced in tickets and chips.

#include "sandbox/GameServer/Connection.h"

#include "sandbox/GameServer/GameServer.h"
#include "sandbox/GameServer/Human.h"
#include "sandbox/GameServer/Lobby.h"
#include "sandbox/GameServer/Play/LevelJson.h"
#include "sandbox/GameServer/Play/Table.h"
#include "sandbox/State/AccountStore.h"
#include "sandbox/State/Levels.h"
#include "sandbox/State/Weeks.h"

#include <algorithm>
#include <cmath>

namespace Sandbox {

namespace {

constexpr int RaceId = 1;
/// Five steps: a chest after the first and the second, none before the top, and the final prize at the top.
constexpr int RaceSteps = 5;
// The lives of a new climb. A loss takes one unless insurance covers it.
constexpr int RaceLives = 3;
// The entry costs either these chips or the tickets below, as the player chooses, not both.
constexpr std::int64_t EntryChips = 1'000;
constexpr std::int64_t EntryTickets = 5;
// Where the final prize starts. Adding both step prizes makes it 50,000 + 3,000 + 8,000 = 61,000
// chips.
constexpr std::int64_t FinalChips = 50'000;
constexpr std::int64_t FirstStepChips = 2'000;
constexpr std::int64_t FirstStepToFinal = 3'000;
constexpr std::int64_t SecondStepChips = 5'000;
constexpr std::int64_t SecondStepToFinal = 8'000;
// Race games are played without a stake; the price of the tournament is its entry fee and the
// offers.
constexpr std::int64_t RaceStake = 0;
/// How long a lost climb may be retried.
constexpr Runtime::TimeSpan RetryWindow = Runtime::TimeSpan::FromSeconds(30);
constexpr float Multiplier = 2;

/// Offer prices: tickets, and chips for the same.
struct Price
{
    // Either amount alone pays for the offer.
    std::int64_t Tickets;
    std::int64_t Chips;
};
constexpr Price RetryPrice{3, 3'000};
constexpr Price InsurancePrice{2, 2'000};
constexpr Price CheckpointPrice{4, 4'000};
constexpr Price MultiplierPrice{5, 5'000};

// Run statuses, as the client knows them.
constexpr int InProgress = 1;
// The values from InProgress to WaitingForMiniPrizeClaim must stay one unbroken range, since
// IsClimbing compares against its two ends.
constexpr int SavedByInsurance = 2;
constexpr int CheckpointUsed = 3;
constexpr int WaitingForMiniPrizeClaim = 4;
constexpr int WaitingForFinalPrizeClaim = 5;
constexpr int Won = 6;
// Set when the player declines the retry. Running out of lives does not set it by itself.
constexpr int Lost = 7;

// Refusals.
constexpr int RaceClosed = 1;
constexpr int AlreadyJoined = 4;
constexpr int NotEnoughCurrency = 3;
constexpr int NotEntered = 5;
// Answers a match request for other causes too: no climb under way, a step prize still to be
// claimed, or a seat at a table. Like the other refusals, the number is read together with its
// command.
constexpr int NotEnoughLife = 1;
constexpr int NotInMatchMake = 1;
constexpr int NotOffered = 2;

Json Money(std::int64_t amount, const char* type)
{
    return Json{{"amount", amount}, {"type", type}};
}

// The two entries are alternatives, unlike the final prize's list, where chips and crown are given
// together.
Json Prices(Price price)
{
    return Json::array({Money(price.Tickets, "T"), Money(price.Chips, "C")});
}

// Also true for a run out of lives whose retry is still open, because its status has not changed
// yet. That keeps StartRace from selling a new entry over it.
bool IsClimbing(int status)
{
    return status >= InProgress && status <= WaitingForMiniPrizeClaim;
}

/// The step prizes: the prize that stands after a step is claimed from the step above it. Each chest on the way
/// offers the choice: its chips now, or more chips added to the final prize.
Json RacePrizes()
{
    // The amounts are listed under the step that earns them, while StepPrize is asked with the
    // step reached after it. The two have to be changed together.
    return Json::array(
        {Json{{"step", 1}, {"type", "instant"}, {"prizes", Json::array({Money(FirstStepChips, "C")})}},
         Json{{"step", 1}, {"type", "addToFinal"}, {"prizes", Json::array({Money(FirstStepToFinal, "C")})}},
         Json{{"step", 2}, {"type", "instant"}, {"prizes", Json::array({Money(SecondStepChips, "C")})}},
         Json{{"step", 2}, {"type", "addToFinal"}, {"prizes", Json::array({Money(SecondStepToFinal, "C")})}},
         Json{{"step", RaceSteps},
              {"type", "instant"},
              {"prizes", Json::array({Money(FinalChips, "C"), Money(1, "CROWN")})}}});
}

/// The instant prize of the step just completed, and what adding it to the final gives; 0 without one.
std::pair<std::int64_t, std::int64_t> StepPrize(int step)
{
    // Winning step 1 moves the run to step 2, so step 2 yields the prize of the first step: 2,000
    // chips now or 3,000 for the final.
    if (step == 2)
        return {FirstStepChips, FirstStepToFinal};
    if (step == 3)
        return {SecondStepChips, SecondStepToFinal};
    return {0, 0};
}

/// The offers after a loss that did not end the run.
void OfferAfterLoss(RaceRun& run)
{
    // Insurance is offered from step 2 on, unless an unused one is still held.
    run.InsuranceOffered = run.Step >= 2 && (!run.Insurance || run.Insurance->Used);
    // An unused checkpoint below the current step can be replaced: held at 2 with the run at 4 it
    // is offered again, held at 4 it is not.
    run.CheckpointOffered = !run.Checkpoint || run.Checkpoint->Used || run.Checkpoint->Step < run.Step;
    // The multiplier can be bought once in a run.
    run.MultiplierOffered = !run.Multiplier;
}

void ClearOffers(RaceRun& run)
{
    // Clears the retry as well as the three purchases.
    run.RetryOffered = run.InsuranceOffered = run.CheckpointOffered = run.MultiplierOffered = false;
}

// Keeps the counts that outlive a run and resets the rest, purchases and taken prizes included, to
// the defaults of RaceRun.
RaceRun Fresh(const RaceRun& previous)
{
    RaceRun run;
    run.Joins = previous.Joins;
    run.Losses = previous.Losses;
    run.Retries = previous.Retries;
    run.Insurances = previous.Insurances;
    // Marks the run as set up, so HandleRace does not apply the options' start state to it again.
    run.Started = true;
    // Carried over so that a new run does not have the tickets of the options handed out a second
    // time.
    run.TicketsGiven = previous.TicketsGiven;
    return run;
}

/// A run in progress at `step`.
RaceRun Climbing(const RaceRun& previous, int step)
{
    RaceRun run = Fresh(previous);
    run.Status = InProgress;
    run.Life = RaceLives;
    run.Step = step;
    // Back to the base amount: what an earlier run added or multiplied does not carry over.
    run.FinalChips = FinalChips;
    // A run placed in the middle of a climb by the options counts as joined once. StartRace
    // overwrites this with its own count.
    run.Joins = std::max(1, run.Joins);
    return run;
}

/// The start state of the options.
RaceRun StartRun(const std::string& state, const RaceRun& previous)
{
    // The named states put a user straight into a situation of the climb, with the fields set as
    // play would have left them.
    if (state == "climbing")
        return Climbing(previous, 3);
    // "chest" stands at step 2 with the first step's prize waiting, 2,000 or 3,000 chips, and
    // "chest-choice" at step 3 with the second's, 5,000 or 8,000.
    if (state == "chest" || state == "chest-choice") {
        RaceRun run = Climbing(previous, state == "chest" ? 2 : 3);
        run.Status = WaitingForMiniPrizeClaim;
        return run;
    }
    if (state == "top") {
        // Step 6 of 5: the top is reached by winning the last step, which moves the run one past
        // it.
        RaceRun run = Climbing(previous, RaceSteps + 1);
        run.Status = WaitingForFinalPrizeClaim;
        return run;
    }
    // No lives and an open retry, as after the last lost game. The status stays InProgress until
    // the retry is taken or declined.
    if (state == "lost") {
        RaceRun run = Climbing(previous, 3);
        run.Life = 0;
        run.RetryOffered = true;
        return run;
    }
    // One life is gone, and since nothing is owned at step 3, insurance, checkpoint and multiplier
    // are all on offer.
    if (state == "offers") {
        RaceRun run = Climbing(previous, 3);
        run.Life = RaceLives - 1;
        OfferAfterLoss(run);
        return run;
    }
    // The insurance took the loss, so the three lives are intact. Being used, it is also on offer
    // again.
    if (state == "saved") {
        RaceRun run = Climbing(previous, 3);
        run.Status = SavedByInsurance;
        run.Insurance = RaceRun::Owned{3, true};
        OfferAfterLoss(run);
        return run;
    }
    if (state == "checkpoint-used") {
        RaceRun run = Climbing(previous, 2);
        run.Status = CheckpointUsed;
        run.Life = RaceLives - 1;
        run.Checkpoint = RaceRun::Owned{2, true};
        OfferAfterLoss(run);
        return run;
    }
    // Other names, the empty one included, give a run that has not been entered.
    RaceRun run = Fresh(previous);
    return run;
}

Json Owned(const RaceRun::Owned& owned)
{
    return Json{{"step", owned.Step}, {"life", 1}, {"used", owned.Used}};
}

} // namespace

// Bought options go under "purchasedOptions" and offers at the top level, in both cases only if
// they exist, so the same name can appear in both places. Messages that change the run are built
// after the change, as this reads its present state.
Json Connection::RaceUser()
{
    const RaceRun& run = _server.RaceOf(_uid);
    Json purchased = Json::object();
    if (run.Insurance)
        purchased["insurance"] = Owned(*run.Insurance);
    if (run.Checkpoint)
        purchased["checkPoint"] = Owned(*run.Checkpoint);
    if (run.Multiplier)
        purchased["feelingLucky"] = Json{{"multiplier", *run.Multiplier}};
    if (!run.MiniPrizes.empty()) {
        Json taken = Json::array();
        for (const auto& prize : run.MiniPrizes)
            taken.push_back(Json{{"step", prize.Step}, {"type", prize.Type}});
        purchased["miniPrize"] = taken;
    }
    // A run without a climb has no final prize of its own yet, so the base of 50,000 chips is
    // shown for it.
    Json user{
        {"status", run.Status},
        {"life", run.Life},
        {"step", run.Step},
        {"purchasedOptions", purchased},
        {"finalPrize", Json::array({Money(run.FinalChips > 0 ? run.FinalChips : FinalChips, "C"), Money(1, "CROWN")})},
        {"stats", Json{{"rc", run.Retries}, {"ic", run.Insurances}, {"lc", run.Losses}, {"jc", run.Joins}}}};
    if (run.RetryOffered)
        user["retry"] =
            Json::array({Json{{"life", 1}, {"prices", Prices(RetryPrice)}, {"seconds", RetryWindow.WholeSeconds()}}});
    if (run.InsuranceOffered)
        user["insurance"] = Json::array({Json{{"duration", 1}, {"prices", Prices(InsurancePrice)}}});
    if (run.CheckpointOffered)
        user["checkpoint"] = Json::array({Json{{"prices", Prices(CheckpointPrice)}}});
    if (run.MultiplierOffered)
        user["feelingLucky"] = Json::array({Json{{"multiplier", Multiplier}, {"prices", Prices(MultiplierPrice)}}});
    return user;
}

Json Connection::RaceSummary() const
{
    const RaceOptions& race = _server.Options().Race;
    // Closed is sent as inactive with -1. A schedule that is neither "closed" nor "open" is
    // inactive too but still carries its seconds.
    if (race.Schedule == "closed")
        return Json{{"active", false}, {"remaining", -1}};
    return Json{{"active", race.Schedule == "open"}, {"remaining", race.SecondsLeft}};
}

void Connection::SendRaceState(int command)
{
    Json reply = Wire::Message(command);
    reply["userData"] = RaceUser();
    Send(reply);
}

// Takes one price from one balance: 5 tickets with 4 in the account fails, however many chips
// there are. An unknown currency pays nothing and returns false.
bool Connection::Pay(const std::string& currency, std::int64_t chips, std::int64_t tickets)
{
    bool paid = false;
    // The balance is tested and reduced inside the same update, so the amount checked is the
    // amount charged. The result comes out by reference, which relies on Update running the
    // callback before it returns.
    _server.Accounts().Update(_uid, [&](Account& account) {
        if (currency == "T" && account.Tickets >= tickets) {
            account.Tickets -= tickets;
            paid = true;
        } else if (currency == "C" && account.Chips >= chips) {
            account.Chips -= chips;
            paid = true;
        }
    });
    // The new balance goes out ahead of the caller's own answer.
    if (paid)
        SendChips();
    return paid;
}

// Entry point of the tournament commands. The handlers fetch the run from the server by uid and
// change it in place, so it carries on after a reconnect.
void Connection::HandleRace(int command, const Json& request)
{
    RaceRun& run = _server.RaceOf(_uid);
    if (!run.Started) {
        // Runs once for a user, at the first tournament command, whichever that is. The new state
        // is built in full from the old one before it replaces it.
        run = StartRun(_server.Options().Race.StartState, run);
        run.Started = true;
    }
    switch (command) {
    case MessageId::VedozoEnter: EnterRace(); return;
    case MessageId::VedozoStart: StartRace(request); return;
    case MessageId::VedozoLobbyLeave: Send(Wire::Message(MessageId::VedozoLobbyLeave)); return;
    case MessageId::VedozoMatchMake: MatchRace(); return;
    case MessageId::VedozoMatchMakeCancel:
        if (!_matchDue) {
            Send(Wire::Message(MessageId::VedozoMatchMakeCancel, NotInMatchMake));
            return;
        }
        // Without a due time Flush no longer finishes the match, so no table is created.
        _matchDue.reset();
        Send(Wire::Message(MessageId::VedozoMatchMakeCancel));
        return;
    case MessageId::VedozoRetry: RetryRace(request); return;
    case MessageId::VedozoRetryCancel: // The retry declined ends the run.
        if (!run.RetryOffered) {
            Send(Wire::Message(MessageId::VedozoRetryCancel, NotOffered));
            return;
        }
        // Lost is outside the climbing range, so after this the retry is refused and a new start
        // is possible.
        run.RetryOffered = false;
        run.Status = Lost;
        SendRaceState(MessageId::VedozoRetryCancel);
        return;
    case MessageId::VedozoBuyOptions: BuyRaceOption(request); return;
    case MessageId::VedozoBuyOptionsCancel: CancelRaceOptions(request); return;
    case MessageId::VedozoMiniPrize: ClaimMiniPrize(request); return;
    case MessageId::VedozoFinalPrize: ClaimFinalPrize(); return;
    case MessageId::VedozoUserStatus: {
        Json reply = Wire::Message(MessageId::VedozoUserStatus);
        reply["userData"] = RaceUser();
        reply["userData"]["unclaimedRewards"] = Json::array();
        Send(reply);
        return;
    }
    case MessageId::VedozoAnnouncementStatistics: {
        Json reply = Wire::Message(MessageId::VedozoAnnouncementStatistics);
        // Takes the counts out of the full run, so they cannot differ from those in the other
        // messages.
        reply["stats"] = RaceUser()["stats"];
        Send(reply);
        return;
    }
    default: return;
    }
}

void Connection::EnterRace()
{
    const RaceOptions& options = _server.Options().Race;
    RaceRun& run = _server.RaceOf(_uid);
    // The options set the ticket balance to a fixed number rather than adding to it, and do so
    // once per user; entering again leaves the tickets already spent as they are.
    if (options.Tickets && !run.TicketsGiven) {
        _server.Accounts().Update(_uid, [&](Account& account) { account.Tickets = *options.Tickets; });
        run.TicketsGiven = true;
        SendChips();
    }
    Json reply = Wire::Message(MessageId::VedozoEnter);
    reply["userData"] = RaceUser();
    reply["treasure"] = Json{{"id", RaceId},
                             {"life", RaceLives},
                             {"segment", 1},
                             {"userSize", 100},
                             {"step", RaceSteps},
                             {"prizes", RacePrizes()},
                             {"entryFee", Json::array({Money(EntryChips, "C"), Money(EntryTickets, "T")})}};
    Send(reply);
    // The announcement follows the reply, so the client knows the race before it hears that it is
    // open.
    if (options.Schedule == "open") {
        Json open = Wire::Message(MessageId::VedozoStartAnnouncement);
        open["remaining"] = options.SecondsLeft;
        Send(open);
    }
}

void Connection::StartRace(const Json& request)
{
    RaceRun& run = _server.RaceOf(_uid);
    if (_server.Options().Race.Schedule != "open") {
        Send(Wire::Message(MessageId::VedozoStart, RaceClosed));
        return;
    }
    // A second start, say after a drop, finds the run already paid for.
    if (IsClimbing(run.Status) || run.Status == WaitingForFinalPrizeClaim) {
        Send(Wire::Message(MessageId::VedozoStart, AlreadyJoined));
        return;
    }
    // Paying is the last check, so a start refused for another reason costs nothing.
    if (!Pay(Wire::Text(request, "paymentType"), EntryChips, EntryTickets)) {
        Send(Wire::Message(MessageId::VedozoStart, NotEnoughCurrency));
        return;
    }
    // Read before the run is replaced. Climbing turns 0 joins into 1 by itself but leaves 1 at 1,
    // so counting afterwards would be off for a first join.
    const int joins = run.Joins + 1;
    run = Climbing(run, 1);
    // Overrides the count from Climbing: the first start gives 1 and the second 2.
    run.Joins = joins;
    SendRaceState(MessageId::VedozoStart);
}

void Connection::MatchRace()
{
    const RaceRun& run = _server.RaceOf(_uid);
    // The waiting step prize has to be named apart, because IsClimbing counts it as climbing: a
    // prize must be claimed before the next game.
    if (!IsClimbing(run.Status) || run.Status == WaitingForMiniPrizeClaim || run.Life < 1 || MyTable()) {
        Send(Wire::Message(MessageId::VedozoMatchMake, NotEnoughLife));
        return;
    }
    // Sent before the due time is set, so a Flush inside Send cannot end this match before the
    // client has its answer.
    Send(Wire::Message(MessageId::VedozoMatchMake));
    // Asking again while a match is pending moves its end further out instead of starting a second
    // one.
    _matchDue = _server.Clock().Elapsed() + _server.Options().Race.Match;
}

// Called by Flush when the wait is over. It creates a table for two, seats the bot, hands the
// table a callback for the result and seats the user last.
void Connection::FinishMatch()
{
    // A timeout leaves the run as it was, offers included, and the client may ask for a match
    // again.
    if (_server.Options().Race.MatchTimesOut) {
        Send(Wire::Message(MessageId::VedozoMatchMakeTimeout));
        return;
    }
    RaceRun& run = _server.RaceOf(_uid);
    // A game starts with nothing left on offer: what was not bought is gone.
    ClearOffers(run);
    // Needs a lobby with at least one room.
    const Room& room = _server.Lobby().Rooms().front();
    Table& table = _server.Lobby().CreateTable(room, "Race", RaceStake, 2, false, false);
    // Leaves one of the two seats free for the user.
    table.FillWithBots(1);
    // Collected before the user sits down, so the list holds the bot and not the user.
    Json opponents = Json::array();
    std::string opponentName;
    // A weak reference, so the callback stored with the table does not keep the player alive. If
    // it is gone by the end, its experience counts as 0.
    std::weak_ptr<const Member> opponent;
    for (const auto& member : table.Seats())
        if (member) {
            opponents.push_back(Json{{"uid", member->Uid()}, {"name", member->Name()}});
            opponentName = member->Name();
            opponent = member;
        }
    // The game's end goes to the user's connection at that moment, which after a drop is a new one.
    GameServer& server = _server;
    // Captures the server and the uid instead of this connection, which may be gone when the game
    // ends. The server must outlive the table.
    table.PlayAsRaceGame([&server, uid = _uid, opponentName, opponent](std::optional<std::int64_t> winnerUid,
                                                                       int lastThrown,
                                                                       const std::vector<std::vector<int>>& sets) {
        // The opponent's experience with what this game brought it.
        const auto member = opponent.lock();
        const std::int64_t opponentExperience = member ? member->TotalExperience() : 0;
        if (const auto connection = server.ConnectionOf(uid))
            connection->OnRaceGameEnd(winnerUid, lastThrown, sets, {opponentName, opponentExperience});
    });
    // The client learns its opponent before SeatAt sends the table.
    Json found = Wire::Message(MessageId::VedozoMatchMakeResult);
    found["players"] = opponents;
    Send(found);
    SeatAt(table, true);
}

// Applies one game to the run and reports it. A win moves the step up; a loss is taken by the
// insurance or costs a life; a game without a winner changes nothing in the run.
void Connection::OnRaceGameEnd(std::optional<std::int64_t> winnerUid, int lastThrown,
                               const std::vector<std::vector<int>>& sets, const RaceOpponent& opponent)
{
    RaceRun& run = _server.RaceOf(_uid);
    // An empty winner compares unequal to the uid, so a draw is not a win; the result is then 2,
    // against 1 for a win and 0 for a loss.
    const bool won = winnerUid == _uid;
    int gameResult = 2;
    if (winnerUid)
        gameResult = won ? 1 : 0;
    if (won) {
        // From step 1 to 2 a prize waits; from 3 to 4 StepPrize gives 0 and the climb goes on;
        // from 5 to 6 the final prize waits.
        ++run.Step;
        if (run.Step > RaceSteps)
            run.Status = WaitingForFinalPrizeClaim;
        else if (StepPrize(run.Step).first > 0)
            run.Status = WaitingForMiniPrizeClaim;
        else
            run.Status = InProgress;
    } else if (winnerUid) {
        // Insurance covers just the step it was bought at, and it is tested before the life is
        // taken, so a covered loss costs neither a life nor a step.
        if (run.Insurance && !run.Insurance->Used && run.Insurance->Step == run.Step) {
            run.Insurance->Used = true;
            run.Status = SavedByInsurance;
            OfferAfterLoss(run);
        } else if (--run.Life < 1) {
            // Out of lives: the run is lost unless a retry is bought while it stands.
            ++run.Losses;
            // The status is left alone here, so the run can be resumed. Until the retry is
            // settled, a match is refused for lack of lives and a new start as already joined.
            run.RetryOffered = true;
        } else if (run.Checkpoint && !run.Checkpoint->Used) {
            run.Checkpoint->Used = true;
            run.Step = run.Checkpoint->Step;
            run.Status = CheckpointUsed;
            OfferAfterLoss(run);
        } else {
            run.Status = InProgress;
            OfferAfterLoss(run);
        }
    }
    // Read from the store at this point, so the level sent reflects the experience held at the end
    // of the game.
    const std::optional<Account> account = _server.Accounts().Find(_uid);
    const Json mine = LevelJson(ProgressOf(account ? account->TotalExperience : 0));
    const Json theirs = LevelJson(ProgressOf(opponent.TotalExperience));
    Json end = Wire::Message(MessageId::VedozoGameResult);
    end["userData"] = RaceUser();
    end["gameResult"] = gameResult;
    end["winnerUid"] = winnerUid.value_or(0);
    // Empty when nobody won.
    end["winnerName"] = won ? (account ? account->Name : "") : (winnerUid ? opponent.Name : "");
    end["hand"] = sets;
    end["lastThrown"] = lastThrown;
    // Each side's own experience: the client shows each player's gain from it.
    end["winnerExperience"] = won ? mine : theirs;
    end["loserExperience"] = won ? theirs : mine;
    Send(end);
}

void Connection::RetryRace(const Json& request)
{
    RaceRun& run = _server.RaceOf(_uid);
    // Closed once the retry has been bought or declined, so a repeated request is not charged
    // twice.
    if (!run.RetryOffered) {
        Send(Wire::Message(MessageId::VedozoRetry, NotOffered));
        return;
    }
    if (!Pay(Wire::Text(request, "paymentType"), RetryPrice.Chips, RetryPrice.Tickets)) {
        Send(Wire::Message(MessageId::VedozoRetry, NotEnoughCurrency));
        return;
    }
    ++run.Retries;
    run.RetryOffered = false;
    // Step, purchases and final prize are kept, so the climb goes on from the step where the lives
    // ran out.
    run.Status = InProgress;
    run.Life = std::max(1, Wire::Int(request, "life", 1));
    SendRaceState(MessageId::VedozoRetry);
}

void Connection::BuyRaceOption(const Json& request)
{
    RaceRun& run = _server.RaceOf(_uid);
    const std::string option = Wire::Text(request, "option");
    // Refusals repeat the option's name, as one command serves three offers.
    const auto refuse = [&](int code) {
        Json refused = Wire::Message(MessageId::VedozoBuyOptions, code);
        refused["option"] = option;
        Send(refused);
    };
    // Points at the run's own flag, so one test and one reset below serve all three offers. An
    // unknown name gives null and is refused.
    bool* offered = option == "insurance"      ? &run.InsuranceOffered
                    : option == "checkPoint"   ? &run.CheckpointOffered
                    : option == "feelingLucky" ? &run.MultiplierOffered
                                               : nullptr;
    // An offer bought once is no longer on offer, so a purchase sent again is not paid twice.
    if (!offered || !*offered || !IsClimbing(run.Status)) {
        refuse(NotOffered);
        return;
    }
    // An unknown name has been refused by now, so the last branch can only be the multiplier.
    const Price price = option == "insurance"    ? InsurancePrice
                        : option == "checkPoint" ? CheckpointPrice
                                                 : MultiplierPrice;
    if (!Pay(Wire::Text(request, "paymentType"), price.Chips, price.Tickets)) {
        refuse(NotEnoughCurrency);
        return;
    }
    *offered = false;
    Json bought = Wire::Message(MessageId::VedozoBuyOptions);
    bought["option"] = option;
    if (option == "insurance") {
        // Tied to the step at which it was bought; it replaces an earlier insurance that has been
        // used.
        run.Insurance = RaceRun::Owned{run.Step, false};
        ++run.Insurances;
    } else if (option == "checkPoint") {
        run.Checkpoint = RaceRun::Owned{run.Step, false};
    } else {
        run.Multiplier = Multiplier;
        // Multiplies what has gathered so far: 53,000 becomes 106,000. A step prize added
        // afterwards counts once, so 100,000 plus 8,000 is 108,000.
        run.FinalChips = static_cast<std::int64_t>(std::llround(static_cast<double>(run.FinalChips) * Multiplier));
        bought["finalPrize"] = run.FinalChips;
    }
    Send(bought);
}

void Connection::CancelRaceOptions(const Json& request)
{
    RaceRun& run = _server.RaceOf(_uid);
    // The names may come as a list, as a single "option" or as both. Unknown names are passed
    // over, and the retry has its own command for being declined.
    std::vector<std::string> options = Wire::Texts(request, "options");
    if (const std::string one = Wire::Text(request, "option"); !one.empty())
        options.push_back(one);
    for (const auto& option : options) {
        if (option == "insurance")
            run.InsuranceOffered = false;
        else if (option == "checkPoint")
            run.CheckpointOffered = false;
        else if (option == "feelingLucky")
            run.MultiplierOffered = false;
    }
    SendRaceState(MessageId::VedozoBuyOptionsCancel);
}

void Connection::ClaimMiniPrize(const Json& request)
{
    RaceRun& run = _server.RaceOf(_uid);
    // The step decides the amounts; the request chooses merely between taking the chips now and
    // adding to the final.
    const auto [instant, toFinal] = StepPrize(run.Step);
    // A prize is claimed once: after the first claim the run is no longer waiting for it.
    if (run.Status != WaitingForMiniPrizeClaim || instant == 0) {
        Send(Wire::Message(MessageId::VedozoMiniPrize, NotEntered));
        return;
    }
    const std::string type = Wire::Text(request, "type");
    // Another type, or none, is paid out as the instant prize.
    if (type == "addToFinal" && toFinal > 0) {
        // Goes to the run and not to the account, so the chips are received only with the final
        // prize.
        run.FinalChips += toFinal;
        run.MiniPrizes.push_back({run.Step, "addToFinal"});
    } else {
        _server.Accounts().Update(_uid, [instant](Account& account) { account.Chips += instant; });
        run.MiniPrizes.push_back({run.Step, "instant"});
        SendChips();
    }
    // Frees the run for the next game, which MatchRace refuses while a prize is waiting.
    run.Status = InProgress;
    SendRaceState(MessageId::VedozoMiniPrize);
}

void Connection::ClaimFinalPrize()
{
    RaceRun& run = _server.RaceOf(_uid);
    if (run.Status != WaitingForFinalPrizeClaim) {
        Send(Wire::Message(MessageId::VedozoFinalPrize, NotEntered));
        return;
    }
    const std::int64_t chips = run.FinalChips;
    const std::int64_t now = _server.Clock().UtcNow().ToUnixMilliseconds();
    // The chips and the won race are booked in one update of the account.
    _server.Accounts().Update(_uid, [chips, now](Account& account) {
        account.Chips += chips;
        AddToWeek(account, now, {.RacesWon = 1});
    });
    // No longer waiting, so a second claim is refused, and outside the climbing range, so a new
    // run may be started.
    run.Status = Won;
    SendChips();
    SendRaceState(MessageId::VedozoFinalPrize);
}

} // namespace Sandbox
