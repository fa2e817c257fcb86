#include "JourneyTest.h"

#include "Platform/Host/IClipboard.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "sandbox/GameServer/Play/Table.h"
#include "sandbox/State/State.h"

#include <QQuickItem>

namespace {

/// A player who signs in through the social network, on the sandbox's stand-in for its SDK.
class SocialSignInJourney : public JourneyTest
{
protected:
    /// Presses the social network's sign-in on a first start and waits for the main screen.
    void SignInThroughTheSocialNetwork()
    {
        Launch();
        Tap("acceptButton");
        Tap("facebookLoginButton");
        ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0 && Shown("playNowButton") != nullptr; }))
            << "the sign-in never reached the main screen" << Keep("social");
    }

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

TEST_F(SocialSignInJourney, APlayerSentAwayForTooFewChipsIsOfferedToInviteFriendsBackInTheLobby)
{
    SignInThroughTheSocialNetwork();
    const auto uid = PlayerUid();
    const std::int64_t chips = Player()->Chips;
    EnterTableList();
    // A table whose stake takes every chip the player has: one lost hand and he can no longer pay for the next.
    const int tableId = GameServer().Control().OpenTableOfBots(uid, 3, chips);
    ASSERT_NE(tableId, 0);
    Sandbox::Table* table = GameServer().Lobby().FindTable(tableId);
    ASSERT_TRUE(WaitUntil([&] { return table->IsPlaying(); }));
    TapAFreeSeatOnceSeated(3);
    ASSERT_TRUE(WaitUntil([&] { return PlayerTable() == table; })) << Keep("kick-watch");
    Tap("leftButton");
    Tap("sitButton");
    ASSERT_TRUE(WaitUntil([&] { return table->SeatOf(uid).has_value(); })) << Keep("kick-sit");
    const int watchedHand = table->HandId();
    // The bots' hand ends at once; the next one deals the player in.
    if (table->IsPlaying())
        GameServer().Control().Finish(tableId);
    ASSERT_TRUE(WaitUntil([&] { return table->IsPlaying() && table->HandId() > watchedHand && !ServerRack().empty(); }))
        << "the player was never dealt in" << Keep("kick-dealt");

    // A bot wins the hand; the player's stake is gone and the server takes his seat.
    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Lose(uid); })) << Keep("kick-lose");
    ASSERT_TRUE(WaitUntil([&] { return !table->SeatOf(uid); })) << "the server kept the seat" << Keep("kick-seat");
    EXPECT_EQ(Accounts().Find(uid)->Chips, 0);

    auto& texts = Platform::Get<Platform::Localization>();
    const auto messageShown = [&](const std::string& key) {
        const QQuickItem* label = Shown("messageLabel");
        return label && label->property("text").toString().toStdString() == texts.Translate(key);
    };
    // The game takes him away from the table by itself and says why.
    ASSERT_TRUE(WaitUntil([&] { return messageShown("kicked_1"); }))
        << "the lobby never said why the player left" << Keep("kick-message");
    EXPECT_FALSE(PlayerTable()) << "the game kept watching the table";
    EXPECT_FALSE(Shown("inviteButton")) << "the offer waits for the message to be read";
    Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("inviteButton") && Reaches(*Shown("inviteButton")); }))
        << "no offer to invite friends" << Keep("kick-invite");

    Platform::Get<Platform::IClipboard>().SetText("");
    Tap("inviteButton");
    EXPECT_TRUE(WaitUntil([&] { return !Shown("inviteButton"); })) << "the offer stayed open" << Keep("kick-invited");
    EXPECT_TRUE(Platform::Get<Platform::IClipboard>().Text().starts_with(texts.Translate("invite_friends_text")))
        << "the invitation went nowhere: " << Platform::Get<Platform::IClipboard>().Text();
    // A desktop has no share sheet: the player is told that the invitation waits on the clipboard.
    ASSERT_TRUE(WaitUntil([&] { return messageShown("invite_copied"); })) << Keep("kick-copied");
    Tap("rightButton");
    // Back from a game without a chip, he is then offered chips; closed, it leaves the main screen to him.
    ASSERT_TRUE(WaitUntil([&] { return Shown("chipHolder0") != nullptr; })) << "no chip offer" << Keep("kick-offer");
    Tap("closeButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
        << "the main screen stayed covered" << Keep("kick-after");
}

} // namespace
