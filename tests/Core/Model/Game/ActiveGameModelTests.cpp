/*
 * Exercises the state of a game table: who sits where, whose turn it is, the discard stacks, and
 * how a game starts, ends and is reset. Most tests build a Table with a game in progress, call the
 * model the way game events would, and compare its state with the events it raised. The current
 * seat and the seated players together determine the previous seat, which in turn decides whose
 * stack a draw takes from. Callbacks are attached after the setup where the setup itself must not
 * be counted.
 */
#include "Core/Model/Game/ActiveGameModel.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Quadrel::Core {
namespace {

TablePlayerPtr Seat(std::int64_t userId, int position)
{
    auto player = std::make_shared<TablePlayer>();
    player->UserId = userId;
    player->Position = position;
    return player;
}

/// A table with players at the given seats (user id 100 + seat), the local player at `mine`, a game running.
struct Table
{
    ActiveGameModel Model;

    explicit Table(std::vector<int> seats, int mine = 0, int current = 0)
    {
        std::vector<TablePlayerPtr> players;
        for (const int seat : seats)
            players.push_back(Seat(100 + seat, seat));
        // Players are seated before the current seat is set, because the previous seat is worked
        // out from the seated players. With nobody seated it would keep its old value.
        Model.InitPlayers(players);
        Model.MyPosition = mine;
        Model.SetCurrentPlayingPosition(current);
        Model.IsGameActive = true;
        // Must be above zero, as a discard starts no turn timer once the pile is empty.
        Model.PileCount = 40;
    }
};

// Collects the model's events in the order they are raised, so a test can compare whole sequences.
struct Recorded
{
    std::vector<std::tuple<int, int, bool>> Throws;
    std::vector<std::pair<int, int>> Turns;
    std::vector<int> Picks;

    // The handlers capture this, so the object must not be copied or moved and must live as long
    // as the model can raise events.
    explicit Recorded(ActiveGameModel& model)
    {
        model.OnThrowTile.AddForEventLifetime(
            [this](int tile, int next, bool autoPlay) { Throws.emplace_back(tile, next, autoPlay); });
        model.OnTurnStarted.AddForEventLifetime([this](int seat, int timer) { Turns.emplace_back(seat, timer); });
        model.OnPickTile.AddForEventLifetime([this](bool, int tile, std::int64_t, bool) { Picks.push_back(tile); });
    }
};

TEST(ActiveGameModelTests, ThePreviousSeatIsTheSeatedPlayerBefore)
{
    struct Case
    {
        std::vector<int> Seats;
        int Current;
        int Previous;
    };
    // Empty seats are skipped and the search wraps around. With seats 0, 2 and 3 taken, the seat
    // before 2 is 0, and the seat before 0 is 3.
    for (const Case& c : {Case{{0, 2, 3}, 0, 3}, Case{{0, 2, 3}, 2, 0}, Case{{0, 2, 3}, 3, 2}, Case{{1, 3}, 1, 3},
                          Case{{0, 1, 2, 3}, 0, 3}, Case{{0, 1, 2, 3}, 2, 1}}) {
        Table table(c.Seats, 0, c.Current);
        EXPECT_EQ(table.Model.PreviousPlayingPosition, c.Previous) << "current " << c.Current;
    }
}

TEST(ActiveGameModelTests, SeatingPlayersAfterTheCurrentSeatWorksOutThePreviousSeat)
{
    // Re-entering a running game sets the current seat while nobody is seated yet.
    ActiveGameModel model;
    model.PreviousPlayingPosition = 1;
    model.SetCurrentPlayingPosition(0);
    // Nobody is seated yet, so there is no seat to work out and the value set by hand survives.
    EXPECT_EQ(model.PreviousPlayingPosition, 1);
    model.InitPlayers(std::vector{Seat(1, 0), Seat(2, 2), Seat(3, 3)});
    // Seating the players repeats the calculation for current seat 0: seats 0, 2 and 3 are taken,
    // so the result is 3.
    EXPECT_EQ(model.PreviousPlayingPosition, 3);

    ActiveGameModel reset;
    reset.Reset();
    reset.PreviousPlayingPosition = 2;
    reset.InitPlayers(std::vector{Seat(1, 0), Seat(2, 1)});
    // After Reset the current seat is -1, so seating players has no turn to work from and leaves
    // the 2 alone.
    EXPECT_EQ(reset.PreviousPlayingPosition, 2);
}

TEST(ActiveGameModelTests, ADiscardGoesOnTheThrowersStackAndPassesTheTurn)
{
    Table table({0, 1, 2}, 0, 0);
    table.Model.TileIds = {5, 9, 5};
    Recorded events(table.Model);
    // The arguments are the tile, the next seat, whether it was thrown automatically, and the
    // timer. The tile must land on the stack of seat 0, the seat whose turn it was before the turn
    // moves on to 1.
    table.Model.ThrowTile(5, 1, false, 25);
    // One copy of the tile leaves the hand, the first one found; the second 5 stays.
    EXPECT_EQ(table.Model.TileIds, (std::vector{9, 5}));
    EXPECT_EQ(table.Model.StackTileIds()[0], std::vector{5});
    EXPECT_EQ(table.Model.CurrentPlayingPosition(), 1);
    EXPECT_EQ(table.Model.PreviousPlayingPosition, 0);
    EXPECT_EQ(events.Throws, (std::vector{std::tuple{5, 1, false}}));
    EXPECT_EQ(events.Turns, (std::vector{std::pair{1, 25}}));
}

TEST(ActiveGameModelTests, DiscardsThatNameNoSeatOrEmptyThePile)
{
    {
        // With no current seat the thrower is derived from the next seat: the player before seat 0
        // among 0, 1 and 2 is seat 2.
        Table table({0, 1, 2}, 0, ActiveGameModel::NoSeat);
        table.Model.ThrowTile(7, 0, true, 25);
        EXPECT_EQ(table.Model.StackTileIds()[2], std::vector{7}) << "the thrower sits before the next seat";
    }
    {
        Table table({0, 1}, 0, 0);
        table.Model.TileIds = {7};
        Recorded events(table.Model);
        // Nobody sits at 3. The tile still leaves the hand, but it reaches no stack, the turn
        // stays at 0 and no throw is reported.
        table.Model.ThrowTile(7, 3, false, 25);
        EXPECT_TRUE(table.Model.TileIds.empty());
        EXPECT_TRUE(std::ranges::all_of(table.Model.StackTileIds(), &std::vector<int>::empty));
        EXPECT_EQ(table.Model.CurrentPlayingPosition(), 0);
        EXPECT_TRUE(events.Throws.empty());
        EXPECT_EQ(events.Turns.size(), 1u) << "the turn timer still starts while the pile has tiles";
    }
    {
        Table table({0, 1}, 0, 0);
        // An empty pile suppresses the turn start but not the throw event.
        table.Model.PileCount = 0;
        Recorded events(table.Model);
        table.Model.ThrowTile(7, 1, false, 25);
        EXPECT_EQ(events.Throws.size(), 1u);
        EXPECT_TRUE(events.Turns.empty());
    }
    {
        // A current seat that the server never had: the stacks stay as they are.
        Table table({0, 1}, 0, 0);
        table.Model.SetCurrentPlayingPosition(7);
        table.Model.ThrowTile(7, 1, false, 25);
        EXPECT_TRUE(std::ranges::all_of(table.Model.StackTileIds(), &std::vector<int>::empty));
        // The turn passes to a valid next seat even though the thrower's seat was unusable.
        EXPECT_EQ(table.Model.CurrentPlayingPosition(), 1);
    }
    {
        Table table({0, 1}, 0, 0);
        // The turn start also depends on the game being active, even with 40 tiles left in the
        // pile.
        table.Model.IsGameActive = false;
        Recorded events(table.Model);
        table.Model.ThrowTile(7, 1, false, 25);
        EXPECT_TRUE(events.Turns.empty());
    }
}

TEST(ActiveGameModelTests, ADrawFromTheStackTakesThePreviousPlayersTop)
{
    // The local player sits at 1 and has the turn, so the previous seat is 0 and draws come from
    // its stack.
    Table table({0, 1, 2, 3}, 1, 1);
    table.Model.SetStackTileIds(std::vector<std::vector<int>>{{1, 2}, {3}, {}, {}});
    Recorded events(table.Model);
    // A first argument of false means a draw from the stack, true a draw from the pile. The top of
    // a stack is its last element, so {1, 2} gives up the 2.
    table.Model.PickTile(false, 2, 0, false);
    EXPECT_EQ(table.Model.StackTileIds()[0], std::vector{1});
    EXPECT_EQ(table.Model.TileIds, std::vector{2});

    table.Model.PickTile(true, -1, 1, false);
    EXPECT_EQ(table.Model.TileIds, std::vector{2}) << "an unknown tile is not stored";
    // A draw of an unknown tile, -1, is still reported to listeners although the hand does not
    // change.
    EXPECT_EQ(events.Picks, (std::vector{2, -1}));

    // The stack holds tile 1 while the call names 4, and the 1 is removed all the same: the top
    // goes by place, not by id. The following draw finds the stack empty but still raises its
    // event.
    table.Model.PickTile(false, 4, 0, false);
    table.Model.PickTile(false, 5, 0, false);
    EXPECT_TRUE(table.Model.StackTileIds()[0].empty()) << "an empty stack gives nothing";
    EXPECT_EQ(events.Picks.size(), 4u);
}

TEST(ActiveGameModelTests, StacksAreAlwaysFourAndForeignSeatsAreSkipped)
{
    Table table({0, 1}, 0, 0);
    // Fewer stacks than seats are filled up with empty ones, so indexes 0 to 3 can be used
    // whatever the server sent.
    table.Model.SetStackTileIds(std::vector<std::vector<int>>{{1}, {2}});
    ASSERT_EQ(table.Model.StackTileIds().size(), 4u);
    EXPECT_EQ(table.Model.StackTileIds()[1], std::vector{2});
    EXPECT_TRUE(table.Model.StackTileIds()[3].empty());

    // Of six stacks, the last two are dropped.
    table.Model.SetStackTileIds(std::vector<std::vector<int>>{{1}, {2}, {3}, {4}, {5}, {6}});
    EXPECT_EQ(table.Model.StackTileIds()[3], std::vector{4});

    // Stack indexes run from 0 to 3. A previous seat of 5 or -1, or an added tile for seat 4, must
    // be ignored and not index outside the list.
    table.Model.PreviousPlayingPosition = 5;
    table.Model.PickTile(false, 9, 0, false);
    table.Model.PreviousPlayingPosition = -1;
    table.Model.PickTile(false, 9, 0, false);
    table.Model.AddToStack(4, 9);
    EXPECT_EQ(table.Model.StackTileIds()[3], std::vector{4});
}

TEST(ActiveGameModelTests, PlayersJoinAndLeaveTheirSeats)
{
    ActiveGameModel model;
    // The state matters here, as whether the game can start is not announced in every state; the
    // last check of this test shows none while Ending.
    model.GameState.SetWithoutNotify(ActiveGameModel::State::Starting);
    model.MyPosition = 0;
    std::vector<int> joined;
    std::vector<bool> canStart;
    model.OnPlayerJoined.AddForEventLifetime([&](const TablePlayerPtr& player) { joined.push_back(player->Position); });
    model.OnCanStartGame.AddForEventLifetime([&](bool can) { canStart.push_back(can); });

    // Position -1 marks a watcher, who raises neither the joined event nor a start check.
    model.OnPlayerJoinToGame(Seat(7, -1));
    EXPECT_EQ(model.GetSpectators().size(), 1u);
    EXPECT_TRUE(joined.empty());

    model.OnPlayerJoinToGame(Seat(1, 0));
    model.OnPlayerJoinToGame(Seat(7, 2)); // the spectator sits down
    EXPECT_TRUE(model.GetSpectators().empty());
    model.OnPlayerJoinToGame(Seat(9, 2)); // the seat is taken
    EXPECT_EQ(model.GetPlayers().size(), 2u);
    EXPECT_EQ(model.GetPlayerFromPosition(2)->UserId, 7);
    // The refused player 9 is still reported as joined with seat 2, so a listener cannot take the
    // event as proof that the seat changed hands.
    EXPECT_EQ(joined, (std::vector{0, 2, 2}));
    // One seated player is not enough, two are. The third entry comes from the refused join, with
    // two players still seated.
    EXPECT_EQ(canStart, (std::vector{false, true, true}));

    std::vector<std::int64_t> left;
    model.OnPlayerLeft.AddForEventLifetime([&](const TablePlayerPtr& player) { left.push_back(player->UserId); });
    // No one has this id, so nothing is raised.
    model.OnPlayerLeftFromGame(42);
    model.OnPlayerLeftFromGame(7);
    EXPECT_EQ(left, std::vector<std::int64_t>{7});
    ASSERT_NE(model.LastWinnerData, nullptr);
    // When one of two players leaves, the remaining one wins. No tile ended the game, so the last
    // tile is -1 and there is no winning hand.
    EXPECT_TRUE(model.LastWinnerData->IsLeft);
    EXPECT_EQ(model.LastWinnerData->Winner->UserId, 1);
    EXPECT_EQ(model.LastWinnerData->LastThrownTile, -1);
    EXPECT_FALSE(model.LastWinnerData->WinnerTileIds);
    EXPECT_EQ(canStart.back(), false);

    model.GameState.SetWithoutNotify(ActiveGameModel::State::Ending);
    model.InvokeCanStartAction();
    // Three joins and one departure make four entries; the call made while Ending adds none.
    EXPECT_EQ(canStart.size(), 4u);
}

TEST(ActiveGameModelTests, FindsPlayersByIdSeatAndWin)
{
    Table table({0, 2}, 0, 2);
    // The watcher is passed in with seat 3, but seating as a spectator takes the position away, as
    // the lookup of 55 below shows.
    table.Model.InitSpectators(std::vector{Seat(55, 3)});
    // The players who began the game are kept apart from those seated now. Player 101 is in this
    // list but has no seat.
    table.Model.SetInitialPlayers({Seat(100, 0), Seat(101, 1), Seat(102, 2)});
    EXPECT_EQ(table.Model.GetPlayerFromUserId("102")->Position, 2);
    EXPECT_EQ(table.Model.GetPlayerFromUserId("55")->Position, ActiveGameModel::NoSeat);
    // Ids are matched as exact text, so a leading zero finds nobody although the number is equal.
    EXPECT_EQ(table.Model.GetPlayerFromUserId("0102"), nullptr);
    EXPECT_EQ(table.Model.GetPlayerUidFromPos(0), "100");
    EXPECT_EQ(table.Model.GetPlayerUidFromPos(1), "");
    EXPECT_EQ(table.Model.GetWinnerPlayer()->UserId, 102);

    // Nobody is seated at 1 now, so the winner is looked up among the players who began the game.
    table.Model.SetCurrentPlayingPosition(1);
    EXPECT_EQ(table.Model.GetWinnerPlayer()->UserId, 101) << "the winner may have left";
    table.Model.OnPlayerLeftFromGame(102);
    // A single remaining player takes precedence over the current seat, which still names 1.
    EXPECT_EQ(table.Model.GetWinnerPlayer()->UserId, 100) << "the only one left";

    table.Model.MoveFromSpectatorToPlayer(55, 3);
    EXPECT_EQ(table.Model.GetPlayerFromPosition(3)->UserId, 55);
    EXPECT_TRUE(table.Model.GetSpectators().empty());
}

TEST(ActiveGameModelTests, TheEndOfAGameKeepsTheResultAndClearsAWatchersStacks)
{
    struct Case
    {
        int Mine;
        bool Draw;
        bool StacksKept;
        bool HasWinner;
    };
    // A watcher has position -1 and loses the stacks at the end, while a player keeps them. A draw
    // stores no winner, even though a winner is passed in.
    for (const Case& c : {Case{0, false, true, true}, Case{-1, false, false, true}, Case{0, true, true, false}}) {
        Table table({0, 1}, c.Mine, 0);
        table.Model.AddToStack(1, 30);
        table.Model.GameState.SetWithoutNotify(ActiveGameModel::State::Playing);
        std::optional<ActiveGameModel::State> seenDuringChange;
        Runtime::Subscriptions scope;
        // The listener reads the stored value instead of its argument. Code that needs the new
        // state during the change has to use the argument.
        table.Model.GameState.Subscribe(
            scope, [&](const ActiveGameModel::State&) { seenDuringChange = table.Model.GameState.Value(); });
        bool ended = false;
        table.Model.OnGameEnd.AddForEventLifetime([&] { ended = true; });

        // After the tile, the flags are going double, finishing with Tarvo, and a draw. They are
        // plain bools, so swapping them would compile unnoticed.
        table.Model.GameEnd(std::vector<std::vector<int>>{{1, 2, 3}}, table.Model.GetPlayerFromPosition(1), 44, false,
                            true, c.Draw);
        EXPECT_EQ(table.Model.StackTileIds()[1].empty(), !c.StacksKept);
        EXPECT_EQ(table.Model.LastWinnerData != nullptr, c.HasWinner);
        EXPECT_EQ(seenDuringChange, ActiveGameModel::State::Playing) << "listeners hear before the state is stored";
        EXPECT_EQ(table.Model.GameState.Value(), ActiveGameModel::State::Ending);
        EXPECT_TRUE(ended);
        if (c.HasWinner) {
            EXPECT_EQ(table.Model.LastWinnerData->LastThrownTile, 44);
            EXPECT_TRUE(table.Model.LastWinnerData->IsFinishedWithTarvo);
            EXPECT_FALSE(table.Model.LastWinnerData->IsDouble);
        }
    }
}

TEST(ActiveGameModelTests, ResetLeavesTheTableQuietly)
{
    Table table({0, 1}, 0, 1);
    table.Model.GameState.SetWithoutNotify(ActiveGameModel::State::Playing);
    table.Model.KickReason = KickReason::ThreeAutoPlay;
    table.Model.RoomId = 4;
    // Set before the listener is attached, so the recorded trumps hold just the 0 that Reset
    // announces.
    table.Model.SetTrump(33);
    table.Model.AddToStack(0, 5);
    std::vector<int> trumps;
    int stateChanges = 0;
    Runtime::Subscriptions scope;
    scope.Add(table.Model.OnTrumpSet, [&](int trump) { trumps.push_back(trump); });
    table.Model.GameState.Subscribe(scope, [&](const ActiveGameModel::State&) { ++stateChanges; });

    table.Model.Reset();
    EXPECT_EQ(trumps, std::vector{0});
    // The state returns to Starting without a notification, whereas the trump change is announced.
    EXPECT_EQ(stateChanges, 0);
    EXPECT_EQ(table.Model.GameState.Value(), ActiveGameModel::State::Starting);
    EXPECT_TRUE(table.Model.GetPlayers().empty());
    EXPECT_EQ(table.Model.MyPosition, -1);
    EXPECT_EQ(table.Model.CurrentPlayingPosition(), -1);
    EXPECT_EQ(table.Model.CurrentTableId, -1);
    EXPECT_TRUE(table.Model.StackTileIds()[0].empty());
    // The reason for a kick and the room outlive the reset, as does the previous seat, which was 0
    // for current seat 1.
    EXPECT_EQ(table.Model.KickReason, KickReason::ThreeAutoPlay);
    EXPECT_EQ(table.Model.RoomId, 4);
    EXPECT_EQ(table.Model.PreviousPlayingPosition, 0);
}

TEST(ActiveGameModelTests, TellsTheKindOfTable)
{
    using enum ActiveGameModel::GameMode;
    struct Case
    {
        const char* Letter;
        ActiveGameModel::GameMode Mode;
        bool Gifts;
    };
    // The letter must match exactly: a lower-case r and the longer RT both fall back to Default.
    // Gifts are off for three of the modes and on for the rest.
    for (const Case& c : {Case{"R", Vured, false}, Case{"A", Vedozo, true}, Case{"T", Vedozo, true},
                          Case{"W", WatchPlay, false}, Case{"C", ContinuousPlay, false}, Case{"r", Default, true},
                          Case{"", Default, true}, Case{"RT", Default, true}}) {
        EXPECT_EQ(ToGameMode(c.Letter), c.Mode) << c.Letter;
        ActiveGameModel model;
        model.GameType = c.Mode;
        EXPECT_EQ(model.IsGiftActive(), c.Gifts) << c.Letter;
    }
    ActiveGameModel model;
    model.GameType = static_cast<ActiveGameModel::GameMode>(9);
    // A raw value of 9 also keeps gifts on.
    EXPECT_TRUE(model.IsGiftActive());
}

TEST(ActiveGameModelTests, PassesTheTurnTimerOnInWholeSeconds)
{
    ActiveGameModel model;
    std::vector<int> timers;
    model.OnTurnStarted.AddForEventLifetime([&](int, int timer) { timers.push_back(timer); });
    // Fractions are cut towards zero, so -3.7 gives -3. NaN and values too large for int are
    // handled explicitly, since converting them directly is undefined in C++; they become 0 and
    // the largest int.
    for (const double timer : {25.9, -3.7, std::nan(""), 1e12})
        model.TurnStarted(0, timer);
    EXPECT_EQ(timers, (std::vector{25, -3, 0, std::numeric_limits<int>::max()}));
}

TEST(ActiveGameModelTests, GoingDoubleMarksTheSeat)
{
    Table table({0, 1}, 1, 0);
    std::vector<int> seats;
    table.Model.OnPlayerGoingDouble.AddForEventLifetime([&](int seat) { seats.push_back(seat); });
    table.Model.PlayerGoingDouble(table.Model.GetPlayerFromPosition(0));
    // Seat 0 is another player; the local player sits at 1, and the flag for the local player
    // follows that seat alone.
    EXPECT_FALSE(table.Model.AmIGoingDouble);
    table.Model.PlayerGoingDouble(table.Model.GetPlayerFromPosition(1));
    EXPECT_TRUE(table.Model.AmIGoingDouble);
    EXPECT_TRUE(table.Model.GetPlayerFromPosition(0)->IsGoingDouble);
    // A missing player is ignored without an event, so two seats are recorded for three calls.
    table.Model.PlayerGoingDouble(nullptr);
    EXPECT_EQ(seats, (std::vector{0, 1}));
}

TEST(ActiveGameModelTests, TheSourceJoinsEntryStakeAndSafe)
{
    ActiveGameModel model;
    model.SourceValue = "reconnect";
    model.GameCost = 5000;
    model.GamePotData.SetReward(-1);
    // The parts are joined by colons in the order source, cost, reward, and a reward of -1 is
    // written as it is.
    EXPECT_EQ(model.Source(), "reconnect:5000:-1");
    // Without a handler the request gives no value. The handler is a single function that returns
    // the text, not a list of listeners.
    EXPECT_FALSE(model.Chat());
    model.OnChatRequested = [] { return std::string("hello"); };
    EXPECT_EQ(model.Chat(), "hello");
}

} // namespace
} // namespace Quadrel::Core
