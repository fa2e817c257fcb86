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

/// Two players on one sandbox, each in a program of his own: the journey's own and its second player's.
class TwoPlayerJourney : public JourneyTest
{
protected:
    /// Both signed in as new guests, the first player before the second.
    void SignInBoth()
    {
        SignInAsNewGuest();
        Peer().SignInAsNewGuest();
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

TEST_F(TwoPlayerJourney, APlayerWaitingAtHisOwnTableInvitesFromAFreeSeatAndFindsHisOnlineFriendAmongTheInvitable)
{
    SignInBoth();
    ASSERT_TRUE(Accounts().MakeFriends(PlayerUid(), Peer().Uid()));
    // A table of his own waits for players under the pre-game popup, and its free seats invite them all the same.
    EnterTableList();
    Tap("createTableButton");
    Tap("createButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerTable() != nullptr; })) << "no table was made" << Keep("created");
    ASSERT_TRUE(WaitUntil([&] { return Shown("leaveButton") != nullptr; })) << Keep("waiting");
    Tap("inviteButton");
    Tap("friendsTab");
    EXPECT_TRUE(WaitUntil([&] { return Shown("cells") != nullptr && Shown("emptyText") == nullptr; }))
        << "the friend was not offered" << Keep("friends");
}

} // namespace
