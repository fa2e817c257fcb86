/*
 * Here whole tables are played by bots on a stepped clock with seeded random numbers, so a run can
 * be repeated exactly. The table asks a callback for each new bot, moves on only when ticked, and
 * raises OnMove, where the tests do their checking or take the time. One test audits tiles and
 * chips over a thousand hands, one checks which seats a table offers, and one measures how long
 * bots take at the default pace.
 */
#include "sandbox/GameServer/Play/Bot.h"
#include "sandbox/GameServer/Play/Table.h"

#include "Runtime/SteppedClock.h"

#include <gtest/gtest.h>

#include <iostream>
#include <numeric>

using namespace Sandbox;

namespace {

constexpr std::int64_t Stake = 100;
// The chip audit multiplies this by the number of bots made, so each bot has to start with exactly
// this sum.
constexpr std::int64_t BotChips = 1'000'000'000;

// Hands is the sum of Finishes and EmptyPiles, and the two lost counters count the moves after
// which the books did not balance, not the tiles or chips missing.
struct Outcome
{
    int Hands = 0;
    int Finishes = 0;
    int EmptyPiles = 0;
    int Moves = 0;
    int MovesWithLostTiles = 0;
    int MovesWithLostChips = 0;
};

/// Plays `hands` hands among bots at a table of `seats` and checks the books after every move.
Outcome PlayBotHands(int seats, int hands, std::uint64_t seed)
{
    // The clock is never advanced in this function; with the instant pace, ticks alone carry the
    // play forward.
    Runtime::SteppedClock clock;
    const Pace pace = Pace::Instant();
    std::mt19937_64 random(seed);
    // Holds every bot ever made, so the chips of one that has left its seat still enter the sum.
    std::vector<std::shared_ptr<Bot>> bots;
    std::int64_t nextUid = -1;
    Table table(TableSettings{.Id = 1, .RoomId = 1, .Stake = Stake, .Seats = seats, .PlaysWithoutPeople = true}, pace,
                clock, random, [&](std::int64_t) {
                    bots.push_back(std::make_shared<Bot>(nextUid, "Bot" + std::to_string(-nextUid), BotChips));
                    --nextUid;
                    return bots.back();
                });
    Outcome run;
    table.OnMove.AddForEventLifetime([&](const Table& moved) {
        ++run.Moves;
        // Between hands there may be no current hand, and then there are no tiles to count.
        if (moved.CurrentHand() && !moved.CurrentHand()->TilesAccountedFor())
            ++run.MovesWithLostTiles;
        // The start value sets the type of the sum: a plain 0 would make it an int, and four bots
        // hold four billion chips, more than an int can take.
        const std::int64_t chips =
            std::accumulate(bots.begin(), bots.end(), std::int64_t{0},
                            [](std::int64_t sum, const auto& bot) { return sum + bot->Chips(); });
        // Chips only move between the bots, the pot, the safe and the commission, so with four
        // bots these always add up to 4,000,000,000.
        if (chips + moved.Pot() + moved.Safe() + moved.Tally().Commission !=
            BotChips * static_cast<std::int64_t>(bots.size()))
            ++run.MovesWithLostChips;
    });
    table.FillWithBots();
    // The tick limit ends a table that has stopped making progress: 500 hands get at most 5000
    // ticks, and the caller then sees too few hands.
    for (int tick = 0; table.Tally().Hands < hands && tick < hands * 10; ++tick)
        table.Tick();
    run.Hands = table.Tally().Hands;
    run.Finishes = table.Tally().Finishes;
    run.EmptyPiles = table.Tally().EmptyPiles;
    return run;
}

} // namespace

TEST(BotTableTest, ThousandSeededHandsEndProperly)
{
    Outcome total;
    for (const auto& [seats, hands] : {std::pair{4, 500}, std::pair{3, 250}, std::pair{2, 250}}) {
        // Each table size gets its own fixed seed, 11, 10 and 9, so a failure comes back on the
        // next run.
        const Outcome run = PlayBotHands(seats, hands, 7 + seats);
        std::cout << seats << " seats: " << run.Hands << " hands, " << run.Finishes << " finished, " << run.EmptyPiles
                  << " ran out of tiles, " << run.Moves << " moves\n";
        EXPECT_EQ(run.Hands, hands);
        EXPECT_EQ(run.Finishes + run.EmptyPiles, run.Hands);
        total.Hands += run.Hands;
        total.Finishes += run.Finishes;
        total.MovesWithLostTiles += run.MovesWithLostTiles;
        total.MovesWithLostChips += run.MovesWithLostChips;
    }
    EXPECT_EQ(total.Hands, 1000);
    EXPECT_EQ(total.MovesWithLostTiles, 0);
    EXPECT_EQ(total.MovesWithLostChips, 0);
    // Bots that play to win finish most hands before the pile runs out.
    EXPECT_GT(total.Finishes, total.Hands / 2);
}

TEST(BotTableTest, TwoPlayersSitOppositeEachOtherAndThreeOnTheFirstSeats)
{
    // At a table for two the seats are 0 and 2, which face each other; seat 1 stays out of use.
    for (const auto& [seats, expected] : {std::pair{2, std::vector<int>{0, 2}}, std::pair{3, std::vector<int>{0, 1, 2}},
                                          std::pair{4, std::vector<int>{0, 1, 2, 3}}}) {
        Runtime::SteppedClock clock;
        std::mt19937_64 random(1);
        std::int64_t nextUid = -1;
        Table table(TableSettings{.Id = 1, .RoomId = 1, .Stake = Stake, .Seats = seats}, Pace::Instant(), clock, random,
                    [&](std::int64_t) { return std::make_shared<Bot>(nextUid--, "Bot", BotChips); });
        std::vector<int> taken;
        // Four players try every table, so at the smaller ones the surplus gets an empty result
        // and adds nothing to the list.
        for (int player = 0; player < Hand::MostSeats; ++player)
            if (const auto seat = table.Sit(std::make_shared<Bot>(100 + player, "Player", BotChips)))
                taken.push_back(*seat);
        EXPECT_EQ(taken, expected) << seats << " seats";
        // At a table for two, seat 1 is not in use at all; at the larger ones the loop above has
        // filled it.
        EXPECT_FALSE(table.Sit(std::make_shared<Bot>(200, "Late", BotChips), 1)) << "a taken table has no seat 1";
    }
}

TEST(BotTableTest, BotsTakeAPersonsTimeAndNotAlwaysTheSameAtTheUsualPace)
{
    Runtime::SteppedClock clock;
    std::mt19937_64 random(5);
    std::int64_t nextUid = -1;
    const Pace usual;
    Table table(TableSettings{.Id = 1, .RoomId = 1, .Stake = Stake, .Seats = 4, .PlaysWithoutPeople = true}, usual,
                clock, random, [&](std::int64_t) { return std::make_shared<Bot>(nextUid--, "Bot", BotChips); });
    const Runtime::DateTime start = clock.UtcNow();
    std::vector<double> moments;
    table.OnMove.AddForEventLifetime([&](const Table&) { moments.push_back((clock.UtcNow() - start).TotalSeconds()); });
    table.FillWithBots();
    constexpr auto Tick = Runtime::TimeSpan::FromMilliseconds(10);
    // The clock moves before each tick, so the table sees the new time. The limit of 100,000 ticks
    // of 10 ms allows 1000 simulated seconds for two hands.
    for (int tick = 0; table.Tally().Hands < 2 && tick < 100'000; ++tick) {
        clock.Advance(Tick);
        table.Tick();
    }
    ASSERT_EQ(table.Tally().Hands, 2);
    // Every move in a hand follows a look at the rack; the long gaps are the waits between hands, and what happens
    // at one moment (a hand's last discard and its end) is one move.
    std::vector<double> thoughts;
    // Moves at 1.2, 3.0, 3.0 and 11.0 s give gaps of 1.8, 0 and 8; only 1.8 counts as thinking.
    for (std::size_t i = 1; i < moments.size(); ++i)
        if (const double gap = moments[i] - moments[i - 1]; gap > 0 && gap < 5)
            thoughts.push_back(gap);
    // This has to stop the test when there are too few gaps, since minmax on an empty range is
    // undefined and the average would divide by zero.
    ASSERT_GT(thoughts.size(), 20u);
    const auto [quickest, slowest] = std::ranges::minmax(thoughts);
    // Moves are only seen on whole ticks of 10 ms, so a gap can differ a little from the time
    // chosen; two ticks are allowed on either side of 1.2 to 2.8 s.
    EXPECT_GE(quickest, 1.2 - 0.02);
    EXPECT_LE(slowest, 2.8 + 0.02);
    // A fixed thinking time would give a spread near zero; the range allows up to 1.6 s.
    EXPECT_GT(slowest - quickest, 1.0) << "some moves take longer than others";
    // A turn is a draw and a discard: a few seconds, long enough to see what the bot did.
    const double average =
        std::accumulate(thoughts.begin(), thoughts.end(), 0.0) / static_cast<double>(thoughts.size());
    EXPECT_GE(2 * average, 3.0) << "a bot's turn takes " << 2 * average << " s";
}
