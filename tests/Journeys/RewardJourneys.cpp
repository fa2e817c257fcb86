/*
 * Plays the reward parts of the program through its screen, by tapping and reading named items,
 * and compares what they show with the account the sandbox servers hold. Each test signs in a new
 * guest, edits that guest's account on the server side so that a reward is due, and starts the
 * program again, because the edit reaches the client with the new sign-in. The server's amounts
 * are read before the tap that earns a reward and again after it, so the difference is what was
 * paid. Where a reward must be paid once, the test waits a few seconds more and reads again, which
 * gives a second payment time to appear. The wheel tests share one helper that spins a waiting
 * wheel, checks its resting angle against the server's slot and collects the prize.
 */
#include "JourneyTest.h"

#include "Core/Service/FortuneWheel/IFortuneWheelService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/View/Interface/Wheel/WheelSpin.h"
#include "Platform/Host/Services.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"

#include <QQuickItem>

#include <cmath>

using Runtime::TimeSpan;
using Sandbox::BillingOutcome;

namespace {

/// The VIP points at which the sandbox's second grade starts.
constexpr std::int64_t GoldGrade = 1'000;

// Gives the tests below their view of the server's account and the steps they share. Account()
// fetches the account anew at each call, so a value needed for a later comparison has to be copied
// into a local before the action that changes it.
class RewardJourney : public JourneyTest
{
protected:
    /// The player's account; the last player's while nobody is signed in.
    Sandbox::Account Account()
    {
        // A uid of 0 means nobody is signed in and leaves _uid alone, so the account can still be
        // read while the program is down or signing in again.
        if (const std::int64_t uid = PlayerUid())
            _uid = uid;
        // An account that is not found becomes a default one instead of an error, so polling
        // conditions can call this at any moment.
        return Accounts().Find(_uid).value_or(Sandbox::Account{});
    }
    std::int64_t ServerChips() { return Account().Chips; }
    // Chips and tickets are added together so that SpinAndCollect sees the balance rise whichever
    // of the two a wheel pays.
    std::int64_t ServerBalance() { return Account().Chips + Account().Tickets; }

    /// Changes the player's account as the servers hold it, then starts the program again so that it reads it.
    void ChangeAccountAndStartAgain(const std::function<void(Sandbox::Account&)>& change)
    {
        // The uid is taken before Quit(), as it is needed afterwards to tell whether the same
        // player came back.
        const std::int64_t uid = PlayerUid();
        ASSERT_TRUE(Accounts().Update(uid, change));
        Quit();
        Launch();
        Tap("guestButton");
        // Waiting for the same uid, not just for any, proves that the guest button returned to the
        // edited account and did not open a new one.
        ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == uid; })) << Keep("signed-in-again");
    }

    /// An account old enough for the super wheels, whose free spin is offered.
    void MakeWheelsDue(Sandbox::Account& account)
    {
        // The account is made twice as old as the wait requires. If the wait were 24 hours, the
        // account would be 48 hours old, far enough past the limit that the time the test itself
        // takes does not matter.
        account.CreatedAt =
            Accounts().Clock().UtcNow().ToUnixMilliseconds() - 2 * Sandbox::NewAccountRewardsWait.WholeMilliseconds();
        account.FreeSpinAt = 0;
    }

    /// The disc of the bought wheel waiting to be spun, and the angle it has turned.
    double ClaimWheelAngle() const
    {
        // QQuickItem keeps the rotation as it was set and does not reduce it to one turn, so a
        // comparison with this value covers the whole turns too. -1 stands for no disc on show.
        const QQuickItem* disc = ShownIn("claimParent", "wheelCenter");
        return disc ? disc->rotation() : -1;
    }

    // Written by Account() alone; stays 0 until that is first called with a player signed in.
    std::int64_t _uid = 0;

    /// Spins the waiting wheel and collects its prize; checks that it stops on the slot the server chose.
    void SpinAndCollect(const std::string& what)
    {
        // The claim part may still be on its way after a purchase, an advertisement or an arrival,
        // so the button is waited for before the account is read.
        ASSERT_TRUE(WaitUntil([&] { return ShownIn("claimParent", "spinButton") != nullptr; }))
            << "no wheel to spin after " << what << Keep(what + "-claim");
        // The spin is read before it is played, because collecting the prize removes it from the
        // account and its winning slot with it.
        const auto spins = Account().UnclaimedSpins;
        // The client's own wheel service is asked only to enrich the failure message below; 99
        // there means that the service could not be reached.
        const auto services = Services();
        const auto wheels = services ? services->Get<Quadrel::Core::IFortuneWheelService>() : nullptr;
        // Exactly one spin may be waiting, otherwise the front one need not be the wheel on the
        // screen and its slot could not be compared with the disc.
        ASSERT_EQ(spins.size(), 1u) << what << " uid " << PlayerUid() << " last spin " << Account().LastSpinId
                                    << " client " << (wheels ? wheels->GetClaimableWheels().size() : 99)
                                    << Keep(what + "-spins");
        const Sandbox::WheelSpin spin = spins.front();
        const std::int64_t balance = ServerBalance();
        TapIn("claimParent", "spinButton");
        // Both phases of the turn and a second to spare must pass, so that the angle below is read
        // from a disc at rest.
        Wait(Quadrel::Core::WheelSpin::FirstPhase + Quadrel::Core::WheelSpin::SecondPhase + TimeSpan::FromSeconds(1));
        EXPECT_DOUBLE_EQ(ClaimWheelAngle(), Quadrel::Core::WheelSpin::FinalAngle(spin.WinningIndex))
            << what << ": the wheel stopped elsewhere than the server's slot " << spin.WinningIndex << Keep(what);
        Wait(TimeSpan::FromSeconds(2));
        Keep(what + "-won");
        // The same button serves twice: the first tap spins the wheel, this one collects the
        // prize.
        TapIn("claimParent", "spinButton");
        Wait(TimeSpan::FromSeconds(0.4));
        Keep(what + "-prize-flying");
        // Both halves are needed: the spin must be gone from the account and the balance must have
        // grown, so a spin that vanishes without paying fails here.
        ASSERT_TRUE(WaitUntil([&] { return Account().UnclaimedSpins.empty() && ServerBalance() > balance; }))
            << what << ": the prize was never collected" << Keep(what + "-collect");
        // The bar is compared with the chips alone, not with the balance. It is polled because the
        // prize flies in and the bar catches up after the server.
        EXPECT_TRUE(WaitUntil([&] { return BarChips() == ServerChips(); }))
            << what << ": the top bar shows " << BarChips() << " of " << ServerChips() << Keep(what + "-bar");
    }
};

TEST_F(RewardJourney, APurchaseThatReachesANewGradeOpensItsPopupAndTheBadgeFliesHome)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    // Starts at 995 points, so a purchase worth 5 points or more crosses the line at 1,000.
    ChangeAccountAndStartAgain([](Sandbox::Account& account) { account.VipPoints = GoldGrade - 5; });
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; })) << Keep("lobby");
    Tap("storeButton");
    Tap("chipButton0");
    ASSERT_TRUE(WaitUntil([&] { return Account().VipPoints >= GoldGrade; })) << Keep("bought");
    ASSERT_TRUE(WaitUntil([&] { return Shown("gradeImageParent") != nullptr; }))
        << "no level-up popup after the grade was reached" << Keep("no-level-up");
    EXPECT_FALSE(Shown("vipBadge")) << "the bar's badge is on the popup";
    Tap("closeButton");
    // The popup must be gone and the badge back in the bar at the same moment; either alone could
    // be true halfway through the flight.
    ASSERT_TRUE(WaitUntil([&] { return !Shown("gradeImageParent") && Shown("vipBadge"); }))
        << "the badge never came home" << Keep("badge-home");
    // Grades count from 0, so the second grade, which starts at GoldGrade, is 1.
    EXPECT_EQ(Shown("vipBadge")->property("grade").toInt(), 1) << "the bar's badge is not the new grade's";
    EXPECT_NE(Shown("storeButton"), nullptr);
    Wait(TimeSpan::FromSeconds(3));
    EXPECT_FALSE(Shown("gradeImageParent")) << "the level-up popup came again";
}

TEST_F(RewardJourney, TheNotificationConsentFollowsTheDailyBonusAndItsAnswerHoldsAfterARestart)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    // Makes a bonus due, takes it and closes its message. It is called twice, and each call
    // restarts the program, so the second one also tests what was remembered across a start.
    const auto collectTheBonus = [&](const char* when) {
        const auto now = Accounts().Clock().UtcNow().ToUnixMilliseconds();
        ChangeAccountAndStartAgain([now](Sandbox::Account& account) {
            // 25 hours back is more than a full day and also falls on the previous date: at 10:00
            // it gives 09:00 of the day before.
            account.DailyBonusClaimedAt = now - TimeSpan::FromHours(25).WholeMilliseconds();
        });
        Tap("collectButton");
        ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") != nullptr; })) << Keep(when);
        Tap("rightButton");
    };
    const auto consentShown = [&] { return Shown("acceptButton") && Shown("descriptionText"); };

    collectTheBonus("first-bonus");
    ASSERT_TRUE(WaitUntil(consentShown)) << "the consent popup did not follow the daily bonus" << Keep("consent");
    // The popup is closed without accepting; this too counts as an answer that must hold in the
    // next run.
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !consentShown(); })) << Keep("consent-stays");

    // The next day's bonus, in a new run of the program: the player was asked less than a week ago.
    collectTheBonus("second-bonus");
    // The wait is expected to run out, so a passing test spends the full five seconds here.
    EXPECT_FALSE(WaitUntil(consentShown, TimeSpan::FromSeconds(5))) << "asked again" << Keep("asked-again");
    EXPECT_TRUE(Shown("playNowButton") != nullptr) << Keep("main");
}

TEST_F(RewardJourney, TheDailyBonusIsTakenOnceThenItsExtraOfferIsBought)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    EXPECT_FALSE(Shown("collectWithAdButton")) << "a newcomer's first bonus comes a day later";
    // Put on sale before the restart, so that the offer is already there when the bonus is claimed
    // in the new run.
    WebApi().SetBonusChipOfferOnSale(true);
    const auto now = Accounts().Clock().UtcNow().ToUnixMilliseconds();
    ChangeAccountAndStartAgain([now](Sandbox::Account& account) {
        account.DailyBonusClaimedAt = now - TimeSpan::FromHours(25).WholeMilliseconds();
        account.DailyBonusStreak = 1;
    });
    ASSERT_TRUE(WaitUntil([&] { return Shown("collectWithAdButton") != nullptr; }))
        << "the ready bonus never showed" << Keep("daily-bonus");
    const std::int64_t chips = ServerChips();
    Tap("collectButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") != nullptr; })) << Keep("claimed");
    // The amount is taken from the server's own change, as the test does not know it beforehand.
    // With 10,000 chips before and 10,500 after, 500 was paid, and the later check expects 10,500
    // still.
    const std::int64_t paid = ServerChips() - chips;
    EXPECT_GT(paid, 0);

    Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("priceText") != nullptr; }))
        << "the extra-chip offer did not follow the bonus" << Keep("offer");
    // The chips fly in once the message is closed.
    EXPECT_TRUE(WaitUntil([&] { return BarChips() == ServerChips(); }))
        << "the top bar shows " << BarChips() << " of " << ServerChips() << Keep("bonus-bar");
    // The bar has already matched once; the extra time lets a late second payment or a second
    // count of the flying chips show itself.
    Wait(TimeSpan::FromSeconds(3));
    EXPECT_EQ(ServerChips(), chips + paid) << "the bonus was paid more than once";
    EXPECT_EQ(BarChips(), ServerChips()) << "the fly-in counted the bonus twice";

    const std::int64_t beforeOffer = ServerChips();
    Tap("buyButton");
    // A closed popup alone could mean a dismissed offer, so the account must also carry the time
    // until which the bought offer runs.
    ASSERT_TRUE(WaitUntil([&] { return !Shown("priceText") && Account().BonusChipOfferUntil > 0; }))
        << "the offer was not bought" << Keep("offer-bought");
    EXPECT_GT(ServerChips(), beforeOffer);
    // Comparing the whole list proves both that the right product was asked for and that the
    // purchase sheet opened once.
    EXPECT_EQ(Billing().SheetProducts(), std::vector<std::string>{"com.merrowin.quadrel.dailybonus.extra"});
    EXPECT_EQ(Billing().ConsumedCount(), 1);
}

TEST_F(RewardJourney, TheDailyBonusTakenAfterAnAdPaysWhatItsButtonOffersOnce)
{
    const auto ads = std::make_shared<Sandbox::AdsSdkPlugin>();
    // Registered before the sign-in. The callback holds its own share of the plugin, so the plugin
    // lives as long as the callback does.
    ProvideAtStart([ads] { ads->Define(Platform::Get<Platform::JavaBridge>()); });
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    const auto now = Accounts().Clock().UtcNow().ToUnixMilliseconds();
    ChangeAccountAndStartAgain([now](Sandbox::Account& account) {
        account.DailyBonusClaimedAt = now - TimeSpan::FromHours(25).WholeMilliseconds();
        account.DailyBonusStreak = 2;
    });
    ASSERT_TRUE(WaitUntil([&] { return Shown("collectWithAdText") != nullptr; }))
        << "the ready bonus never showed" << Keep("daily-bonus-ad");
    // Read from the button before it is tapped, as this is the promise the payment is held to. If
    // it says 3,000, the server's chips must grow by 3,000, not by the smaller amount on the plain
    // button.
    const std::int64_t offered = NumberIn(Shown("collectWithAdText"));
    EXPECT_GT(offered, NumberIn(Shown("collectText"))) << "the advertisement pays more";
    const std::int64_t chips = ServerChips();
    Tap("collectWithAdButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") != nullptr; }))
        << "the bonus was not taken after the advertisement" << Keep("claimed-ad");
    EXPECT_EQ(ServerChips() - chips, offered) << "the server paid another amount than the button offered";
    Tap("rightButton");
    EXPECT_TRUE(WaitUntil([&] { return BarChips() == ServerChips(); }))
        << "the top bar shows " << BarChips() << " of " << ServerChips() << Keep("bonus-ad-bar");
    Wait(TimeSpan::FromSeconds(3));
    EXPECT_EQ(ServerChips(), chips + offered) << "the bonus was paid more than once";
    EXPECT_EQ(BarChips(), ServerChips()) << "the fly-in counted the bonus twice";
}

TEST_F(RewardJourney, AFreeSpinAndABoughtWheelEachStopOnTheServersSlotAndPayOnce)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    EXPECT_FALSE(Shown("freeWheel")) << "a newcomer's wheels come later";
    ChangeAccountAndStartAgain([this](Sandbox::Account& account) {
        MakeWheelsDue(account);
        // The counter is raised first and the spin takes the new value, so the two agree: from 0,
        // both become 1.
        account.UnclaimedSpins.push_back({++account.LastSpinId, 0, 0, 7, false});
    });
    // A spin waits: the wheel screen comes up by itself on the arrival.
    SpinAndCollect("the waiting spin");

    // Back on the list; the first super wheel is bought in the store.
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("card1", "spinButton") != nullptr; })) << Keep("list-again");
    const QQuickItem* list = Shown("scrollParent");
    ASSERT_NE(list, nullptr);
    // The point is converted from the list's own coordinates to the scene's, in which the drag is
    // given.
    const QPointF middle = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    // Drags to the left by a third of the list's width to bring the second card within reach. For
    // an unscaled list 900 wide at the scene's left edge, the pointer goes from 450 to 150.
    DragBetween(middle, middle - QPointF(list->width() / 3, 0));
    // The list must come to rest first, or the tap would aim at a card that is still moving.
    Wait(TimeSpan::FromSeconds(1));
    TapIn("card1", "spinButton");
    SpinAndCollect("the bought wheel");
    const auto sheets = Billing().SheetProducts();
    // One sheet in the whole test: the spin that was already waiting must not have asked for
    // money.
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(sheets.front().starts_with("com.merrowin.quadrel.wheel")) << sheets.front();
    EXPECT_EQ(Billing().ConsumedCount(), 1);
}

TEST_F(RewardJourney, TheFreeWheelIsSpunForAWatchedAdAndStopsOnTheServersSlot)
{
    // The phone's ads SDK, whose rewarded ads are watched to the end.
    const auto ads = std::make_shared<Sandbox::AdsSdkPlugin>();
    ProvideAtStart([ads] { ads->Define(Platform::Get<Platform::JavaBridge>()); });
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    ChangeAccountAndStartAgain([this](Sandbox::Account& account) { MakeWheelsDue(account); });
    // The free spin is due: the wheel screen comes up by itself, the free wheel first.
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("card0", "spinButton") != nullptr; })) << Keep("free-wheel");
    // No spin exists yet, so the one SpinAndCollect finds below can only have come from the
    // advertisement.
    EXPECT_TRUE(Account().UnclaimedSpins.empty());
    TapIn("card0", "spinButton");
    SpinAndCollect("the free wheel's advertisement");
    // MakeWheelsDue set this to 0, so any other value shows that the server recorded the free spin
    // as used.
    EXPECT_NE(Account().FreeSpinAt, 0) << "the free spin was not taken";

    // The super wheels are left on the list. Closed, the screen opens again from the main screen's wheel button.
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("card0", "spinButton") != nullptr; })) << Keep("super-list");
    Wait(TimeSpan::FromSeconds(1));
    Keep("wheels-after-the-free-wheels-advertisement");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("wheelScreen") && ShownIn("wheelButtonHolder", "superWheel"); }))
        << "no super wheel button on the main screen" << Keep("wheel-button");
    TapIn("wheelButtonHolder", "superWheel");
    EXPECT_TRUE(WaitUntil([&] { return ShownIn("card0", "spinButton") != nullptr; }))
        << "the wheel button opened no wheel" << Keep("from-button");
}

TEST_F(RewardJourney, TheMainScreensWheelButtonOpensTheWheelsAgain)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    ChangeAccountAndStartAgain([this](Sandbox::Account& account) { MakeWheelsDue(account); });
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("card0", "spinButton") != nullptr; })) << Keep("arrival-wheels");
    Tap("closeButton");
    // The free spin has not been used here, so the main screen offers the free wheel's button, not
    // the super wheel's.
    ASSERT_TRUE(WaitUntil([&] { return !ShownIn("card0", "spinButton") && Shown("freeWheel"); }))
        << "no wheel button on the main screen" << Keep("wheel-button");
    Tap("freeWheel");
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("card0", "spinButton") != nullptr; }))
        << "the wheel button opened nothing" << Keep("wheels-again");
    Tap("closeButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
        << Keep("wheels-closed-again");
}

// The same fixture run once for each point at which a purchase can be cut off.
class InterruptedWheelPurchase : public RewardJourney, public testing::WithParamInterface<PurchaseStop>
{};

TEST_P(InterruptedWheelPurchase, IsCreditedAndConsumedExactlyOnceAfterAStartAgain)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    ChangeAccountAndStartAgain([this](Sandbox::Account& account) { MakeWheelsDue(account); });
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("card1", "spinButton") != nullptr; })) << Keep("list");
    const QQuickItem* list = Shown("scrollParent");
    const QPointF middle = list->mapToScene(QPointF(list->width() / 2, list->height() / 2));
    DragBetween(middle, middle - QPointF(list->width() / 3, 0));
    Wait(TimeSpan::FromSeconds(1));
    // The first callback starts the purchase; the second tells from the server's account whether
    // the spin has been credited yet.
    BuyUntil(GetParam(), [&] { TapIn("card1", "spinButton"); }, [&] { return !Account().UnclaimedSpins.empty(); });
    // A fatal assertion inside a helper leaves only that helper, so the test has to stop here
    // itself instead of restarting after a purchase that never got to its cut.
    if (HasFatalFailure())
        return;
    StartAgainAfterACut();
    // Credit and consumption are awaited together, since the cut may have fallen between them and
    // left one for the new run to finish.
    ASSERT_TRUE(WaitUntil([&] { return Account().UnclaimedSpins.size() == 1 && Billing().Unconsumed().empty(); }))
        << "the cut purchase was not completed: " << Account().UnclaimedSpins.size() << " spins, "
        << Billing().Unconsumed().size() << " unconsumed" << Keep("completed");
    // Leaves time for a repeated credit, which would make two spins of the one.
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(Account().UnclaimedSpins.size(), 1u) << "credited more than once";
    EXPECT_EQ(Billing().ConsumedCount(), 1);
    // The arrival brings the wheel screen up, with the bought spin or, when the store completed the purchase only
    // after it came up, with the list: then the spin waits behind the main screen's wheel button.
    const auto claimShown = [&] { return ShownIn("claimParent", "spinButton") != nullptr; };
    ASSERT_TRUE(WaitUntil([&] { return claimShown() || ShownIn("card0", "spinButton"); })) << Keep("no-wheels");
    // The claim gets two seconds to replace the list; if it does not, the test goes round by the
    // main screen to reach the same spin.
    if (!WaitUntil(claimShown, TimeSpan::FromSeconds(2))) {
        Tap("closeButton");
        ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
            << Keep("wheels-closed");
        // Either button may be there, depending on which wheel the main screen offers, so the free
        // one is looked for first and the super one taken otherwise.
        const auto wheelButton = [&] { return Shown("freeWheel") ? Shown("freeWheel") : Shown("superWheel"); };
        TapWhenFree(wheelButton, "the wheel button");
    }
    SpinAndCollect("the spin bought before the cut");
    // Collecting the prize must not consume anything more; the count stays at the one purchase.
    EXPECT_EQ(Billing().ConsumedCount(), 1);
}

// Makes a separate test of each value in EveryPurchaseStop, so a stop added there is covered
// without a change here.
INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedWheelPurchase, testing::ValuesIn(EveryPurchaseStop));

} // namespace
