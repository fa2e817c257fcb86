/*
 * Plays whole user journeys through the client's real screens: lists, leaderboard, reports, friend
 * requests, invitations, friends panel and chat. Each test signs in a guest, taps items by name,
 * and polls with WaitUntil until the screen or the sandbox servers show the result. The state
 * behind a screen is prepared or checked through the sandbox accounts, game server and web API, so
 * a test can compare what the player sees with what was sent. The helpers read QML models and
 * properties by name and answer with an empty value or null while the item is not there, which
 * lets them be polled from the first moment.
 */
#include "JourneyTest.h"

#include "Core/Remote/Game/MessageId.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Friends/FriendsView.h"
#include "Core/View/Concrete/Game/Seat/BasicGameProfileView.h"
#include "JourneyPeer.h"
#include "Platform/Scene/Scene.h"
#include "sandbox/GameServer/Play/Member.h"
#include "sandbox/GameServer/Play/Table.h"
#include "sandbox/GameServer/ServerControl.h"
#include "sandbox/GameServer/Wire.h"
#include "sandbox/State/Weeks.h"

#include <QAbstractItemModel>
#include <QQuickItem>

using Runtime::TimeSpan;

namespace {

/// The values of the player's own row of a weekly list on screen, empty when the list has none.
QVariantMap OwnRow(const QQuickItem* panel)
{
    // An item without a "rows" property yields an invalid QVariant, which casts to null, so a
    // closed panel and a panel without a model both end in the empty map.
    auto* rows = panel ? qvariant_cast<QAbstractItemModel*>(panel->property("rows")) : nullptr;
    if (!rows)
        return {};
    // The role numbers belong to the model, so they are looked up by name. key() returns 0 when no
    // role has the name, so a renamed role would quietly read role 0 instead of failing here.
    const QHash<int, QByteArray> roles = rows->roleNames();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (!rows->data(rows->index(row, 0), roles.key("own")).toBool())
            continue;
        // Copies each role's value under its name, so that callers can ask for "picture" without
        // knowing the model, and the result does not depend on the row staying where it is.
        QVariantMap values;
        for (const auto& [role, name] : roles.asKeyValueRange())
            values[QString::fromUtf8(name)] = rows->data(rows->index(row, 0), role);
        return values;
    }
    return {};
}

/// The value `key` of every shown cell of the leaderboard on screen.
std::vector<QString> LeaderboardCells(const QQuickItem* popup, const char* key)
{
    // As with the weekly rows, a missing popup or model gives an empty list, so callers test for
    // empty before they index.
    auto* cells = popup ? qvariant_cast<QAbstractItemModel*>(popup->property("cellModel")) : nullptr;
    std::vector<QString> values;
    if (!cells)
        return values;
    const QHash<int, QByteArray> roles = cells->roleNames();
    // Hidden cells are skipped, so positions in the result count shown cells and not model rows:
    // with row 0 hidden and row 1 shown, element 0 comes from row 1.
    for (int row = 0; row < cells->rowCount(); ++row)
        if (cells->data(cells->index(row, 0), roles.key("shown")).toBool())
            values.push_back(cells->data(cells->index(row, 0), roles.key(key)).toString());
    return values;
}

} // namespace

TEST_F(JourneyTest, TheWeeklyListsShowANewPlayerWhoWonChipsAmongTheChipWinnersWithHisPictureFromTheServer)
{
    SignInAsNewGuest();
    // What a first hand won would have counted this week.
    ASSERT_TRUE(Accounts().Update(PlayerUid(), [&](Sandbox::Account& account) {
        // Uses the accounts' own clock, so the win is entered at the time the sandbox takes as
        // now. It has to be there before the list is opened below.
        Sandbox::AddToWeek(account, Accounts().Clock().UtcNow().ToUnixMilliseconds(), {.ChipsWon = 2'500});
    }));
    Tap("top25Button");
    // OwnRow is empty both while the panel is still coming and while it has no row for the player,
    // so this one wait covers both.
    ASSERT_TRUE(WaitUntil([&] { return !OwnRow(Shown("current2")).isEmpty(); }))
        << "the player's own row never showed in the chip list" << Keep("weekly");
    // The row can show before its picture does. A missing key reads as an empty string, which
    // fails the prefix test and keeps the wait going.
    EXPECT_TRUE(WaitUntil([&] {
        return OwnRow(Shown("current2"))["picture"].toString().startsWith("image://remote/");
    })) << "the player's picture never came through the picture cache"
        << Keep("weekly-picture");

    Tap("tab2");
    // Both halves matter: the rules must have come and the chip list must have gone, or the two
    // tabs would be lying over each other.
    EXPECT_TRUE(WaitUntil([&] { return Shown("rulesText") != nullptr && Shown("current2") == nullptr; }))
        << Keep("rules");
    PressBack();
    // A single back press has to leave the lists altogether, even from a tab that was opened
    // second. The play button proves that the main screen is what remains.
    EXPECT_TRUE(WaitUntil([&] { return Shown("tab2") == nullptr && Shown("playNowButton") != nullptr; }))
        << "the back key did not close the lists" << Keep("closed");
}

TEST_F(JourneyTest, TheLeaderboardOfATableListRanksThePlayerWithHisPictureAndOffersTheRoomSection)
{
    SignInAsNewGuest();
    EnterTableList();
    Tap("leaderboardButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("roomButton") != nullptr; })) << Keep("leaderboard");
    // The popup's own item, which holds the cells' model.
    const auto root = [&]() -> const QQuickItem* {
        // Climbs from a button known by name to the first ancestor with a valid "cellModel"
        // property. It ends in null when the button is not shown or no ancestor has the property,
        // and LeaderboardCells accepts that null.
        const QQuickItem* item = Shown("roomButton");
        while (item && !item->property("cellModel").isValid())
            item = item->parentItem();
        return item;
    };
    // Waits for the ranks before the pictures, so that a failure tells a list that never loaded
    // from a picture that never loaded.
    ASSERT_TRUE(WaitUntil([&] { return !LeaderboardCells(root(), "rank").empty(); }))
        << "the top players never came" << Keep("leaderboard-top");
    EXPECT_TRUE(WaitUntil([&] {
        // The cells are read afresh on each poll and may be empty on any of them, hence the check
        // before element 0 is used.
        const auto pictures = LeaderboardCells(root(), "picture");
        return !pictures.empty() && pictures[0].startsWith("image://remote/");
    })) << "the first player's picture never came through the picture cache"
        << Keep("leaderboard-picture");

    Tap("roomButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("roomButton")->property("selected").toBool(); }));
    PressBack();
    // The create button belongs to the table list, so finding it shows that back closed only the
    // popup and did not leave the list as well.
    EXPECT_TRUE(WaitUntil([&] { return Shown("roomButton") == nullptr && Shown("createTableButton") != nullptr; }))
        << "the back key did not close the leaderboard" << Keep("leaderboard-closed");
}

namespace {

/// The reason row `index` of the report section on screen.
QQuickItem* ReasonRow(const QQuickItem* section, int index)
{
    auto* rows = section ? section->property("reasonRepeater").value<QQuickItem*>() : nullptr;
    QQuickItem* row = nullptr;
    // itemAt is called by name through the meta-object because the Repeater's C++ class is not
    // part of Qt's public interface. If the call fails or no item has that index, row keeps its
    // null.
    if (rows)
        QMetaObject::invokeMethod(rows, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index));
    // A hidden row counts as absent, so a non-null answer means a row that can be seen and tapped.
    return row && row->isVisible() ? row : nullptr;
}

} // namespace

TEST_F(JourneyTest, APlayerAtTheTableIsReportedFromHisProfileWithOneTapOnAReason)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const auto botSeat = [] {
        // A negative uid marks a bot. The scene is searched anew on each call, so no pointer to a
        // seat view is held while the table changes.
        for (const auto* seat : Platform::Scene::Current().FindAll<Quadrel::Core::BasicGameProfileView>())
            if (seat->UserUid() < 0 && seat->AvatarItem() && seat->AvatarItem()->isVisible())
                return seat;
        // The cast gives this return the same type as the one in the loop, which a lambda with a
        // deduced return type requires.
        return static_cast<const Quadrel::Core::BasicGameProfileView*>(nullptr);
    };
    ASSERT_TRUE(WaitUntil([&] { return botSeat() != nullptr; })) << "no bot sits at the table" << Keep("no-bot");
    // Kept now because a later botSeat() call may find another bot or none, while the report must
    // be compared with the one whose profile was opened.
    const std::int64_t reported = botSeat()->UserUid();
    TapWhenFree([&] { return botSeat() ? botSeat()->AvatarItem() : nullptr; }, "the bot's seat");

    // The bot's profile reads like a player's: its chips and the day it joined.
    ASSERT_TRUE(WaitUntil([&] { return Shown("userJoinDateLabel") != nullptr; })) << Keep("no-profile");
    // The label can show before its text is filled in, so an empty text keeps waiting. 1970 is how
    // a join time of zero would read, since Unix time starts there.
    EXPECT_TRUE(WaitUntil([&] {
        const QQuickItem* date = Shown("userJoinDateLabel");
        const QString text = date ? date->property("text").toString() : QString();
        return !text.isEmpty() && !text.contains("1970");
    })) << "the bot joined in 1970"
        << Keep("bot-profile");
    const QQuickItem* chips = Shown("userChipsLabel");
    ASSERT_NE(chips, nullptr);
    EXPECT_NE(chips->property("text").toString(), "0") << Keep("bot-chips");
    // The absence of the button means something only here, after the date and chips have shown
    // that the profile is open.
    EXPECT_EQ(Shown("addFriendButton"), nullptr) << "a bot was offered as a friend";

    Tap("reportButton");
    const auto section = [&] { return Shown("reportSection"); };
    ASSERT_TRUE(WaitUntil([&] { return ReasonRow(section(), 0) != nullptr; })) << Keep("report-tab");
    // One tap, as a player gives it, ticks the reason.
    TapWhenFree([&] { return ReasonRow(section(), 0); }, "the first reason");
    // The list must hold exactly one entry, index 0. The short limit ties the tick to the single
    // tap before it.
    EXPECT_TRUE(WaitUntil([&] { return section()->property("selectedReasons").toList() == QVariantList{0}; },
                          TimeSpan::FromSeconds(1)))
        << "the first tap on a reason did not tick it" << Keep("reason");

    TapWhenFree([&] { return section() ? section()->property("complaintField").value<QQuickItem*>() : nullptr; },
                "the complaint");
    TypeText("Insults the table");

    // A report that the server cannot take says so and keeps the form, whose send waits for a change.
    WebApi().Script("feedback/report/profile", Sandbox::HttpReply::Text("unavailable", 503));
    TapIn("reportSection", "sendButton");
    // The text is compared with the localized string instead of a fixed sentence, so the check
    // does not depend on the language in use.
    ASSERT_TRUE(WaitUntil([&] {
        const QQuickItem* message = Shown("messageLabel");
        return message &&
               message->property("text").toString().toStdString() == Quadrel::Core::Util::Localized("complaint_failed");
    })) << Keep("report-failed");
    Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") == nullptr; }));
    // The tick must survive the failed send, so that the player can try again without filling in
    // the form anew.
    EXPECT_EQ(section()->property("selectedReasons").toList(), QVariantList{0});
    // Takes the 503 reply away before the second send, which has to be answered normally.
    WebApi().ClearScripts();

    TapWhenFree([&] { return section() ? section()->property("complaintField").value<QQuickItem*>() : nullptr; },
                "the complaint");
    // Differs from the first text, which is the change the send button waits for. The check
    // further down expects this sentence alone, so the typing has to replace what the failed
    // attempt left in the field.
    TypeText("Insults the table in every hand");
    // The failed attempt went to the same path and may already be counted. Waiting for a larger
    // number, and not just for any request, makes sure that the last entry is the second report.
    const auto before = WebApi().Received().Matching("feedback/report/profile").size();
    TapIn("reportSection", "sendButton");

    ASSERT_TRUE(WaitUntil([&] { return WebApi().Received().Matching("feedback/report/profile").size() > before; }))
        << "the report never reached the server" << Keep("report-sent");
    const Sandbox::ReceivedRequest report = WebApi().Received().Matching("feedback/report/profile").back();
    const auto parameter = [&](const char* name) {
        // Looks in the form first, then in the query, and gives an empty string when neither has
        // the name, so a missing parameter fails its comparison with a readable message.
        return Sandbox::Lookup(report.Form, name).value_or(Sandbox::Lookup(report.Query, name).value_or(""));
    };
    // The two ids are easy to swap: userId is the player reported, myUserId the one who reports.
    EXPECT_EQ(parameter("userId"), std::to_string(reported));
    EXPECT_EQ(parameter("myUserId"), std::to_string(PlayerUid()));
    EXPECT_EQ(parameter("categoryId"), "0") << "the first reason of a player at a dealt hand";
    // The field takes several lines: the Return that ends the typing is a line of its own.
    EXPECT_EQ(QString::fromStdString(parameter("messageTxt")).trimmed(), "Insults the table in every hand");
    EXPECT_EQ(report.Status, 200);

    // The popup says that it went through.
    ASSERT_TRUE(WaitUntil([&] {
        const QQuickItem* message = Shown("messageLabel");
        return message && message->property("text").toString().toStdString() ==
                              Quadrel::Core::Util::Localized("complaint_success");
    })) << Keep("report-popup");
    Tap("rightButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("messageLabel") == nullptr; }));
    // The counterpart of the check after the failure: the form is kept when the report fails and
    // emptied when it succeeds.
    EXPECT_TRUE(section()->property("selectedReasons").toList().isEmpty()) << "a sent report clears its form";
}

namespace {

/// A player who asks the journey's player to be friends, by the game server's own message.
std::string FriendRequestFrom(std::int64_t player, std::int64_t asker, const std::string& name)
{
    // "fuid" is the player who is asked and "uid" the one who asks. The text is what Push hands to
    // the player's connection.
    return Sandbox::Json{{"command", Quadrel::Core::MessageId::AddFriend},
                         {"fuid", player},
                         {"uid", asker},
                         {"name", name},
                         {"chips", 1000}}
        .dump();
}

/// An invitation to a table of that stake, from a player who waits there.
std::string InvitationTo(std::int64_t stake, std::int64_t inviter)
{
    // The safe is always twice the stake, so a stake of 500 gives 1000. The inviter appears twice,
    // as the sender and as the only player at the table.
    return Sandbox::Json{
        {"command", Quadrel::Core::MessageId::InvitedToTable},
        {"inviter", inviter},
        {"gameCost", stake},
        {"gameSafe", stake * 2},
        {"isPlus", false},
        {"maxPlayerCount", 4},
        {"players",
         Sandbox::Json::array({Sandbox::Json{{"uid", inviter}, {"chips", 50'000}, {"level", 3}, {"name", "Inviter"}}})}}
        .dump();
}

} // namespace

TEST_F(JourneyTest, FriendRequestsThatArriveTogetherAreAskedOneAtATimeAndTheWaitingOneComesWithTheNextArrival)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const std::int64_t me = PlayerUid();
    // Both requests are pushed before either is answered, so the second one has to queue behind
    // the first.
    GameServer().Control().Push(me, FriendRequestFrom(me, 900'001, "Ayla"));
    GameServer().Control().Push(me, FriendRequestFrom(me, 900'002, "Berk"));
    // Gives an empty string while no request is on screen, so the same lambda checks both who is
    // asking and that nobody is.
    const auto shownName = [&] {
        const QQuickItem* name = Shown("nameText");
        return name ? name->property("text").toString().toStdString() : std::string();
    };
    ASSERT_TRUE(WaitUntil([&] { return shownName() == "Ayla"; })) << "the first request never showed" << Keep("first");
    Wait(TimeSpan::FromSeconds(1));
    Keep("friend-request-first");

    Tap("acceptButton");
    // The answer puts nobody else to the player at once: the second request waits for another one to come.
    ASSERT_TRUE(WaitUntil([&] { return Shown("nameText") == nullptr; })) << Keep("answered");
    // Nothing signals that a prompt stays away, so the test gives the second one a fixed time in
    // which it could wrongly appear.
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(shownName(), "") << "the waiting request showed at once" << Keep("waited");
    const auto answers = GameServer().Control().ReceivedWith(Quadrel::Core::MessageId::ApproveFriend);
    ASSERT_EQ(answers.size(), 1U);
    // The answer must name the asker. The digit separator in 900'001 is only C++ notation, so the
    // message holds 900001.
    EXPECT_NE(answers[0].Text.find("900001"), std::string::npos) << answers[0].Text;

    // The next arrival brings the oldest waiting request first.
    GameServer().Control().Push(me, FriendRequestFrom(me, 900'003, "Cem"));
    // Cem's arrival brings up Berk, who came before him. Cem himself is now the one left waiting.
    ASSERT_TRUE(WaitUntil([&] { return shownName() == "Berk"; })) << "not the oldest request" << Keep("second");
    Wait(TimeSpan::FromSeconds(1));
    Keep("friend-request-second");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("nameText") == nullptr; })) << Keep("refused");
    // Acceptance and refusal travel under the same command and the list keeps growing, so entry 0
    // is the answer to Ayla and entry 1 the one to Berk, told apart by "deny".
    const auto refusals = GameServer().Control().ReceivedWith(Quadrel::Core::MessageId::ApproveFriend);
    ASSERT_EQ(refusals.size(), 2U);
    EXPECT_NE(refusals[1].Text.find("deny"), std::string::npos) << refusals[1].Text;
}

TEST_F(JourneyTest, InvitationsThatCameBeforeTheTableListWaitAndShowOldestFirstWhenAnotherComesThere)
{
    SignInAsNewGuest();
    const std::int64_t me = PlayerUid();
    // The stake counts only while a join button is shown too, so a stake text without an
    // invitation is not mistaken for one.
    const auto stake = [&] {
        const QQuickItem* text = Shown("stakeText");
        return text && Shown("joinButton") ? text->property("text").toString().toStdString() : std::string();
    };
    // One while the sign-in brings up the main screen, one on the main screen: neither shows there.
    GameServer().Control().Push(me, InvitationTo(500, 900'010));
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("main");
    Wait(TimeSpan::FromSeconds(2));
    GameServer().Control().Push(me, InvitationTo(700, 900'011));
    Wait(TimeSpan::FromSeconds(3));
    EXPECT_EQ(stake(), "") << "an invitation showed on the main screen" << Keep("main-invitation");

    EnterTableList();
    GameServer().Control().Push(me, InvitationTo(1000, 900'012));
    // Only one invitation is pushed on the table list, yet three must show: closing one brings the
    // next without another arrival. Friend requests behave differently and wait for a new one.
    for (const std::int64_t expected : {500, 700, 1000}) {
        // The screen shows the formatted amount, so the expected number goes through the same
        // ChipFormat before the comparison.
        ASSERT_TRUE(WaitUntil([&] { return stake() == Quadrel::Core::Util::ChipFormat(expected); }))
            << "not the invitation at " << expected << " but " << stake()
            << Keep("invitation-" + std::to_string(expected));
        // Once the curtain over the table list has opened.
        Wait(TimeSpan::FromSeconds(1));
        Keep("invitation-" + std::to_string(expected));
        const std::string shown = Quadrel::Core::Util::ChipFormat(expected);
        // Finds the close button that stands with this stake, so the tap cannot land on the close
        // button of another popup or of the next invitation.
        TapWhenFree([&] { return ShownWhere("closeButton", "stakeText", shown); }, "the invitation's close button");
    }
    EXPECT_TRUE(WaitUntil([&] { return stake().empty(); })) << Keep("invitations-done");
}

TEST_F(JourneyTest, AGuestsFriendsPanelListsHisFriendAtATableInTheOrderHeChoosesAndTheMainScreenCountsHim)
{
    SignInAsNewGuest();
    ShowWindow();
    Peer().SignInAsNewGuest();
    Peer().ShowWindow();
    // Both guests must have signed in by now, since the friendship is made between their uids. It
    // is made before the panel opens, so the list has the friend to show.
    ASSERT_TRUE(Accounts().MakeFriends(PlayerUid(), Peer().Uid()));
    Peer().Tap("playNowButton");
    // A table can be known before a seat is taken, so both are checked. The Join flag tested below
    // depends on the friend really sitting.
    ASSERT_TRUE(WaitUntil([&] {
        const auto* table = GameServer().TableOf(Peer().Uid());
        return table && table->SeatOf(Peer().Uid());
    })) << "the friend never sat down"
        << Peer().Keep("friend-seated");

    Tap("friendsButton");
    // Null while the panel is closed, so the same lambda serves the wait for its row and the wait
    // for its closing.
    const auto panel = [] {
        const auto views = Platform::Scene::Current().FindAll<Quadrel::Core::FriendsView>();
        return views.empty() ? nullptr : views.front();
    };
    ASSERT_TRUE(WaitUntil([&] { return panel() && panel()->ShownRows().size() == 1; }))
        << "the friend was not listed" << Keep("friends");
    Wait(TimeSpan::FromSeconds(1));
    Keep("friends-panel");
    // A guest has no social network to ask for a friend list: his panel is the list, with its order toggles.
    EXPECT_EQ(panel()->ShownContent(), 0) << Keep("friends-content");
    EXPECT_EQ(Shown("inGamePermissionButton"), nullptr);
    EXPECT_EQ(Shown("permissionButton"), nullptr);
    EXPECT_TRUE(panel()->ShownRows()[0].Join) << "a friend at a table can be joined";
    for (const char* toggle : {"onlineToggle", "levelToggle", "chipToggle"})
        EXPECT_NE(Shown(toggle), nullptr) << toggle << " is missing" << Keep(toggle);
    Tap("levelToggle");
    EXPECT_TRUE(WaitUntil([&] { return Shown("levelToggle")->property("selected").toBool(); }))
        << "the list could not be ordered by level" << Keep("sorted");
    // The order toggles exclude each other: choosing the level must leave the online order
    // unselected.
    EXPECT_FALSE(Shown("onlineToggle")->property("selected").toBool());

    PressBack();
    ASSERT_TRUE(WaitUntil([&] { return panel() == nullptr && Shown("playNowButton") != nullptr; }))
        << Keep("panel-closed");
    // The main screen's friends button counts the friend who is online.
    EXPECT_TRUE(WaitUntil([&] {
        const QQuickItem* label = Shown("friendsBadgeLabel");
        return Shown("friendsBadge") && label && label->property("text").toString() == "1";
    })) << "the friends button counts no friend online"
        << Keep("friends-badge");
    Keep("main-badge");
}

TEST_F(JourneyTest, AnotherPlayersChatLineIsReportedFromItsOwnButtonWithItsId)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    Sandbox::Table* table = PlayerTable();
    ASSERT_NE(table, nullptr);
    std::int64_t bot = 0;
    std::string botName;
    int botSeat = -1;
    // Takes the first bot in seat order. An empty seat holds no member and is skipped, and the
    // index is kept because the chat message names the sender's seat as well as his uid.
    for (std::size_t seat = 0; seat < table->Seats().size(); ++seat)
        if (const auto& member = table->Seats()[seat]; member && member->Uid() < 0) {
            bot = member->Uid();
            botName = member->Name();
            botSeat = static_cast<int>(seat);
            break;
        }
    // bot keeps its initial 0 when the loop finds none, and 0 fails this check before a message is
    // sent from nobody.
    ASSERT_LT(bot, 0) << "no bot sits at the table";
    // The id travels out as "signedChatData" and must come back unchanged as "data" in the
    // complaint. That is how a report is tied to one line.
    const std::string messageId = "line-7731";
    GameServer().Control().Push(PlayerUid(), Sandbox::Json{{"command", Quadrel::Core::MessageId::ChatMessage},
                                                           {"text", "Nice move"},
                                                           {"senderUid", bot},
                                                           {"senderName", botName},
                                                           {"senderPos", botSeat},
                                                           {"signedChatData", messageId}}
                                                 .dump());
    Tap("chatButton");
    // Picks the report button that stands with this text, since the other lines in the chat may
    // have buttons of the same name.
    const auto lineReport = [&] { return ShownWhere("reportButton", "lineText", "Nice move"); };
    ASSERT_TRUE(WaitUntil([&] { return lineReport() != nullptr; })) << "the line has no report button" << Keep("chat");
    Wait(TimeSpan::FromSeconds(1));
    Keep("chat-report-button");
    TapWhenFree(lineReport, "the line's report button");

    // The sender's profile opens on its report tab, for this line.
    const auto section = [&] { return Shown("reportSection"); };
    ASSERT_TRUE(WaitUntil([&] { return ReasonRow(section(), 0) != nullptr; })) << Keep("report-tab");
    TapWhenFree([&] { return ReasonRow(section(), 0); }, "the first reason");
    TapWhenFree([&] { return section() ? section()->property("complaintField").value<QQuickItem*>() : nullptr; },
                "the complaint");
    TypeText("Rude in the chat");
    // The address field is not always shown, so it is filled in only when visible, and the report
    // must go through either way.
    if (QQuickItem* mail = section()->property("emailField").value<QQuickItem*>(); mail && mail->isVisible()) {
        TapWhenFree([&] { return section()->property("emailField").value<QQuickItem*>(); }, "the address");
        TypeText("player@example.com");
    }
    TapIn("reportSection", "sendButton");
    // A chat line is reported to another path than a profile. Nothing was sent there earlier in
    // this test, so a first request is enough and no count is needed beforehand.
    ASSERT_TRUE(WaitUntil([&] { return !WebApi().Received().Matching("dsa/complaint").empty(); }))
        << "the report never reached the server" << Keep("chat-report-sent");
    const Sandbox::ReceivedRequest report = WebApi().Received().Matching("dsa/complaint").back();
    EXPECT_EQ(Sandbox::Lookup(report.Form, "data").value_or(""), messageId);
    EXPECT_EQ(Sandbox::Lookup(report.Form, "report_type").value_or(""), "chat");
}

TEST_F(JourneyTest, ALineTypedIntoTheTableChatReachesTheTableByTheTickAndByEnterAfterAQuickPhrase)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    // The same name is given as the item and as its label, so the match is the line whose own text
    // equals the one asked for.
    const auto listed = [&](const std::string& line) { return ShownWhere("lineText", "lineText", line) != nullptr; };
    Tap("chatButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("phraseToggle") != nullptr; })) << Keep("chat");
    Tap("phraseToggle");
    ASSERT_TRUE(WaitUntil([&] { return Shown("phrase0") != nullptr; })) << Keep("chat-no-phrases");
    // Read from the button before the tap, because the wording is the client's own and the button
    // may go once it is used.
    const std::string phrase = Shown("phrase0")->property("text").toString().toStdString();
    Tap("phrase0");
    // Waiting for the phrase in the list proves that it was sent, so the line typed next really
    // follows an earlier one closely.
    ASSERT_TRUE(WaitUntil([&] { return listed(phrase); })) << "the phrase never came back" << Keep("chat-phrase");
    // Typed at once after the phrase and sent with the tick: too soon for the next line, which goes when it may.
    Tap("inputField");
    TypeKeys("nice table");
    Tap("sendButton");
    // The longer limit leaves room for a line that is held back until the next one may be sent.
    ASSERT_TRUE(WaitUntil([&] { return listed("nice table"); }, TimeSpan::FromSeconds(10)))
        << "the line sent with the tick never reached the table" << Keep("chat-tick");
    EXPECT_EQ(Shown("inputField")->property("text").toString(), "");

    Tap("inputField");
    TypeKeys("and with enter");
    PressReturn();
    ASSERT_TRUE(WaitUntil([&] { return listed("and with enter"); }, TimeSpan::FromSeconds(10)))
        << "the line sent with Enter never reached the table" << Keep("chat-enter");
    // The field must be empty after Enter just as after the tick, so neither a sent line nor a
    // stray line break stays behind.
    EXPECT_EQ(Shown("inputField")->property("text").toString(), "");
}

TEST_F(JourneyTest, AGuestWithoutFriendsIsToldThatHisInvitationWaitsOnTheClipboard)
{
    SignInAsNewGuest();
    Tap("friendsButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("noFriendsText") != nullptr; })) << Keep("no-friends");
    EXPECT_EQ(Shown("onlineToggle"), nullptr) << "an empty list offers no order";
    EXPECT_EQ(Shown("inGamePermissionButton"), nullptr);
    Tap("shareButton");
    // The message is the player's only sign that the invitation was copied, so its exact localized
    // text is checked and not just that some popup came.
    ASSERT_TRUE(WaitUntil([&] {
        const QQuickItem* message = Shown("messageLabel");
        return message &&
               message->property("text").toString().toStdString() == Quadrel::Core::Util::Localized("invite_copied");
    })) << "the invitation went without a word"
        << Keep("invite");
    Tap("rightButton");
    // Closing the message must lead back to the empty friends panel and not close the panel too.
    EXPECT_TRUE(WaitUntil([&] { return Shown("messageLabel") == nullptr && Shown("noFriendsText") != nullptr; }))
        << Keep("invite-closed");
}

// A friend who left three hours ago reads so in the friends panel, not as gone since the clock began.
TEST_F(JourneyTest, AFriendWhoLeftHoursAgoReadsAsLastSeenHoursAgo)
{
    SignInAsNewGuest();
    // The friend is signed in straight on the accounts, without a client of his own, so he is
    // offline for the whole test.
    const std::int64_t left = Accounts().SignIn(Sandbox::AccountKind::Guest, "journey-friend", "Deniz").Account.Uid;
    const std::int64_t threeHoursAgo = (Accounts().Clock().UtcNow() - TimeSpan::FromHours(3)).ToUnixMilliseconds();
    // Set after the sign-in that creates the account, and before the panel opens and reads it. The
    // three hours count back from the accounts' clock.
    ASSERT_TRUE(Accounts().Update(left, [&](Sandbox::Account& account) { account.LastSeenAt = threeHoursAgo; }));
    ASSERT_TRUE(Accounts().MakeFriends(PlayerUid(), left));

    Tap("friendsButton");
    const auto panel = [] {
        const auto views = Platform::Scene::Current().FindAll<Quadrel::Core::FriendsView>();
        return views.empty() ? nullptr : views.front();
    };
    ASSERT_TRUE(WaitUntil([&] { return panel() && panel()->ShownRows().size() == 1; }))
        << "the friend was not listed" << Keep("friends-offline");
    Wait(TimeSpan::FromSeconds(1));
    Keep("friends-offline-panel");
    // Built from the same localized pieces that the row uses: the number and the word for hours
    // are put into the "offline" sentence, so a wrong unit or number fails in any language.
    const std::string expected =
        Quadrel::Core::Util::LocalizedFormat("offline", "3 " + Quadrel::Core::Util::Localized("last_seen_hour"));
    EXPECT_EQ(panel()->ShownRows()[0].LastSeen, expected) << Keep("friends-last-seen");
}
