/*
 * Drives the settings, sign-out, profile and server-warning screens of the main menu by taps
 * alone, then checks the outcome on screen or in the sandbox's servers. Each journey starts from a
 * new guest on the main screen and goes forward by waiting until a named view field appears or
 * disappears. Texts are compared with what the same field read earlier, or with the exact sentence
 * expected. A wait that must hold for the next tap to make sense is an assertion that ends the
 * journey, while a final outcome is mostly an expectation.
 */
#include "JourneyTest.h"

#include "Core/Remote/Game/MessageId.h"
#include "sandbox/GameServer/ServerControl.h"
#include "sandbox/GameServer/Wire.h"

#include <QQuickItem>

using Runtime::TimeSpan;

namespace {

// A missing item reads as empty text, so the result of a lookup can be passed in without a null
// check.
std::string TextOfItem(const QQuickItem* item)
{
    return item ? item->property("text").toString().toStdString() : std::string();
}

} // namespace

TEST_F(JourneyTest, ALanguageChosenInTheSettingsRewritesTheScreensAndHoldsAtTheNextStart)
{
    SignInAsNewGuest();
    // Read before the language changes, as the yardstick for the main screen both after the change
    // and after the restart.
    const std::string playNowBefore = TextOfItem(Shown("playNowButton"));
    EnterTableList();
    Tap("settingsButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("language1") != nullptr; })) << Keep("settings");
    const std::string titleBefore = TextOfItem(Shown("titleText"));
    // Picks whichever of the two languages is not selected now, so the journey does not depend on
    // the language it starts in. The wait above also ensures that the language list is on screen
    // before its first entry is read.
    const char* other = Shown("language0")->property("selected").toBool() ? "language1" : "language0";

    Tap(other);
    EXPECT_TRUE(WaitUntil([&] { return TextOfItem(Shown("titleText")) != titleBefore; }))
        << "the settings' own texts stayed in the old language" << Keep("language");
    EXPECT_TRUE(Shown(other)->property("selected").toBool());
    PressBack();
    // The table list may carry a title of its own, so either a vanished title or the table list's
    // create button counts as having left the settings.
    ASSERT_TRUE(WaitUntil([&] { return Shown("titleText") == nullptr || Shown("createTableButton"); }));
    Tap("backButton");
    // The create button must be gone as well, since it marks the table list.
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") && !Shown("createTableButton"); }))
        << "never back on the main screen" << Keep("main");
    EXPECT_NE(TextOfItem(Shown("playNowButton")), playNowBefore) << "the main screen kept the old language";

    // Quitting keeps the data folder, so the second launch can find the choice there. No language
    // is tapped after it.
    Quit();
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("restarted");
    EXPECT_NE(TextOfItem(Shown("playNowButton")), playNowBefore) << "the next start forgot the chosen language";
}

TEST_F(JourneyTest, SigningOutInTheSettingsLeavesTheServerAndTheSameGuestCanSignInAgain)
{
    SignInAsNewGuest();
    // Kept from before the sign-out, to tell the same guest from a newly made one.
    const auto uid = PlayerUid();
    EnterTableList();
    Tap("settingsButton");
    Tap("logoutButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("guestButton") != nullptr; }))
        << "signing out never came back to the login screen" << Keep("signedout");
    // The login screen alone does not show that the server let go of the player; a uid of 0 does.
    EXPECT_TRUE(WaitUntil([&] { return PlayerUid() == 0; })) << "the game server still holds the signed-out player";

    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == uid; })) << "the guest could not sign in again" << Keep("again");
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("again-main");
}

TEST_F(JourneyTest, AfterSignInTheMakerReceivesTheExperimentRequestGzippedTrackingBatchesAndRemoteLogEntries)
{
    SignInAsNewGuest();
    // Header name and value are compared exactly, in lower case.
    const auto gzipped = [](const Sandbox::ReceivedRequest& request) {
        return std::ranges::any_of(request.Headers, [](const auto& header) {
            return header.first == "content-encoding" && header.second == "gzip";
        });
    };
    // Counted afresh at each call, so the wait below sees batches that arrive while it runs.
    const auto gzippedTracking = [&] { return std::ranges::count_if(Maker().Received().Matching("track/"), gzipped); };
    ASSERT_TRUE(WaitUntil([&] { return !Maker().Received().Matching("log/v1/app/").empty() && gzippedTracking() > 0; }))
        << Keep("maker-services");
    EXPECT_FALSE(Maker().Received().Matching("optimize/v3/assignments").empty());
    // The sign-in runs on to the main screen before the journey ends.
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("main-screen");
    // Let the sends in flight be answered before the app quits.
    Wait(TimeSpan::FromSeconds(5));
    // The mapping may come in any of the batches, so the flag gathers over all of them instead of
    // being expected of one.
    bool associated = false;
    for (const auto& batch : Maker().Received().Matching("track/")) {
        if (gzipped(batch))
            EXPECT_TRUE(batch.Json.has_value()) << batch.Path << ": the sandbox read the unzipped batch";
        associated =
            associated || (batch.Json && batch.Json->ToString().find("snuid_device_mapping") != std::string::npos);
    }
    // The game server's acceptance reaches the kit's facade, whose listeners associate the device with the player.
    EXPECT_TRUE(associated);
}

TEST_F(JourneyTest, TheTopBarsPictureOpensThePlayersOwnProfileOnItsStatisticsAndTheLevelOnItsLevelPage)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("main");
    Tap("profileButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("playedGamesText") != nullptr; }))
        << "the picture opened no statistics" << Keep("statistics");
    // The two pages are told apart by one field each: the statistics by the played games, the
    // level page by the current level. Each must show without the other.
    EXPECT_EQ(Shown("currentLevelValueText"), nullptr);
    Tap("closeButton");
    // The level button is tapped after the profile has left the screen, so that the profile does
    // not take the tap.
    ASSERT_TRUE(WaitUntil([&] { return Shown("userJoinDateLabel") == nullptr; })) << Keep("closed");

    Tap("levelButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("currentLevelValueText") != nullptr; }))
        << "the level opened no level page" << Keep("level");
    EXPECT_EQ(Shown("playedGamesText"), nullptr);
}

TEST_F(JourneyTest, AnUpdateAnnouncedOnTheMainScreenSaysInHowManyMinutesTheServerGoesAndNothingOfATable)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] {
        const QQuickItem* playNow = Shown("playNowButton");
        return playNow && Reaches(*playNow);
    })) << Keep("main");
    Sandbox::Json restart = Sandbox::Wire::Message(Quadrel::Core::MessageId::ServerRestart);
    restart["popupDuration"] = 5;
    // That is 320 seconds, and the warning below says 5 min: the 20 seconds left over must not
    // round it up to 6.
    restart["remainingSeconds"] = 5 * 60 + 20;
    GameServer().Control().Push(PlayerUid(), restart.dump());

    // The label must equal this sentence as a whole, so a word about a table added to it would
    // fail the journey.
    const std::string warning =
        "The game server will be updated in 5 min. You will be signed in again once it is back.";
    // Several views may expose a message label at the same time, so all those shown are searched,
    // not just the front-most.
    const auto warned = [&] {
        for (const QQuickItem* label : ShownAll("messageLabel"))
            if (TextOfItem(label) == warning)
                return true;
        return false;
    };
    EXPECT_TRUE(WaitUntil(warned)) << "no warning of the update in its minutes: " << TextOfItem(Shown("messageLabel"))
                                   << Keep("update-warning");
}
