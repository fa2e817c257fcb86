#include "JourneyPeer.h"
#include "JourneyTest.h"

#include "sandbox/GameServer/Play/Table.h"
#include "sandbox/GameServer/ServerControl.h"

#include <QQuickItem>

#include <algorithm>

using Runtime::TimeSpan;

namespace {

/// What the sandbox gives a new guest.
constexpr std::int64_t StartingChips = 10'000;

/// The game server's command that invites a player to the sender's table.
constexpr int TableInvite = 1043;

/// Two players on one sandbox, each in a program of his own: the journey's own and its second player's.
class TwoPlayerJourney : public JourneyTest
{
protected:
    /// Both signed in as new guests, the first player before the second.
    void SignInBoth()
    {
        SignInAsNewGuest();
        ShowWindow();
        Peer().SignInAsNewGuest();
        Peer().ShowWindow();
    }

    bool AreFriends(std::int64_t uid, std::int64_t other)
    {
        const auto account = Accounts().Find(uid);
        return account && std::ranges::find(account->Friends, other) != account->Friends.end();
    }

    /// The first player sits down at a table of two bots, by the table list, where the second can join him.
    Sandbox::Table* SitAtATableOfTwoBots()
    {
        EnterTableList();
        const int id = GameServer().Control().OpenTableOfBots(PlayerUid(), 2, StartingChips / 2);
        Sandbox::Table* table = GameServer().Lobby().FindTable(id);
        EXPECT_TRUE(table && WaitUntil([&] { return table->IsPlaying(); }));
        TapAFreeSeatOnceSeated(2);
        // Coming in during a hand, the player watches first and then takes the seat offered.
        Tap("leftButton");
        Tap("sitButton");
        EXPECT_TRUE(WaitUntil([&] { return table && table->SeatOf(PlayerUid()).has_value(); }))
            << "the player never took the seat" << Keep("sit");
        return table;
    }
};

TEST_F(TwoPlayerJourney, AWatcherAsksASeatedPlayerToBeFriendsFromHisProfileAndIsAcceptedInTheIncomingPopup)
{
    SignInBoth();
    Sandbox::Table* table = SitAtATableOfTwoBots();
    ASSERT_TRUE(table);
    const std::string seated = PlayerName();

    Peer().EnterTableList();
    Peer().TapAFreeSeatOnceSeated(3);
    ASSERT_TRUE(WaitUntil([&] { return GameServer().TableOf(Peer().Uid()) == table; }))
        << "the second player never came to the table" << Peer().Keep("watch");
    Peer().Tap("leftButton");
    Peer().Tap({.Field = "avatarButton", .Label = "nameLabel", .Text = QString::fromStdString(seated)});
    Peer().Tap("addFriendButton");

    Tap("acceptButton");
    EXPECT_TRUE(WaitUntil([&] {
        return AreFriends(PlayerUid(), Peer().Uid()) && AreFriends(Peer().Uid(), PlayerUid());
    })) << "the answer never made them friends"
        << Keep("accepted");
    EXPECT_TRUE(WaitUntil([&] { return Shown("acceptButton") == nullptr; })) << Keep("request-closed");
}

TEST_F(TwoPlayerJourney,
       AFriendInvitedFromAFreeSeatJoinsFromTheInvitationOpensTheInvitersProfileAndSendsHimAGiftAcrossTheTable)
{
    SignInBoth();
    ASSERT_TRUE(Accounts().MakeFriends(PlayerUid(), Peer().Uid()));
    // Invitations are shown to a player who looks at a room's table list.
    Peer().EnterTableList();
    // A table of his own waits for players under the pre-game popup, and its free seats invite them all the same.
    EnterTableList();
    Tap("createTableButton");
    Tap("createButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerTable() != nullptr; })) << "no table was made" << Keep("created");
    ASSERT_TRUE(WaitUntil([&] { return Shown("leaveButton") != nullptr; })) << Keep("waiting");
    const std::string seated = PlayerName();
    Tap("inviteButton");
    Tap("friendsTab");
    EXPECT_TRUE(WaitUntil([&] { return Shown("cells") != nullptr && Shown("emptyText") == nullptr; }))
        << "the friend was not offered" << Keep("friends");
    Tap("inviteCellButton");
    ASSERT_TRUE(WaitUntil([&] { return !GameServer().Control().ReceivedWith(TableInvite).empty(); }))
        << "the invitation was never sent" << Keep("invite-sent");
    ASSERT_TRUE(WaitUntil([&] { return Peer().Shows("slot0"); }))
        << "the invitation never reached the friend" << Peer().Keep("invitation");
    Peer().Tap("joinButton");
    ASSERT_TRUE(WaitUntil([&] { return GameServer().TableOf(Peer().Uid()) == PlayerTable(); }))
        << "the friend never came to the table" << Peer().Keep("joined");

    // At the table the friend opens the inviter's profile: the level and the statistics first, then the achievements.
    const Journeys::ItemQuery inviter{
        .Field = "avatarButton", .Label = "nameLabel", .Text = QString::fromStdString(seated)};
    Peer().Tap(inviter);
    EXPECT_TRUE(WaitUntil([&] { return !Peer().TextOf({.Field = "playedGamesText"}).empty(); }))
        << "no statistics" << Peer().Keep("statistics");
    EXPECT_EQ(Peer().TextOf({.Field = "userLevelLabel"}), "1") << Peer().Keep("level");
    Peer().Tap("achievementsTab");
    EXPECT_TRUE(WaitUntil([&] { return Peer().Shows("bronzeTab"); }))
        << "no achievements" << Peer().Keep("achievements");

    // A gift chosen in the gift section flies across the table on both screens, and the profile closes on it.
    Peer().Tap("sendGiftButton");
    bool flewHere = false;
    bool flewThere = false;
    WatchFrames([&] {
        flewHere = flewHere || Shown("flyingGiftPicture") != nullptr;
        flewThere = flewThere || Peer().Shows("flyingGiftPicture");
    });
    Peer().Tap("firstGiftCard");
    EXPECT_TRUE(WaitUntil([&] { return flewHere && flewThere; })) << "the gift flew "
                                                                  << (flewHere    ? "for the receiver only"
                                                                      : flewThere ? "for the giver only"
                                                                                  : "nowhere")
                                                                  << Keep("gift") << Peer().Keep("gift");
    WatchFrames({});
    EXPECT_TRUE(WaitUntil([&] { return !Peer().Shows("sendGiftButton") && Peer().Shows(inviter); }))
        << "the giver's table did not come back" << Peer().Keep("after-gift");
}

} // namespace
