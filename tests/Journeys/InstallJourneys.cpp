#include "JourneyTest.h"

#include "sandbox/State/State.h"

namespace {

using InstallJourney = JourneyTest;

TEST_F(InstallJourney, TwoInstallsAreTwoGuestsAndEachStaysItselfAcrossRestarts)
{
    SignInAsNewGuest();
    const std::int64_t first = PlayerUid();
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("first");
    Quit();
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; }));

    UseInstall("second");
    SignInAsNewGuest();
    const std::int64_t second = PlayerUid();
    EXPECT_NE(second, first) << "a second install on the same machine is a guest of its own";
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("second");
    Quit();
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; }));

    for (const auto& [install, uid] : {std::pair{"app", first}, std::pair{"second", second}}) {
        UseInstall(install);
        Launch();
        // A returning guest is signed in by the login screen, or by the guest button where it still shows.
        ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0 || Shown("guestButton"); })) << Keep("again");
        if (PlayerUid() == 0)
            Tap("guestButton");
        ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0; })) << Keep("again-signed-in");
        EXPECT_EQ(PlayerUid(), uid) << install;
        ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("again-main");
        Quit();
        ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; }));
    }
}

} // namespace
