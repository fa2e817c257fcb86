#include "JourneyTest.h"

#include "Core/Controller/Concrete/Game/OwnTurnClock.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Game/BasicPlayerRackView.h"
#include "Core/View/Concrete/Game/PoolView.h"
#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include "sandbox/GameServer/Play/Member.h"
#include "sandbox/GameServer/Play/Table.h"

#include <gmock/gmock.h>

#include <QQuickItem>

#include <algorithm>
#include <functional>

using Quadrel::Core::OwnTurnClock;
using Quadrel::Core::Tile;
using Quadrel::Core::Util;
using Runtime::TimeSpan;
namespace MessageId = Quadrel::Core::MessageId;

namespace {

/// What the sandbox gives a new guest.
constexpr std::int64_t StartingChips = 10'000;

/// Longer than the server's turn: its timer plays for a player who does nothing.
constexpr TimeSpan PastTheTurn = TimeSpan::FromSeconds(30);

/// A wait's condition: the turn has passed from `seat`, and `thrown` is the tile that its move left on its stack.
std::function<bool()> TurnPassed(const Sandbox::Table& table, int seat, int& thrown)
{
    return [&table, seat, &thrown] {
        if (table.CurrentHand()->Turn() == seat)
            return false;
        thrown = table.CurrentHand()->Stack(seat).back();
        return true;
    };
}

} // namespace

TEST_F(JourneyTest, AFinishWithARackThatDoesNotWinIsRefusedAndTheInfoBarSaysSo)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    auto* table = PlayerTable();
    const auto myTurn = [&] { return WaitForOwnTurn(PastTheTurn * 4); };
    QPointF pileAt;
    // A turn's message reaches the table a moment after the server has moved the turn on. On the first turn a tile
    // dropped on the pile shows the indicator instead, so the player draws and discards once, then tries to finish.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(myTurn()) << "the player's turn never came" << Keep("turn");
        Wait(TimeSpan::FromSeconds(1));
        if (const auto pile = TilesIn(true); !pile.empty())
            pileAt = OnScreen(pile.back()->GetNode());
        if (ServerRack().size() < 15) {
            const auto rack = TilesIn(false);
            ASSERT_FALSE(rack.empty() || pileAt.isNull()) << Keep("nopile");
            DragBetween(pileAt, OnScreen(rack[rack.size() / 2]->GetNode()));
            ASSERT_TRUE(WaitUntil([&] { return ServerRack().size() == 15 && ScreenRack() == ServerRack(); },
                                  TimeSpan::FromSeconds(5)))
                << "the draw never reached the rack" << Keep("draw");
        }
        if (turn == 0) {
            // The player's own discard stack lies at the lower right of the table.
            QPointF stackAt;
            for (const auto* stack : Platform::Scene::Current().FindAll<Quadrel::Core::StackView>())
                if (const QPointF at = OnScreen(stack->GetNode()); at.x() + at.y() > stackAt.x() + stackAt.y())
                    stackAt = at;
            DragBetween(OnScreen(TilesIn(false).front()->GetNode()), stackAt);
            ASSERT_TRUE(WaitUntil([&] { return ServerRack().size() == 14; }, TimeSpan::FromSeconds(5)))
                << "the discard never reached the server" << Keep("discard");
        }
    }

    const std::string refusal = Platform::Get<Platform::Localization>().Translate("game_end_error_1");
    std::string shown;
    WatchFrames([&] {
        if (const QQuickItem* text = Shown("messageText"))
            if (text->property("text").toString().toStdString() == refusal)
                shown = refusal;
    });
    // Finish: the rack's first tile onto the pile, after a pause, since a second press soon after the draw's would
    // be a double click. A rack of fifteen almost never wins as it lies.
    Wait(TimeSpan::FromSeconds(1));
    auto rack = TilesIn(false);
    ASSERT_FALSE(rack.empty()) << Keep("nofinish");
    const auto first = std::ranges::min_element(rack, {}, [&](const auto* tile) {
        const QPointF at = OnScreen(tile->GetNode());
        return std::pair(std::round(at.y() / 100), at.x());
    });
    DragBetween(OnScreen((*first)->GetNode()), pileAt);

    ASSERT_TRUE(WaitUntil([&] { return !GameServer().Control().ReceivedWith(MessageId::GameEnd).empty(); },
                          TimeSpan::FromSeconds(5)))
        << "no finish was sent" << Keep("finish");
    EXPECT_TRUE(WaitUntil([&] { return shown == refusal; }, TimeSpan::FromSeconds(5)))
        << "the refusal was not shown" << Keep("refused");
    WatchFrames({});
    EXPECT_TRUE(table->IsPlaying()) << "a refused finish ends nothing";
    EXPECT_EQ(ServerRack().size(), 15U);
    EXPECT_TRUE(WaitUntil([&] { return ScreenRack() == ServerRack(); })) << "the tile never went back to the rack";
    Wait(TimeSpan::FromSeconds(2));
}

TEST_F(JourneyTest, ANewPlayerSitsDownByPlayNowHoldsTheDealtRackAndWinsTheHand)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }))
        << "the rack on screen never matched the server's hand: " << testing::PrintToString(ScreenRack()) << " vs "
        << testing::PrintToString(ServerRack()) << Keep("rack");
    EXPECT_GE(ServerRack().size(), 14U);
    const std::string name = PlayerName();

    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Win(PlayerUid()); })) << "the player's turn never came";
    ASSERT_TRUE(WaitUntil([&] { return TextOf("area0", "nameText") == name; }))
        << "the result popup never named the player as the winner" << Keep("won");
    EXPECT_GT(PlayerTable()->Find(PlayerUid())->Chips(), StartingChips);
}

// Escape, the back key, over the result does what the popup's own toggle does: it steps aside to the final table,
// and pressed again it brings the result back; the next hand still comes by itself.
TEST_F(JourneyTest, EscapeOverTheResultStepsAsideToTheTableAndBackAgain)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const std::string name = PlayerName();
    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Win(PlayerUid()); })) << "the player's turn never came";
    ASSERT_TRUE(WaitUntil([&] { return TextOf("area0", "nameText") == name; })) << "no result popup" << Keep("won");
    const auto label = [&] {
        const QQuickItem* browse = Shown("browseTableButton");
        return browse ? browse->property("text").toString().toStdString() : std::string();
    };
    const std::string aside = Platform::Get<Platform::Localization>().Translate("game_end_popup_come_back_table_text");
    const std::string result = Platform::Get<Platform::Localization>().Translate("game_end_popup_browse_table_text");
    ASSERT_TRUE(WaitUntil([&] { return Shown("leaveButton") != nullptr; }, TimeSpan::FromSeconds(2)));
    // The popup's own opening has settled before the first press.
    Wait(TimeSpan::FromSeconds(1));

    PressBack();
    EXPECT_TRUE(WaitUntil([&] { return label() == aside; }, TimeSpan::FromSeconds(1)))
        << "Escape did not step aside to the table" << Keep("aside");
    EXPECT_FALSE(Shown("leaveButton"));
    PressBack();
    EXPECT_TRUE(WaitUntil([&] { return label() == result; }, TimeSpan::FromSeconds(1)))
        << "Escape did not bring the result back" << Keep("back");
    EXPECT_TRUE(Shown("leaveButton"));
    EXPECT_TRUE(WaitUntil([&] { return PlayerTable()->IsPlaying(); })) << "the next hand never came";
}

// "Leave table" on the result takes the player from the table at once, before the next hand is dealt.
TEST_F(JourneyTest, LeaveTableOnTheResultTakesThePlayerFromTheTableBeforeTheNextHand)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Win(PlayerUid()); })) << "the player's turn never came";
    ASSERT_TRUE(WaitUntil([&] { return Shown("leaveButton") != nullptr; }, TimeSpan::FromSeconds(2)))
        << "no result popup" << Keep("won");
    Tap("leaveButton");
    EXPECT_TRUE(WaitUntil([&] { return PlayerTable() == nullptr; }, TimeSpan::FromSeconds(3)))
        << "the player stayed at the table" << Keep("stayed");
    Wait(TimeSpan::FromSeconds(10));
    EXPECT_EQ(PlayerTable(), nullptr) << "the next hand was dealt to the player who left" << Keep("dealt");
}

TEST_F(JourneyTest, AHandLostToAnotherPlayerShowsThemAsTheWinner)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const std::string name = PlayerName();
    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Lose(PlayerUid()); }, PastTheTurn))
        << "no other player's turn came";
    ASSERT_TRUE(WaitUntil([&] { return !TextOf("area0", "nameText").empty(); })) << "no result popup" << Keep("lost");
    EXPECT_NE(TextOf("area0", "nameText"), name);
    EXPECT_LT(PlayerTable()->Find(PlayerUid())->Chips(), StartingChips);
}

TEST_F(JourneyTest, APlayerWhoseConnectionDropsInMidHandIsBackInTheSameSeatWithTheSameRack)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const auto uid = PlayerUid();
    const auto* table = PlayerTable();
    const int seat = *table->SeatOf(uid);
    const int handId = table->HandId();
    ASSERT_TRUE(WaitUntil([&] { return ScreenRack() == ServerRack(); }));

    GameServer().Control().Cut(uid);
    // The game says that the connection went and reconnects when the player confirms.
    Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == uid; })) << "the game never reconnected" << Keep("drop");

    ASSERT_EQ(PlayerTable(), table);
    EXPECT_EQ(table->SeatOf(uid), seat);
    EXPECT_EQ(table->HandId(), handId);
    EXPECT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }))
        << testing::PrintToString(ScreenRack()) << " vs " << testing::PrintToString(ServerRack()) << Keep("dropped");
}

TEST_F(JourneyTest, AGameQuitWhileItSignsInAgainAfterADropLetsGoOfEveryService)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const auto uid = PlayerUid();
    // The sign-in after the drop waits for an authentication reply that never comes, so that the game is quit with
    // the sign-in under way.
    GameServer().Control().Drop(MessageId::Authenticate);
    GameServer().Control().Cut(uid);
    Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().ReceivedWith(MessageId::Authenticate).size() == 2; }))
        << "the game never signed in again" << Keep("drop-quit");

    const std::weak_ptr<Pellacor::ServiceLocating::IServiceLocator> services = Services();
    ASSERT_FALSE(services.expired());
    Quit();
    EXPECT_TRUE(services.expired()) << "the services outlive the game, which would leak them at exit";
}

TEST_F(JourneyTest, ATurnLeftToRunOutIsPlayedByTheServerAndTheRackFollows)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    auto* table = PlayerTable();
    const int seat = *table->SeatOf(PlayerUid());
    ASSERT_TRUE(WaitUntil([&] { return table->CurrentHand()->Turn() == seat; })) << "the player's turn never came";
    const int handId = table->HandId();
    const auto discarded = table->CurrentHand()->Stack(seat).size();

    Wait(PastTheTurn);

    ASSERT_EQ(table->HandId(), handId);
    EXPECT_GT(table->CurrentHand()->Stack(seat).size(), discarded) << "nobody played the player's turn when it ran out";
    EXPECT_TRUE(WaitUntil([&] { return ScreenRack() == ServerRack(); }))
        << "the rack did not follow the automatic move";
}

// A player looking at his rack while his turn runs out: the rack counts the last seconds down, then names the tile
// that the server threw for him, and a press on the pile after that says that his time ran out.
TEST_F(JourneyTest, ATurnLeftToRunOutCountsDownOnTheRackNamesTheTileThrownAndALatePressSaysTheTimeRanOut)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    auto* table = PlayerTable();
    const int seat = *table->SeatOf(PlayerUid());
    ASSERT_TRUE(WaitUntil([&] { return table->CurrentHand()->Turn() == seat && !ScreenRack().empty(); }))
        << "the player's turn never came" << Keep("turn");
    const std::vector<int> held = ScreenRack();
    const auto notice = [&] { return TextOf("turnNotice", "label"); };
    std::vector<std::string> seen;
    WatchFrames([&] {
        if (const std::string text = notice(); !text.empty() && (seen.empty() || seen.back() != text))
            seen.push_back(text);
    });
    int thrown = -1;
    ASSERT_TRUE(WaitUntil(TurnPassed(*table, seat, thrown), PastTheTurn))
        << "nobody played the player's turn when it ran out";
    // A tile of his rack, or the one the server drew for him at the time-out, which he never saw.
    const bool drawnForHim = std::ranges::find(held, thrown) == held.end();
    const std::string told = Util::LocalizedFormat(drawnForHim ? "turn_time_ran_out_drawn" : "turn_time_ran_out",
                                                   OwnTurnClock::TileName(Tile(thrown)));
    ASSERT_TRUE(WaitUntil([&] { return notice() == told; }, TimeSpan::FromSeconds(2)))
        << "the rack did not say which tile went: " << notice() << Keep("told");
    WatchFrames({});
    const std::vector<std::string> countdown = {
        Util::LocalizedFormat("turn_seconds_left", 5), Util::LocalizedFormat("turn_seconds_left", 4),
        Util::LocalizedFormat("turn_seconds_left", 3), Util::LocalizedFormat("turn_seconds_left", 2),
        Util::LocalizedFormat("turn_seconds_left", 1)};
    EXPECT_THAT(seen, testing::IsSupersetOf(countdown)) << "the last seconds were not counted down on the rack";

    // A press that comes late: a tile drawn from the pile.
    const std::string late = Util::Localized("alert_time_ran_out");
    bool said = false;
    WatchFrames([&] {
        if (const QQuickItem* text = Shown("messageText"))
            said = said || text->property("text").toString().toStdString() == late;
    });
    const auto pile = TilesIn(true);
    const auto rack = TilesIn(false);
    ASSERT_FALSE(pile.empty() || rack.empty()) << Keep("nopile");
    DragBetween(OnScreen(pile.back()->GetNode()), OnScreen(rack[rack.size() / 2]->GetNode()));
    EXPECT_TRUE(WaitUntil([&] { return said; }, TimeSpan::FromSeconds(3)))
        << "a late press did not say that the time ran out" << Keep("late");
    WatchFrames({});
    // The word stands until his next move, for a player who looked away or had a popup over the rack.
    Wait(TimeSpan::FromSeconds(8));
    EXPECT_EQ(notice(), told) << "the word of the thrown tile went before the player moved again" << Keep("stands");
}

// A player whose connection goes in his turn, holding his fifteen tiles, and whose turn runs out while he is away:
// back at the table, his rack names the tile that the server threw for him.
TEST_F(JourneyTest, APlayerBackAfterADropIsToldWhichOfHisTilesTheServerThrewWhileHeWasAway)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    auto* table = PlayerTable();
    const auto uid = PlayerUid();
    const int seat = *table->SeatOf(uid);
    ASSERT_TRUE(WaitForOwnTurn(PastTheTurn * 4)) << "the player's turn never came" << Keep("turn");
    Wait(TimeSpan::FromSeconds(1));
    if (ServerRack().size() < 15) {
        const auto pile = TilesIn(true);
        const auto rack = TilesIn(false);
        ASSERT_FALSE(pile.empty() || rack.empty()) << Keep("nopile");
        DragBetween(OnScreen(pile.back()->GetNode()), OnScreen(rack[rack.size() / 2]->GetNode()));
    }
    ASSERT_TRUE(
        WaitUntil([&] { return ServerRack().size() == 15 && ScreenRack() == ServerRack(); }, TimeSpan::FromSeconds(5)))
        << "the player never held fifteen tiles" << Keep("draw");

    GameServer().Control().Cut(uid);
    int thrown = -1;
    ASSERT_TRUE(WaitUntil(TurnPassed(*table, seat, thrown), PastTheTurn))
        << "nobody played the turn of the player who was away";
    Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == uid; })) << "the game never reconnected" << Keep("drop");
    ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }));
    const auto& stack = table->CurrentHand()->Stack(seat);
    ASSERT_NE(std::ranges::find(stack, thrown), stack.end()) << "the next player took the thrown tile";
    const std::string told = Util::LocalizedFormat("turn_thrown_while_away", OwnTurnClock::TileName(Tile(thrown)));
    EXPECT_TRUE(WaitUntil([&] { return TextOf("turnNotice", "label") == told; }, TimeSpan::FromSeconds(2)))
        << "the rack did not say which tile went: " << TextOf("turnNotice", "label") << Keep("away");
}

TEST_F(JourneyTest, GoingDoubleFromTheRackMarksThePlayerAndThenShowsTheDiscardStrips)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const auto* table = PlayerTable();
    const int seat = *table->SeatOf(PlayerUid());
    ASSERT_TRUE(WaitUntil([&] { return table->CurrentHand()->Turn() == seat; }, PastTheTurn));
    Tap("doubleButton");
    const auto goneDouble = [&] { return table->CurrentHand()->IsGoingDouble(seat); };
    if (!WaitUntil(goneDouble, TimeSpan::FromSeconds(3)) && Shown("rightButton"))
        Tap("rightButton");
    ASSERT_TRUE(WaitUntil(goneDouble)) << "the server never heard of the double" << Keep("double");
    // Once doubled, the same button lays out the discards of every seat in strips.
    Tap("doubleButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("strip0") != nullptr; })) << "no going-double strip" << Keep("strip");
}

TEST_F(JourneyTest, TheGoingDoubleMarkLeavesThePlayersSeatWhenTheNextHandIsDealt)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    auto* table = PlayerTable();
    const int seat = *table->SeatOf(PlayerUid());
    const std::string name = PlayerName();
    // The seat view that shows the player's name.
    const auto marked = [&] {
        for (QQuickItem* item = ShownWhere("nameLabel", "nameLabel", name); item; item = item->parentItem())
            if (const QVariant shown = item->property("doubleShown"); shown.isValid())
                return shown.toBool();
        return false;
    };
    ASSERT_TRUE(WaitUntil([&] { return table->CurrentHand()->Turn() == seat; }, PastTheTurn * 4));
    Tap("doubleButton");
    const auto goneDouble = [&] { return table->CurrentHand()->IsGoingDouble(seat); };
    if (!WaitUntil(goneDouble, TimeSpan::FromSeconds(3)) && Shown("rightButton"))
        Tap("rightButton");
    ASSERT_TRUE(WaitUntil(goneDouble)) << "the server never heard of the double" << Keep("double");
    ASSERT_TRUE(WaitUntil(marked)) << "the seat shows no going-double mark" << Keep("double-mark");

    for (int hand = 1; hand <= 2; ++hand) {
        const int handId = table->HandId();
        ASSERT_TRUE(GameServer().Control().Finish(table->Id()));
        ASSERT_TRUE(WaitUntil([&] { return table->IsPlaying() && table->HandId() > handId && !ServerRack().empty(); }))
            << "hand " << hand << " was not dealt" << Keep("next-hand");
        ASSERT_FALSE(table->CurrentHand()->IsGoingDouble(seat));
        ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }))
            << Keep("next-rack");
        Wait(TimeSpan::FromSeconds(2));
        EXPECT_FALSE(marked()) << "the mark of the doubled hand is still on the seat in hand " << hand
                               << Keep("mark-stays");
    }
}

TEST_F(JourneyTest, APressOnThePileAtTheFirstTurnDrawsOnceAndShowsNoIndicator)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    auto* table = PlayerTable();
    const int seat = *table->SeatOf(PlayerUid());
    // The starter's first turn is a discard: the press needs a hand that another seat starts.
    for (int deals = 0; ServerRack().size() == 15 && deals < 4; ++deals) {
        const int handId = table->HandId();
        ASSERT_TRUE(GameServer().Control().Finish(table->Id()));
        ASSERT_TRUE(WaitUntil([&] { return table->IsPlaying() && table->HandId() > handId && !ServerRack().empty(); }))
            << Keep("redeal");
    }
    ASSERT_EQ(ServerRack().size(), 14u) << "the player started every hand";
    ASSERT_TRUE(WaitUntil(
        [&] { return table->CurrentHand()->Turn() == seat && ScreenRack() == ServerRack() && !TilesIn(true).empty(); },
        PastTheTurn * 4))
        << "the player's first turn never came" << Keep("first-turn");
    Wait(TimeSpan::FromSeconds(1));
    const auto sent = [&](int command) { return GameServer().Control().ReceivedWith(command).size(); };
    const std::size_t draws = sent(MessageId::DrawTile);
    const std::size_t indicators = sent(MessageId::Trump);
    TapAt(OnScreen(TilesIn(true).back()->GetNode()));
    ASSERT_TRUE(
        WaitUntil([&] { return ServerRack().size() == 15 && ScreenRack() == ServerRack(); }, TimeSpan::FromSeconds(5)))
        << "the press on the pile drew nothing" << Keep("pile-press");
    Wait(TimeSpan::FromSeconds(1));
    EXPECT_EQ(sent(MessageId::DrawTile), draws + 1);
    EXPECT_EQ(sent(MessageId::Trump), indicators) << "the press also asked to show the indicator";
}

TEST_F(JourneyTest, APlayerWhoRestartsTheGameInMidHandIsBackInTheSameSeatWithTheSameRack)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const auto uid = PlayerUid();
    const auto* table = PlayerTable();
    const int seat = *table->SeatOf(uid);
    const int handId = table->HandId();
    ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }));

    Quit();
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; })) << "the server never saw the program go";
    // The terms were accepted on the first start: the login screen offers the guest's sign-in at once.
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == uid; })) << "the guest never came back" << Keep("restarted");

    ASSERT_EQ(PlayerTable(), table);
    EXPECT_EQ(table->SeatOf(uid), seat);
    EXPECT_EQ(table->HandId(), handId);
    EXPECT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }))
        << testing::PrintToString(ScreenRack()) << " vs " << testing::PrintToString(ServerRack()) << Keep("back");
}

TEST_F(JourneyTest, APrivateTwoSeatTableWaitsForItsOwnerWhoStartsTheHandOnceAGuestSits)
{
    SignInAsNewGuest();
    // Tables of fewer seats are made in the special rooms.
    EnterTableList("specialCard");
    Tap("createTableButton");
    for (int taps = 0; taps < 3 && TextOf("seatRow", "seatLabel").find('2') == std::string::npos; ++taps)
        TapIn("seatRow", "seatLeft");
    ASSERT_NE(TextOf("seatRow", "seatLabel").find('2'), std::string::npos) << Keep("seats");
    Tap("createButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerTable() != nullptr; })) << "no table was made" << Keep("created");
    const auto* table = PlayerTable();
    EXPECT_TRUE(table->Settings().Private);
    EXPECT_EQ(table->Settings().Seats, 2);
    EXPECT_EQ(table->OwnerUid(), PlayerUid());

    // Alone, the owner waits; a second player comes, and the owner starts the hand.
    Wait(TimeSpan::FromSeconds(3));
    EXPECT_FALSE(table->IsPlaying());
    ASSERT_TRUE(GameServer().Control().BringBot(PlayerUid()));
    Tap("startButton");
    ASSERT_TRUE(WaitUntil([&] { return table->IsPlaying(); })) << "the owner's start dealt no hand" << Keep("start");
    EXPECT_EQ(table->SeatedCount(), 2);
    // The two sit opposite each other, so the opponent shows across the table.
    EXPECT_TRUE(table->Seats()[0] && !table->Seats()[1] && table->Seats()[2] && !table->Seats()[3]);
    EXPECT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }))
        << testing::PrintToString(ScreenRack()) << " vs " << testing::PrintToString(ServerRack()) << Keep("prack");
}

TEST_F(JourneyTest, ASpectatorWatchesAHandOfBotsThenSitsInTheFreeSeatAndIsDealtIn)
{
    SignInAsNewGuest();
    EnterTableList();
    // The list of a new guest's room shows the tables of the highest stakes that the chips allow.
    const int tableId = GameServer().Control().OpenTableOfBots(PlayerUid(), 3, StartingChips / 2);
    ASSERT_NE(tableId, 0);
    Sandbox::Table* table = GameServer().Lobby().FindTable(tableId);
    ASSERT_TRUE(WaitUntil([&] { return table->IsPlaying(); }));

    TapAFreeSeatOnceSeated(3);
    ASSERT_TRUE(WaitUntil([&] { return PlayerTable() == table; })) << "the player never came to watch" << Keep("watch");
    EXPECT_FALSE(table->SeatOf(PlayerUid())) << "a tap on the list's seat watches first";
    const int watchedHand = table->HandId();

    // Coming in during a hand, the spectator is told so and offered another table; staying, the free seat offers
    // itself.
    Tap("leftButton");
    Tap("sitButton");
    ASSERT_TRUE(WaitUntil([&] { return table->SeatOf(PlayerUid()).has_value(); }))
        << "the spectator never took the seat" << Keep("sit");
    // The bots' hand need not be played out: it ends, and the next one is dealt with the new player in it.
    if (table->HandId() == watchedHand)
        GameServer().Control().Lose(PlayerUid());
    ASSERT_TRUE(WaitUntil([&] { return table->IsPlaying() && table->HandId() > watchedHand && !ServerRack().empty(); }))
        << "the seated player was never dealt in" << Keep("dealt");
    EXPECT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }))
        << testing::PrintToString(ScreenRack()) << " vs " << testing::PrintToString(ServerRack()) << Keep("srack");
}
