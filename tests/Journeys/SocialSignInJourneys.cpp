#include "JourneyTest.h"

#include "sandbox/State/State.h"

namespace {

/// A player who signs in through the social network, on the sandbox's stand-in for its SDK.
class SocialSignInJourney : public JourneyTest
{
protected:
    /// The account of the player now on the game server, if any.
    std::optional<Sandbox::Account> Player()
    {
        const auto uid = PlayerUid();
        return uid ? Accounts().Find(uid) : std::nullopt;
    }
};

TEST_F(SocialSignInJourney, APlayerWhoSignsInThroughTheSocialNetworkIsSignedInAgainByHimselfAtTheNextStart)
{
    Launch();
    Tap("acceptButton");
    Tap("facebookLoginButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0; }))
        << "the sign-in never reached the game server" << Keep("social");
    const auto first = Player();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Kind, Sandbox::AccountKind::Social);
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("social-main");

    Quit();
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; }));
    Launch();
    // No button is pressed: the login screen signs the same account in by itself and opens the main screen.
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("social-again");
    ASSERT_EQ(PlayerUid(), first->Uid);
}

} // namespace
