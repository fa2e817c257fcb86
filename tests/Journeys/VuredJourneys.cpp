#include "JourneyTest.h"

#include "sandbox/GameServer/Play/Member.h"
#include "sandbox/GameServer/Play/Table.h"

using Runtime::TimeSpan;

TEST_F(JourneyTest, AVuredHandFromTheMainScreensCardEndsWithTheModesOwnResultNamingTheWinner)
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
    ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); })) << Keep("vrack");
    const std::string name = PlayerName();
    const auto player = PlayerTable()->Find(PlayerUid());
    const std::int64_t chips = player->Chips();

    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Win(PlayerUid()); })) << "the player's turn never came";
    ASSERT_TRUE(WaitUntil([&] { return TextOf("row0", "username") == name; }))
        << "the Vured result never named the player first" << Keep("vend");
    EXPECT_TRUE(ShownIn("row0", "crown"));
    EXPECT_GT(player->Chips(), chips);
}
