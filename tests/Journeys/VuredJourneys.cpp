/*
 * Plays a Vured hand through the app's own screens and checks the outcome against the sandbox
 * server's table. Both tests start from the same fixture step, which ends with the player seated
 * in a running hand; one then wins the hand, the other leaves it midway.
 */
#include "JourneyTest.h"

#include "Core/Utils/Util.h"

#include "sandbox/GameServer/Play/Member.h"
#include "sandbox/GameServer/Play/Table.h"

using Quadrel::Core::Util;
using Runtime::TimeSpan;

namespace {

class VuredJourney : public JourneyTest
{
protected:
    /// From the main screen's card, past the mode's own tutorial, to a seat at a dealt Vured hand whose rack is shown.
    void SitAtADealtVuredHand()
    {
        SignInAsNewGuest();
        TapIn("vuredCard", "joinButton");
        // The mode explains itself on the first visit.
        ASSERT_TRUE(WaitUntil([&] { return Shown("page1Text") != nullptr; })) << "no tutorial" << Keep("tutorial");
        Tap("backButton");
        ASSERT_TRUE(WaitUntil([&] { return !Shown("page1Text"); }));
        TapIn("card0", "playNowButton");
        ASSERT_TRUE(WaitUntil([&] {
            const auto* table = PlayerTable();
            return table && table->Settings().Vured && table->IsPlaying() && table->SeatOf(PlayerUid());
        })) << "the player never sat at a dealt Vured hand"
            << Keep("vured");
        // Two empty racks would compare equal, so the screen's rack must hold tiles before it is
        // matched with the server's.
        ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); })) << Keep("vrack");
    }
};

} // namespace

TEST_F(VuredJourney, AVuredHandFromTheMainScreensCardEndsWithTheModesOwnResultNamingTheWinner)
{
    // A fatal failure inside the helper returns only from the helper; this wrapper ends the test
    // too, before PlayerTable() is dereferenced.
    ASSERT_NO_FATAL_FAILURE(SitAtADealtVuredHand());
    const std::string name = PlayerName();
    const auto player = PlayerTable()->Find(PlayerUid());
    const std::int64_t chips = player->Chips();

    // Win is called again at each check until it returns true, so this wait also performs the win.
    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Win(PlayerUid()); })) << "the player's turn never came";
    ASSERT_TRUE(WaitUntil([&] { return TextOf("row0", "username") == name; }))
        << "the Vured result never named the player first" << Keep("vend");
    EXPECT_TRUE(ShownIn("row0", "crown"));
    EXPECT_GT(player->Chips(), chips);
}

TEST_F(VuredJourney, AVuredTableIsLeftMidHandFromItsMenuOnceThePlayerHasConfirmedItCostsHisStake)
{
    ASSERT_NO_FATAL_FAILURE(SitAtADealtVuredHand());
    Tap("menuButton");
    Tap("leaveButton");
    // Read while the player still has a table, since PlayerTable() is null once he has left.
    const std::string stake = Util::ChipFormat(PlayerTable()->Settings().Stake, false, false);
    const std::string confirm = Util::LocalizedFormat("exit", stake);
    ASSERT_TRUE(WaitUntil([&] { return ShownWhere("messageLabel", "messageLabel", confirm) != nullptr; }))
        << "leaving was not confirmed first" << Keep("vleave-confirm");
    Tap("leftButton");
    // The first question must be gone, or the wait for the second could be met by it.
    ASSERT_TRUE(WaitUntil([&] { return !ShownWhere("messageLabel", "messageLabel", confirm); }));
    EXPECT_TRUE(PlayerTable() && PlayerTable()->SeatOf(PlayerUid())) << "a closed question left the table";

    Tap("menuButton");
    Tap("leaveButton");
    ASSERT_TRUE(WaitUntil([&] { return ShownWhere("messageLabel", "messageLabel", confirm) != nullptr; }));
    Tap("rightButton");
    // Leaving counts only when the screen shows the lobby's card and the server no longer has him
    // at a table.
    ASSERT_TRUE(WaitUntil([&] { return Shown("card0") != nullptr && PlayerTable() == nullptr; }))
        << "not back in the Vured lobby" << Keep("vleft");
}
