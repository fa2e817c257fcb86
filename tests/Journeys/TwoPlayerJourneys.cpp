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

    /// Friends both: the first player makes a table of his own, invites the second from a free seat, and the second
    /// joins from the invitation that his room's table list shows.
    void InviteTheFriendToAFreshTable()
    {
        ASSERT_TRUE(Accounts().MakeFriends(PlayerUid(), Peer().Uid()));
        // Invitations are shown to a player who looks at a room's table list.
        Peer().EnterTableList();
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
        Tap("inviteCellButton");
        ASSERT_TRUE(WaitUntil([&] { return !GameServer().Control().ReceivedWith(TableInvite).empty(); }))
            << "the invitation was never sent" << Keep("invite-sent");
        ASSERT_TRUE(WaitUntil([&] { return Peer().Shows("slot0"); }))
            << "the invitation never reached the friend" << Peer().Keep("invitation");
        Peer().Tap("joinButton");
        ASSERT_TRUE(WaitUntil([&] { return GameServer().TableOf(Peer().Uid()) == PlayerTable(); }))
            << "the friend never came to the table" << Peer().Keep("joined");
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
       AFriendInvitedFromAFreeSeatJoinsFromTheInvitationOpensTheInvitersProfileSendsHimAGiftAcrossTheTableAndReportsHim)
{
    SignInBoth();
    ASSERT_NO_FATAL_FAILURE(InviteTheFriendToAFreshTable());
    const std::string seated = PlayerName();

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

    // The profile again, and a report of the inviter for its first reason.
    Peer().Tap(inviter);
    Peer().Tap("reportButton");
    Peer().Tap("firstReasonRow");
    Peer().TapIn("reportSection", "complaintField");
    Peer().TypeText("Insults the table");
    Peer().TapIn("reportSection", "sendButton");
    const std::pair<std::string, std::string> aboutTheInviter{"userId", std::to_string(PlayerUid())};
    EXPECT_TRUE(WaitUntil([&] {
        for (const auto& request : WebApi().Received().Matching("feedback/report/profile"))
            if (std::ranges::count(request.Form, aboutTheInviter) + std::ranges::count(request.Query, aboutTheInviter))
                return true;
        return false;
    })) << "no report of the inviter reached the web API"
        << Peer().Keep("report");
}

TEST_F(TwoPlayerJourney, ChipsSentToAFriendFromTheFriendsPanelAreCollectedThereAndBothTopBarsShowTheServersBalances)
{
    SignInBoth();
    // Chips go between friends who have played three hands today: the two play them at the first one's table.
    ASSERT_NO_FATAL_FAILURE(InviteTheFriendToAFreshTable());
    Sandbox::Table* table = PlayerTable();
    Tap("closeButton");
    Tap("startButton");
    for (int hand = 1; hand <= 3; ++hand) {
        ASSERT_TRUE(WaitUntil([&] { return table->IsPlaying() && table->HandId() >= hand; }))
            << "hand " << hand << " was never dealt" << Keep("deal");
        Wait(TimeSpan::FromSeconds(1));
        ASSERT_TRUE(GameServer().Control().Finish(table->Id()));
        ASSERT_TRUE(WaitUntil([&] { return !table->IsPlaying(); }));
    }
    for (auto* player : {static_cast<JourneyPeer*>(nullptr), &Peer()}) {
        if (player) {
            player->Tap("menuButton");
            player->Tap("leaveButton");
        } else {
            Tap("menuButton");
            Tap("leaveButton");
        }
    }
    ASSERT_TRUE(WaitUntil([&] { return !PlayerTable() && !GameServer().TableOf(Peer().Uid()); }))
        << "the two never left the table" << Keep("left") << Peer().Keep("left");

    const auto chips = [&](std::int64_t uid) { return Accounts().Find(uid)->Chips; };
    const auto shown = [](std::int64_t amount) {
        return QLocale(QLocale::English).toString(static_cast<qlonglong>(amount)).toStdString();
    };
    Tap("friendsButton");
    Tap("sendRowButton");
    ASSERT_TRUE(WaitUntil([&] { return !WebApi().Received().Matching("gift/friend_gift_chip/send").empty(); }))
        << "no chips were sent" << Keep("send");

    const std::int64_t before = chips(Peer().Uid());
    Peer().Tap("friendsButton");
    Peer().Tap("collectRowButton");
    ASSERT_TRUE(WaitUntil([&] { return chips(Peer().Uid()) > before; }))
        << "nothing was collected" << Peer().Keep("collect");
    Peer().PressBack();
    PressBack();
    EXPECT_TRUE(WaitUntil([&] {
        return Peer().TextOf({.Field = "playerChips"}) == shown(chips(Peer().Uid())) &&
               Journeys::TextOf(Shown("playerChips"), "").toStdString() == shown(chips(PlayerUid()));
    })) << "the top bars show "
        << Journeys::TextOf(Shown("playerChips"), "").toStdString() << " and "
        << Peer().TextOf({.Field = "playerChips"}) << Keep("balances") << Peer().Keep("balances");
}

} // namespace
