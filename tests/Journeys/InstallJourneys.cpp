/*
 * Starts the program on different data folders and under failing writes, then checks which guest
 * account the game server sees and what the screen shows. The account comes from the server's
 * online list, so each run must have gone offline before the next one signs in. The two disk
 * journeys make writes fail only around the start, and lift that before anything else is checked
 * or saved.
 */
#include "JourneyTest.h"

#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Support/FullDisk.h"
#include "sandbox/State/State.h"

#include <QQuickItem>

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
    // `PlayerUid` reads the first account online, so a guest still listed here would pass for the
    // next one.
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; }));

    UseInstall("second");
    SignInAsNewGuest();
    const std::int64_t second = PlayerUid();
    EXPECT_NE(second, first) << "a second install on the same machine is a guest of its own";
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("second");
    Quit();
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; }));

    // Both folders are opened again only after both guests exist, so a mix-up in either direction
    // shows.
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
    // By default SIGXFSZ ends the process; ignored, it leaves the write to fail with an error.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit full = saved;
    // Only the soft limit drops, so the saved one can be put back without privileges.
    full.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    Launch();
    // Kept in a variable, because a failing ASSERT here would return with the limit still in
    // force.
    const bool shown = WaitUntil([&] { return Shown("acceptButton") != nullptr; });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(shown) << "the start stopped before the login screen" << Keep("full-disk");
}

TEST_F(InstallJourney, AGuestWhoseIdentityCannotBeKeptIsToldSoOnTheMainScreen)
{
    // The install's device identifier cannot be written at the start; the servers' own files can later.
    {
        const FullDisk full;
        Launch();
        ASSERT_TRUE(WaitUntil([&] { return Shown("acceptButton") != nullptr; })) << "no login screen";
    }
    Tap("acceptButton");
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0; })) << "the guest was not signed in" << Keep("unkept-guest");
    // The expected words come from the program's own texts, so a rewording does not break the
    // check.
    const std::string notice = Platform::Get<Platform::Localization>().Translate("unkept_data_message");
    EXPECT_TRUE(WaitUntil([&] {
        const QQuickItem* label = Shown("messageLabel");
        return Shown("playNowButton") && label && label->property("text").toString().toStdString() == notice;
    })) << "no notice on the main screen"
        << Keep("unkept-main");
}

} // namespace
