#include "JourneyTest.h"

#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <map>
#include <set>

#include "Core/Model/UserModel.h"
#include "Core/Remote/Game/MessageId.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Vedozo/VedozoLobbyView.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Strings.h"
#include "sandbox/GameServer/Play/Table.h"
#include "sandbox/State/State.h"

using namespace Quadrel::Core;

namespace {

/// What the app's race service and user model say now.
struct RaceSeen
{
    int Status = -1;
    int Step = -1;
    std::int64_t Chips = -1;
    std::int64_t Tickets = -1;
};

} // namespace

class RaceJourney : public JourneyTest
{
protected:
    RaceSeen Seen() const
    {
        const auto services = Services();
        const auto race = services ? services->Get<IVedozoService>() : nullptr;
        const auto user = services ? services->Get<UserModel>() : nullptr;
        if (!race || !user || !race->GetVedozoUserData())
            return {};
        return {static_cast<int>(race->GetVedozoUserData()->Status), race->GetVedozoUserData()->Step, user->Chips(),
                user->Tickets()};
    }
    const Sandbox::RaceRun& Run() { return GameServer().RaceOf(PlayerUid()); }
    std::optional<Sandbox::Account> Account() { return Accounts().Find(PlayerUid()); }

    /// From the main screen into the race lobby, until its ladder shows.
    void EnterLobby()
    {
        // The race's card stands beyond the row's right edge: the row is scrolled to its end first.
        ASSERT_TRUE(WaitUntil([&] { return Shown("cardScroller") && ShownIn("vedozoCard", "joinButton"); }));
        QQuickItem* row = Shown("cardScroller");
        row->setProperty("contentX", std::max(0.0, row->property("contentWidth").toDouble() - row->width()));
        Wait(FrameTime);
        TapIn("vedozoCard", "joinButton");
        ASSERT_TRUE(WaitUntil([&] { return Shown("ladder") != nullptr; })) << "no race lobby" << Keep("race-lobby");
    }
    /// Waits for a first visit's tutorial and closes it and the rules that follow, until the join buttons show.
    void PastTheIntroduction()
    {
        ASSERT_TRUE(WaitUntil([&] { return Shown("page1Text") != nullptr; })) << Keep("race-tutorial");
        Tap("closeButton");
        ASSERT_TRUE(WaitUntil([&] { return Shown("rulesText") != nullptr; })) << Keep("race-rules");
        Tap("closeButton");
        ASSERT_TRUE(WaitUntil([&] { return !Shown("rulesText") && Shown("joinWithChipButton"); })) << Keep("race-join");
    }
    /// Signs in to a run that has just lost a game, with the tickets to buy, until the paired offers show.
    void AtTheOffersAfterALoss()
    {
        GameServer().Race().StartState = "offers";
        GameServer().Race().Tickets = 20;
        SignInAsNewGuest();
        EnterLobby();
        // Insurance pairs with the checkpoint.
        ASSERT_TRUE(WaitUntil([&] { return ShownIn("secondContent", "button") != nullptr; })) << Keep("race-offers");
    }
    /// Play, until the player sits at the race game that match making found.
    void PlayAGame()
    {
        ASSERT_TRUE(WaitUntil([&] {
            QQuickItem* play = Shown("playNowButton");
            return play && play->property("stateColor").isValid() && !Shown("firstContent");
        })) << Keep("race-play");
        Tap("playNowButton");
        ASSERT_TRUE(WaitUntil([&] { return Shown("opponentName") != nullptr; })) << "no search" << Keep("race-search");
        ASSERT_TRUE(WaitUntil([&] {
            const auto* table = PlayerTable();
            return table && table->IsPlaying() && table->SeatOf(PlayerUid());
        })) << "the player never sat at the race game"
            << Keep("race-table");
    }
    /// Waits for the race result and its way back to the lobby.
    void BackInTheLobby()
    {
        ASSERT_TRUE(WaitUntil([&] { return Shown("firstProfile") != nullptr; })) << "no result" << Keep("race-end");
        ASSERT_TRUE(WaitUntil([&] { return Shown("ladder") != nullptr && !Shown("firstProfile"); }))
            << "not back in the lobby" << Keep("race-back");
    }
};

TEST_F(RaceJourney, TooFewChipsOfferTheStoreTicketsJoinAndAWonGameClimbsAStepAndPaysItsChest)
{
    GameServer().Race().Tickets = 5;
    GameServer().Race().Match = Runtime::TimeSpan::FromSeconds(1);
    SignInAsNewGuest();
    Accounts().Update(PlayerUid(), [](Sandbox::Account& account) { account.Chips = 500; });
    EnterLobby();
    ASSERT_TRUE(WaitUntil([&] { return Seen().Tickets == 5 && Seen().Chips == 500; }));
    // A first visit ends its intro with the tutorial, whose close leads to the rules.
    ASSERT_TRUE(WaitUntil([&] { return Shown("page1Text") != nullptr; })) << "no tutorial" << Keep("race-tutorial");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("rulesText") != nullptr; })) << "no rules" << Keep("race-rules");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("rulesText") && Shown("joinWithChipButton"); })) << Keep("race-join");
    Tap("joinWithChipButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("firstContent") != nullptr; })) << "no shortfall" << Keep("race-short");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("firstContent"); }));
    EXPECT_EQ(Run().Status, 0) << "nothing was sent for the chips";

    Tap("joinWithTicketButton");
    ASSERT_TRUE(WaitUntil([&] { return Seen().Status == 1; })) << Keep("race-joined");
    EXPECT_EQ(Account()->Tickets, 0);
    ASSERT_TRUE(WaitUntil([&] { return Seen().Tickets == 0; }));
    EXPECT_EQ(Seen().Chips, 500);

    PlayAGame();
    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Win(PlayerUid()); })) << "the player's turn never came";
    BackInTheLobby();
    EXPECT_EQ(Seen().Step, 2);
    // The first step carries a chest, which offers its chips now or more of them added to the final prize, as the
    // rules promise.
    ASSERT_TRUE(WaitUntil([&] { return Shown("firstContent") != nullptr; })) << "no prize" << Keep("race-prize");
    ASSERT_TRUE(WaitUntil([&] { return Shown("secondContent") != nullptr; }))
        << "the chest offers no way to grow the final prize" << Keep("race-prize-choice");
    EXPECT_EQ(TextOf("firstContent", "buttonTitle"), "Claim");
    EXPECT_EQ(TextOf("secondContent", "buttonTitle"), "Add");
    EXPECT_NE(TextOf("secondContent", "contentDescription").find("3,000"), std::string::npos)
        << TextOf("secondContent", "contentDescription");
    // The prize waits for the player's choice: the back key neither closes it nor leaves the race.
    PressBack();
    Wait(Runtime::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(Shown("firstContent") && Shown("ladder")) << "the back key passed the prize" << Keep("race-prize-back");
    TapIn("firstContent", "button");
    ASSERT_TRUE(WaitUntil([&] { return Run().Status == 1 && Seen().Chips == 2'500; })) << Keep("race-paid");
    EXPECT_EQ(Account()->Chips, 2'500);
    EXPECT_EQ(Run().MiniPrizes.size(), 1u);
}

TEST_F(RaceJourney, AfterALossEachOfferIsBoughtOnceOrRefused)
{
    AtTheOffersAfterALoss();
    TapIn("firstContent", "button");
    ASSERT_TRUE(WaitUntil([&] { return Run().Insurance.has_value(); })) << Keep("race-insured");
    TapIn("secondContent", "button");
    ASSERT_TRUE(WaitUntil([&] { return Run().Checkpoint.has_value() && !Shown("firstContent"); }))
        << Keep("race-checkpoint");
    EXPECT_EQ(Account()->Tickets, 20 - 2 - 4);
    // Back in the lobby, the multiplier stands alone; it is refused.
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("ladder"); })) << Keep("race-leave");
    EnterLobby();
    ASSERT_TRUE(WaitUntil([&] { return Shown("firstContent") != nullptr; })) << Keep("race-lucky");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !Run().MultiplierOffered; })) << Keep("race-refused");
    EXPECT_FALSE(Run().Multiplier);
    EXPECT_EQ(Account()->Tickets, 14) << "nothing was charged twice";
}

TEST_F(RaceJourney, ALostRunIsBoughtBackOnceWithARetry)
{
    GameServer().Race().StartState = "lost";
    GameServer().Race().Tickets = 5;
    SignInAsNewGuest();
    EnterLobby();
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("firstContent", "remainingTimeText") != nullptr; }))
        << "no retry" << Keep("race-retry");
    TapIn("firstContent", "button");
    ASSERT_TRUE(WaitUntil([&] { return Run().Status == 1 && Seen().Status == 1; })) << Keep("race-retried");
    EXPECT_EQ(Account()->Tickets, 2);
    EXPECT_EQ(Run().Retries, 1);
}

TEST_F(RaceJourney, TheTopOpensTheFinalChestWithTheCrownAndPaysTheFinalPrizeOnce)
{
    GameServer().Race().StartState = "top";
    SignInAsNewGuest();
    const std::int64_t chips = Account()->Chips;
    EnterLobby();
    ASSERT_TRUE(WaitUntil([&] { return Run().Status == 6; }))
        << "the final prize was never claimed" << Keep("race-top");
    ASSERT_TRUE(WaitUntil([&] { return Shown("coinParticles") != nullptr; })) << "no coins" << Keep("race-coins");
    EXPECT_TRUE(Services()->Get<UserModel>()->HasVedozoCrown);
    // The lobby leaves once the prize has flown in.
    ASSERT_TRUE(WaitUntil([&] { return !Shown("ladder"); })) << Keep("race-left");
    EXPECT_EQ(Account()->Chips, chips + 50'000);
}

TEST_F(RaceJourney, ADropDuringTheSearchComesBackToTheSameRunWithoutASecondCharge)
{
    GameServer().Race().StartState = "climbing";
    GameServer().Race().Match = Runtime::TimeSpan::FromSeconds(30);
    SignInAsNewGuest();
    const std::int64_t chips = Account()->Chips;
    EnterLobby();
    ASSERT_TRUE(WaitUntil([&] { return Seen().Status == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return !Shown("firstContent") && Shown("playNowButton"); }));
    Tap("playNowButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("opponentName") != nullptr; })) << Keep("race-search");
    Quit();
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return Seen().Status == 1 && Seen().Step == 3; })) << Keep("race-again");
    EnterLobby();
    EXPECT_EQ(Seen().Status, 1) << "the run goes on where it stood";
    EXPECT_EQ(Account()->Chips, chips);
    EXPECT_EQ(Run().Joins, 1);
}

TEST_F(RaceJourney, APurchaseWhoseAnswerIsLostIsFoundBoughtOnceAfterARestart)
{
    AtTheOffersAfterALoss();
    // The server takes the purchase, but its answer never reaches the app.
    GameServer().Control().Drop(MessageId::VedozoBuyOptions, 1);
    TapIn("firstContent", "button");
    ASSERT_TRUE(WaitUntil([&] { return Run().Insurance.has_value(); })) << Keep("race-bought");
    Quit();
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return Seen().Status == 1; })) << Keep("race-restarted");
    EnterLobby();
    // The checkpoint is still offered; the insurance is owned and not offered again.
    ASSERT_TRUE(WaitUntil([&] { return Shown("firstContent") != nullptr; })) << Keep("race-after");
    const auto services = Services();
    const auto race = services->Get<IVedozoService>()->GetVedozoUserData();
    EXPECT_TRUE(race->PurchasedOptions.Insurance.has_value());
    EXPECT_FALSE(race->Insurance.has_value());
    EXPECT_EQ(Account()->Tickets, 18) << "charged once";
}

TEST_F(RaceJourney, ARestartAtTheRaceTableComesBackToTheSameGameWhoseWinCountsOnce)
{
    GameServer().Race().StartState = "climbing";
    GameServer().Race().Match = Runtime::TimeSpan::FromSeconds(1);
    SignInAsNewGuest();
    EnterLobby();
    PlayAGame();
    Quit();
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty(); })) << "not back at the table" << Keep("race-reseat");
    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Win(PlayerUid()); })) << "the player's turn never came";
    BackInTheLobby();
    EXPECT_EQ(Run().Step, 4) << "one step for one won game";
    EXPECT_EQ(Seen().Step, 4);
}

// A connection that drops, with the app left running: the game says so, reconnects when the player confirms, and
// the race carries on where it stood.
class RaceDropJourney : public RaceJourney
{
protected:
    void CutAndReconnect()
    {
        const auto uid = PlayerUid();
        GameServer().Control().Cut(uid);
        ASSERT_TRUE(WaitUntil([&] { return Shown("rightButton") != nullptr; })) << "no notice" << Keep("race-cut");
        Tap("rightButton");
        ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == uid; })) << "never reconnected" << Keep("race-reconnect");
    }
};

TEST_F(RaceDropJourney, ADropDuringTheSearchLeavesTheRunJoinedOnceAndPlayable)
{
    GameServer().Race().StartState = "climbing";
    GameServer().Race().Match = Runtime::TimeSpan::FromSeconds(30);
    SignInAsNewGuest();
    const std::int64_t chips = Account()->Chips;
    EnterLobby();
    ASSERT_TRUE(WaitUntil([&] { return !Shown("firstContent") && Shown("playNowButton"); }));
    Tap("playNowButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("opponentName") != nullptr; })) << Keep("race-search");
    CutAndReconnect();
    // The search died with the line; a new one finds a game for the same run.
    GameServer().Race().Match = Runtime::TimeSpan::FromSeconds(1);
    if (!Shown("ladder"))
        EnterLobby();
    PlayAGame();
    EXPECT_EQ(Run().Joins, 1);
    EXPECT_EQ(Seen().Step, 3);
    EXPECT_EQ(Account()->Chips, chips) << "nothing was charged for the search";
}

TEST_F(RaceDropJourney, ADropAtTheRaceTableSeatsThePlayerAgainAndItsWinCountsOnce)
{
    GameServer().Race().StartState = "climbing";
    GameServer().Race().Match = Runtime::TimeSpan::FromSeconds(1);
    SignInAsNewGuest();
    EnterLobby();
    PlayAGame();
    const auto* table = PlayerTable();
    CutAndReconnect();
    ASSERT_EQ(PlayerTable(), table) << "the player lost the race game";
    ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty() && ScreenRack() == ServerRack(); }))
        << "the rack did not come back" << Keep("race-rack");
    ASSERT_TRUE(WaitUntil([&] { return GameServer().Control().Win(PlayerUid()); })) << "the player's turn never came";
    BackInTheLobby();
    EXPECT_EQ(Run().Step, 4) << "one step for one won game";
    EXPECT_EQ(Seen().Step, 4);
}

TEST_F(RaceDropJourney, APurchaseWhoseAnswerIsCutOffIsFoundBoughtOnce)
{
    AtTheOffersAfterALoss();
    // The server takes the purchase; the line goes before its answer reaches the app.
    GameServer().Control().Drop(MessageId::VedozoBuyOptions, 1);
    TapIn("firstContent", "button");
    ASSERT_TRUE(WaitUntil([&] { return Run().Insurance.has_value(); })) << Keep("race-bought");
    CutAndReconnect();
    ASSERT_TRUE(WaitUntil([&] {
        const auto race = Services()->Get<IVedozoService>()->GetVedozoUserData();
        return race && race->PurchasedOptions.Insurance.has_value();
    })) << "the purchase was not found"
        << Keep("race-found");
    EXPECT_EQ(Account()->Tickets, 18) << "charged once";
    EXPECT_EQ(Seen().Tickets, 18);
}

TEST_F(RaceJourney, TheTutorialTurnsUnderTheFingerOrItsMarksAndItsLastPageLeadsToTheRulesThatScroll)
{
    SignInAsNewGuest();
    EnterLobby();
    ASSERT_TRUE(WaitUntil([&] { return Shown("pager") != nullptr; })) << "no tutorial" << Keep("race-tutorial");
    QQuickItem* pager = Shown("pager");
    // Qt's lists follow the pointer only in a window on screen.
    pager->window()->show();
    Wait(Runtime::TimeSpan::FromSeconds(1));
    EXPECT_EQ(Shown("doneButton"), nullptr) << "the first page offers to end the introduction" << Keep("race-first");
    const QPointF middle = pager->mapToScene({pager->width() / 2, pager->height() / 2});
    DragBetween(middle + QPointF(250, 0), middle - QPointF(250, 0));
    EXPECT_TRUE(WaitUntil([&] { return pager->property("currentIndex").toInt() == 1; }))
        << "the page did not turn" << Keep("race-tutorial-turned");
    EXPECT_EQ(Shown("doneButton"), nullptr) << "the second page offers to end the introduction";
    // A page's mark turns to it, also while the page swiped to still glides, and the last page closes the
    // introduction, as its close button does.
    Tap("pageMark3");
    EXPECT_TRUE(WaitUntil([&] { return pager->property("currentIndex").toInt() == 2; }))
        << "the mark did not turn the page" << Keep("race-tutorial-mark");
    Tap("pageMark1");
    EXPECT_TRUE(WaitUntil([&] { return pager->property("currentIndex").toInt() == 0; }));
    Tap("pageMark3");
    ASSERT_TRUE(WaitUntil([&] { return Shown("doneButton") != nullptr; })) << Keep("race-tutorial-last");
    Tap("doneButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("rulesScroller") != nullptr; })) << "no rules" << Keep("race-rules");
    EXPECT_TRUE(WaitUntil([&] { return !Shown("pager"); }));
    Wait(Runtime::TimeSpan::FromSeconds(1));
    QQuickItem* rules = Shown("rulesScroller");
    ASSERT_GT(rules->property("contentHeight").toDouble(), rules->height()) << "the rules fit without scrolling";
    const QPointF centre = rules->mapToScene({rules->width() / 2, rules->height() / 2});
    DragBetween(centre + QPointF(0, 150), centre - QPointF(0, 150));
    EXPECT_GT(rules->property("contentY").toDouble(), 0) << "the rules did not scroll" << Keep("race-rules-scrolled");
}

TEST_F(RaceJourney, ATouchOnAChestShowsItsPrizeAndEachTouchHidesItAgainAfterAWhile)
{
    GameServer().Race().StartState = "climbing";
    SignInAsNewGuest();
    EnterLobby();
    ASSERT_TRUE(WaitUntil([&] { return !Shown("firstContent") && Shown("playNowButton"); })) << Keep("race-lobby");
    // The curtain lifts and the ladder glides to the player's step.
    Wait(Runtime::TimeSpan::FromSeconds(4));
    QQuickItem* chest = nullptr;
    QQuickItem* tooltip = nullptr;
    for (QQuickItem* row : Shown("ladderRow")->childItems()) {
        auto* holder = qvariant_cast<QQuickItem*>(row->property("chestHolder"));
        if (holder && holder->isVisible()) {
            chest = holder;
            tooltip = qvariant_cast<QQuickItem*>(row->property("tooltipObject"));
            break;
        }
    }
    ASSERT_TRUE(chest && tooltip) << "no chest on the ladder" << Keep("race-no-chest");
    // The next chest lies further along the ladder: the ladder is scrolled to it, as a finger would.
    QQuickItem* ladder = Shown("ladder");
    const double off = chest->mapToScene({chest->width() / 2, 0}).x() - ladder->window()->width() / 2.0;
    ladder->setProperty("contentX", ladder->property("contentX").toDouble() + off);
    // Qt's list takes the touches on the ladder, and it follows the pointer only in a window on screen.
    chest->window()->show();
    Wait(Runtime::TimeSpan::FromSeconds(1));
    const auto touch = [&] { TapAt(chest->mapToScene({chest->width() / 2, chest->height() / 2})); };
    touch();
    EXPECT_TRUE(tooltip->isVisible()) << Keep("race-tooltip");
    Wait(Runtime::TimeSpan::FromSeconds(1));
    touch();
    EXPECT_FALSE(tooltip->isVisible());
    touch();
    EXPECT_TRUE(tooltip->isVisible());
    // The first touch's while ends 3 s after it, and hides the tooltip whatever came since.
    Wait(Runtime::TimeSpan::FromMilliseconds(2'200));
    EXPECT_FALSE(tooltip->isVisible());
}

// While a race runs that the player has not joined, and its experiment allows it, the main screen invites the player
// once a day: on coming back from a room, not on the way in, and not again until a day has passed, also across a
// restart.
TEST_F(RaceJourney, TheAnnouncementInvitesOnceADayOnTheWayBackToTheMainScreenAndItsPlayEntersTheRace)
{
    Maker().SetAssignment("vedozo_experiment", {"on", {{"isAnnouncementPopupActive", "true"}}});
    SignInAsNewGuest();
    const auto invited = [&] {
        const QQuickItem* title = Shown("titleText");
        return title &&
               title->property("text").toString().toStdString() == Util::Localized("vedozo_announcement_title");
    };
    const auto backFromARoom = [&](const char* shot) {
        EnterTableList();
        Tap("backButton");
        ASSERT_TRUE(WaitUntil([&] { return !Shown("createTableButton") && Shown("playNowButton"); })) << Keep(shot);
    };
    ASSERT_TRUE(WaitUntil([&] { return Shown("classicCard") != nullptr; })) << Keep("race-first-main");
    Wait(Runtime::TimeSpan::FromSeconds(3));
    EXPECT_FALSE(invited()) << "the first arrival after signing in is not the announcement's" << Keep("race-first");

    backFromARoom("race-back-1");
    ASSERT_TRUE(WaitUntil(invited)) << "no announcement" << Keep("race-announced");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !invited(); })) << Keep("race-announcement-closed");

    backFromARoom("race-back-2");
    Wait(Runtime::TimeSpan::FromSeconds(3));
    EXPECT_FALSE(invited()) << "announced twice the same day" << Keep("race-announced-again");

    // The next day the player comes back to the game.
    Quit();
    TurnCalendar(Runtime::TimeSpan::FromHours(24));
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("classicCard") != nullptr; })) << Keep("race-next-day-main");
    backFromARoom("race-back-3");
    ASSERT_TRUE(WaitUntil(invited)) << "no announcement the next day" << Keep("race-next-day");
    Tap("playNowButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("ladder") != nullptr; })) << "no race lobby" << Keep("race-from-popup");
    EXPECT_FALSE(invited());
    EXPECT_EQ(Services()->Get<IVedozoService>()->VedozoJoinFamily(), std::optional<std::string>("popup"));
}

// The server refuses a purchase that the app let through (the tickets went elsewhere in the meantime): the word of it
// comes over the offer popup, where it is read and closed, and the offer can be bought again.
TEST_F(RaceJourney, APurchaseTheServerRefusesSaysSoOverTheOfferPopupAndLeavesTheOfferOpen)
{
    AtTheOffersAfterALoss();
    Accounts().Update(PlayerUid(), [](Sandbox::Account& account) { account.Tickets = 0; });
    TapIn("firstContent", "button");
    const std::string refused = Util::Localized("vedozo_buy_option_failed_response_text");
    ASSERT_TRUE(WaitUntil([&] { return ShownWhere("messageLabel", "messageLabel", refused) != nullptr; }))
        << "no word of the refusal" << Keep("race-refused");
    Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return !ShownWhere("messageLabel", "messageLabel", refused); }))
        << Keep("race-refusal-closed");
    EXPECT_FALSE(Run().Insurance.has_value());
    EXPECT_TRUE(Shown("firstContent") != nullptr) << "the offers are still open" << Keep("race-offers-after");
    EXPECT_TRUE(Reaches(*ShownIn("firstContent", "button"))) << "the offer cannot be pressed again";
}

// The race table's menu holds the store, which opens on the tickets that the race is paid in, and the way out: a game
// left while it runs is lost, and the player is back in the lobby with a life less.
TEST_F(RaceJourney, AtARaceTableTheMenuOpensTheStoreOnTicketsAndLeavesTheGameAsALoss)
{
    GameServer().Race().StartState = "climbing";
    GameServer().Race().Match = Runtime::TimeSpan::FromSeconds(1);
    SignInAsNewGuest();
    EnterLobby();
    const int lives = Run().Life;
    PlayAGame();
    ASSERT_TRUE(WaitUntil([&] { return !ScreenRack().empty(); })) << Keep("race-dealt");
    Tap("menuButton");
    Tap("buyButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("ticketsSection") != nullptr; }))
        << "the store did not open on the tickets" << Keep("race-store");
    Tap("backButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("ticketsSection"); })) << Keep("race-store-closed");
    EXPECT_TRUE(PlayerTable() != nullptr) << "the store is no way out of the game";

    Tap("menuButton");
    Tap("leaveButton");
    const std::string confirm = Util::Localized("vedozo_leave_table_confirm");
    ASSERT_TRUE(WaitUntil([&] { return ShownWhere("messageLabel", "messageLabel", confirm) != nullptr; }))
        << "leaving was not confirmed first" << Keep("race-leave-confirm");
    Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("ladder") != nullptr; })) << "not back in the lobby" << Keep("race-left");
    EXPECT_EQ(PlayerTable(), nullptr);
    EXPECT_EQ(Run().Life, lives - 1) << "a game left is a game lost";
    EXPECT_EQ(Run().Step, 3);
}

// The top bar stands over the race lobby: the way back, the title, the lives and the rules lie below it, the bar's
// tickets stay whole on it, and every step and chest of the ladder, the final one too, is on the screen.
// The race's top bar has no VIP grade: VIP points bought from the race lobby do not fly to another counter there,
// but wait, and fly to the VIP grade once the main screen's bar shows it again.
TEST_F(RaceJourney, VipPointsBoughtInTheRaceLobbyFlyToTheVipGradeOnceTheBarShowsItAgain)
{
    SignInAsNewGuest();
    EnterLobby();
    PastTheIntroduction();
    if (HasFatalFailure())
        return;
    // The amounts that fly in, as the player reads them.
    std::set<std::string> flown;
    WatchFrames([&] {
        for (const QQuickItem* amount : ShownAll("amountText"))
            flown.insert(amount->property("text").toString().toStdString());
    });
    const std::int64_t points = Account()->VipPoints;
    Tap("storeButton");
    Tap("chipButton0");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("chipButton0") && Account()->VipPoints > points; }))
        << Keep("race-store-bought");
    const std::string vip = "+" + std::to_string(Account()->VipPoints - points);
    ASSERT_TRUE(WaitUntil([&] { return flown.contains("+20,000"); })) << "no chips flew in" << Keep("race-chips-in");
    Wait(Runtime::TimeSpan::FromSeconds(4));
    EXPECT_FALSE(flown.contains(vip)) << "the VIP points flew in over the race's bar: " << Runtime::Join(flown, " ")
                                      << Keep("race-vip-in");
    EXPECT_EQ(Shown("vipProgress"), nullptr) << "the race's bar shows no VIP grade";

    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("ladder") && Shown("vipProgress"); })) << Keep("race-left");
    EXPECT_TRUE(WaitUntil([&] { return flown.contains(vip); }))
        << "the VIP points never flew to the VIP grade" << Keep("race-vip-later");
    WatchFrames({});
    const QQuickItem* bar = Shown("vipProgress");
    ASSERT_NE(bar, nullptr);
    const auto* label = bar->property("label").value<QQuickItem*>();
    EXPECT_TRUE(WaitUntil([&] {
        return label && label->property("text").toString().startsWith(QString::fromStdString(vip.substr(1)) + "/");
    })) << (label ? label->property("text").toString().toStdString() : "")
        << Keep("race-vip-bar");
}

TEST_F(RaceJourney, TheLobbyShowsItsWayBackRulesLivesAndWholeLadderBelowTheTopBar)
{
    SignInAsNewGuest();
    EnterLobby();
    PastTheIntroduction();
    if (HasFatalFailure())
        return;
    const QQuickItem* bar = Shown("avatar");
    ASSERT_NE(bar, nullptr);
    const double barBottom = bar->mapToScene({0, bar->height()}).y();
    const QQuickItem* tickets = Shown("ticketsCanvas");
    ASSERT_NE(tickets, nullptr);
    const double width = tickets->window()->width();
    EXPECT_LE(tickets->mapToScene({tickets->width(), 0}).x(), width + 0.5) << "the tickets are cut";
    const auto onScreenBelowTheBar = [&](const QQuickItem& item) {
        const QRectF drawn = item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
        return drawn.top() >= barBottom && drawn.left() >= 0 && drawn.right() <= width + 0.5 &&
               drawn.bottom() <= tickets->window()->height() + 0.5;
    };
    for (const char* field : {"closeButton", "titleText", "rulesButton", "livesView", "joinWithChipButton"}) {
        const QQuickItem* item = Shown(field);
        ASSERT_NE(item, nullptr) << field << Keep("race-lobby-parts");
        EXPECT_TRUE(onScreenBelowTheBar(*item)) << field << Keep("race-lobby-covered");
    }
    int steps = 0;
    for (const QQuickItem* row : Shown("ladderRow")->childItems()) {
        const auto* face = qvariant_cast<QQuickItem*>(row->property("stepImage"));
        ASSERT_NE(face, nullptr);
        ++steps;
        EXPECT_TRUE(onScreenBelowTheBar(*face)) << "row " << steps << " is off the screen" << Keep("race-ladder");
    }
    EXPECT_EQ(steps, 8) << "five steps and three chests";
    Tap("rulesButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("rulesText") != nullptr; })) << Keep("race-rules-again");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("rulesText"); }));
    Tap("closeButton");
    EXPECT_TRUE(WaitUntil([&] { return !Shown("ladder"); })) << "the way back did not leave" << Keep("race-leave");
}

// The back key does what the screen in front's own way back does: it closes the tutorial (which leads to the rules)
// and the rules, and then leaves the race lobby for the main screen.
TEST_F(RaceJourney, TheBackKeyClosesTheIntroductionAndTheRulesAndThenLeavesTheLobby)
{
    SignInAsNewGuest();
    EnterLobby();
    // As a player presses it: once the screen in front has come to rest.
    const auto pressBackOnceShown = [&] {
        Wait(Runtime::TimeSpan::FromSeconds(1));
        PressBack();
    };
    ASSERT_TRUE(WaitUntil([&] { return Shown("page1Text") != nullptr; })) << Keep("race-tutorial");
    pressBackOnceShown();
    ASSERT_TRUE(WaitUntil([&] { return !Shown("page1Text") && Shown("rulesText"); })) << Keep("race-back-tutorial");
    pressBackOnceShown();
    ASSERT_TRUE(WaitUntil([&] { return !Shown("rulesText") && Shown("joinWithChipButton"); }))
        << Keep("race-back-rules");
    pressBackOnceShown();
    EXPECT_TRUE(WaitUntil([&] { return !Shown("ladder") && Shown("playNowButton"); }))
        << "the back key did not leave the race" << Keep("race-back-lobby");
}

// Every chest row of the ladder stands on the prize's step, whether its chest lies ahead or was passed on the way up,
// so that the ladder shows no gap; the final chest's row is drawn larger whole, the prize's tooltip with it.
TEST_F(RaceJourney, EveryChestRowStandsOnItsStepAndTheFinalChestRowIsDrawnLargerWithItsTooltip)
{
    GameServer().Race().StartState = "climbing";
    SignInAsNewGuest();
    EnterLobby();
    ASSERT_TRUE(WaitUntil([&] { return !Shown("firstContent") && Shown("playNowButton"); })) << Keep("race-lobby");
    Wait(Runtime::TimeSpan::FromSeconds(4));
    const auto lobbies = Platform::Scene::Current().FindAll<VedozoLobbyView>();
    ASSERT_EQ(lobbies.size(), 1U);
    const std::vector<VedozoStepModel>& models = lobbies.front()->Rows();
    const QList<QQuickItem*> rows = Shown("ladderRow")->childItems();
    ASSERT_EQ(static_cast<std::size_t>(rows.size()), models.size());
    // How much larger than its own size a row's part is drawn.
    const auto drawnScale = [](const QQuickItem& row, const char* part) {
        const auto* item = qvariant_cast<QQuickItem*>(row.property(part));
        return item && item->width() > 0 ? item->mapRectToScene(QRectF(0, 0, item->width(), 1)).width() / item->width()
                                         : 0.0;
    };
    std::map<int, double> tooltipScales;
    for (std::size_t index = 0; index < models.size(); ++index) {
        if (!models[index].IsMiniPrize)
            continue;
        const QQuickItem& row = *rows[static_cast<qsizetype>(index)];
        const int chest = models[index].MiniPrizeStep;
        const auto* face = qvariant_cast<QQuickItem*>(row.property("stepImage"));
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->isVisible()) << "chest " << chest << " leaves a gap in the ladder" << Keep("race-chest-gap");
        EXPECT_EQ(face->property("source").toUrl().fileName().toStdString(), "StepPrize.svg") << "chest " << chest;
        tooltipScales[chest] = drawnScale(row, "tooltipObject");
    }
    ASSERT_EQ(tooltipScales.size(), 3U) << "three chests along the ladder";
    EXPECT_NEAR(tooltipScales[VedozoLobbyView::FinalChest] / tooltipScales[1], 1.5, 0.01)
        << "the final chest's tooltip is drawn at the size of the others" << Keep("race-final-chest");
    Keep("race-ladder-chests");
}
