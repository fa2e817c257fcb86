#include "JourneyTest.h"

#include "sandbox/GameServer/Play/Table.h"

#include <gmock/gmock.h>

using Runtime::TimeSpan;

namespace {

/// Longer than the server's turn: its timer plays for a player who does nothing.
constexpr TimeSpan PastTheTurn = TimeSpan::FromSeconds(30);

} // namespace

TEST_F(JourneyTest, ANewPlayerSignsInAsAGuestSitsDownByPlayNowAndHoldsTheDealtRack)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }))
        << "the rack on screen never matched the server's hand: " << testing::PrintToString(ScreenRack()) << " vs "
        << testing::PrintToString(ServerRack()) << Keep("rack");
    EXPECT_GE(ServerRack().size(), 14U);
}

TEST_F(JourneyTest, ATurnLeftToRunOutIsPlayedByTheServerAndTheRackFollows)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    auto* table = PlayerTable();
    const int seat = *table->SeatOf(PlayerUid());
    ASSERT_TRUE(WaitUntil([&] { return table->CurrentHand()->Turn() == seat; })) << "the player's turn never came";
    const int handId = table->HandId();
    const auto discarded = table->CurrentHand()->Stack(seat).size();

    Wait(PastTheTurn);

    ASSERT_EQ(table->HandId(), handId);
    EXPECT_GT(table->CurrentHand()->Stack(seat).size(), discarded) << "nobody played the player's turn when it ran out";
    EXPECT_TRUE(WaitUntil([&] { return ScreenRack() == ServerRack(); }))
        << "the rack did not follow the automatic move";
}
