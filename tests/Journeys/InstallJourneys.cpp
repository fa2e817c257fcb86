#include "JourneyTest.h"

#include "sandbox/State/State.h"

#include <csignal>

#include <sys/resource.h>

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

TEST_F(InstallJourney, AStartOnAFullDiskReachesTheLoginScreen)
{
    // No file may grow: every write of the program fails as on a full disk.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    full.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    Launch();
    const bool shown = WaitUntil([&] { return Shown("acceptButton") != nullptr; });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(shown) << "the start stopped before the login screen" << Keep("full-disk");
}

} // namespace
