#include "JourneyTest.h"

#include "Core/Service/Session/ISessionService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Platform/Host/Services.h"
#include "Platform/Java/JavaBridge.h"
#include "sandbox/Plugins/AdsSdkPlugin.h"
#include "sandbox/Plugins/OfferWallPlugin.h"
#include "sandbox/Web/GameWebApi.h"

#include <QQuickItem>
#include <gmock/gmock.h>

using Runtime::TimeSpan;
using Sandbox::BillingOutcome;

namespace {

/// What the sandbox's special offer's second package and the automatic campaign's first package give.
constexpr std::int64_t SpecialSecondChips = 200'000;
constexpr std::int64_t CampaignFirstChips = 40'000;
// Given by the offer that appears on the return from a table, which is separate from the two that
// greet the player on arrival.
constexpr std::int64_t ChipOfferChips = 60'000;
/// What the sandbox pays for a watched advertisement.
constexpr std::int64_t WatchedAdChips = 500;

/// The seconds that a countdown's text says: its numbers read from the last as seconds, minutes, hours and days,
/// whatever stands between them ("11:52:24", "6d 11h 52m 24s"); -1 without a number.
std::int64_t SecondsIn(const std::string& text)
{
    // Collected in the order written: "11:52:24" gives 11, 52, 24. Read from the last, that is 24
    // + 52 * 60 + 11 * 3600 = 42744 seconds.
    std::vector<std::int64_t> numbers;
    bool inNumber = false;
    for (const char c : text) {
        const bool digit = c >= '0' && c <= '9';
        // A digit after anything else opens a new number, and the digits that follow extend it.
        // The separators themselves are not looked at, so a minus sign is ignored too.
        if (digit && !inNumber)
            numbers.push_back(0);
        if (digit)
            numbers.back() = numbers.back() * 10 + (c - '0');
        inNumber = digit;
    }
    // There are four units, so a fifth number would have none to be multiplied by.
    if (numbers.empty() || numbers.size() > 4)
        return -1;
    static constexpr std::int64_t Units[] = {1, 60, 60 * 60, 24 * 60 * 60};
    std::int64_t seconds = 0;
    // Counts from the end, which lets a text leave out its larger units: "6d 11h 52m 24s" uses all
    // four and gives 561144, while "52:24" uses two and gives 3144.
    for (std::size_t i = 0; i < numbers.size(); ++i)
        seconds += numbers[numbers.size() - 1 - i] * Units[i];
    return seconds;
}

// Recognises the two arrival popups by fields that they expose, and reads the balance where it is
// decided, on the server.
class OfferJourney : public JourneyTest
{
protected:
    /// The special offer and the automatic campaign greet the player on arrival.
    void SwitchOffersOn() { WebApi().SetOffers({.SpecialOffer = true}, true); }
    // Asks the server at each call, so it can stand inside a wait. The player must be signed in,
    // because the account found for the uid is used without a check.
    std::int64_t ServerChips() { return Accounts().Find(PlayerUid())->Chips; }
    // Both fields must be on screen together for the special offer to count as shown.
    bool SpecialShown() const { return Shown("descriptionText") && Shown("item0"); }
    bool CampaignShown() const { return Shown("chipHolder") != nullptr; }
};

TEST_F(OfferJourney, TheArrivalsOffersComeByPriorityAndEachBuysItsPackageOnce)
{
    // Set before the sign-in, since the arrival on the main screen is what brings the popups.
    SwitchOffersOn();
    SignInAsNewGuest();
    // The special offer (priority 30) comes before the automatic campaign (50).
    ASSERT_TRUE(WaitUntil([&] { return SpecialShown(); })) << "no special offer on arrival" << Keep("special");
    EXPECT_FALSE(CampaignShown()) << "one popup at a time";
    // The common base of both purchases: the special offer must bring it to chips + 200,000 and
    // the campaign after it to chips + 240,000.
    const std::int64_t chips = ServerChips();
    // The first item shown sells the second package, as the product on the store's sheet confirms
    // further down.
    Tap("item0");
    // Waits for both halves, the popup closed and the exact sum credited. Either may come first.
    ASSERT_TRUE(WaitUntil([&] { return !SpecialShown() && ServerChips() == chips + SpecialSecondChips; }))
        << "the special offer's purchase was not credited" << Keep("special-bought");

    ASSERT_TRUE(WaitUntil([&] { return CampaignShown(); })) << "the next offer did not follow" << Keep("campaign");
    Tap("chipHolder");
    ASSERT_TRUE(WaitUntil([&] {
        return !CampaignShown() && ServerChips() == chips + SpecialSecondChips + CampaignFirstChips;
    })) << Keep("campaign-bought");
    // Leaves time for a repeated credit to arrive; without it the check would only repeat the
    // wait's own condition.
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), chips + SpecialSecondChips + CampaignFirstChips) << "credited more than once";
    // Order and number both count, so a third sheet or the campaign's sheet coming first would
    // fail.
    EXPECT_THAT(Billing().SheetProducts(),
                testing::ElementsAre("com.merrowin.quadrel.special.chips2", "com.merrowin.quadrel.campaign.chips1"))
        << "each popup opens the store's sheet on the product it shows";
    EXPECT_EQ(Billing().ConsumedCount(), 2);
    EXPECT_TRUE(Billing().Unconsumed().empty());
    // Being shown is not enough, since the button is also there beneath a popup. A press must
    // reach it.
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
        << "the main screen stayed covered" << Keep("after-offers");
}

TEST_F(OfferJourney, TheChipOfferWaitsForTheReturnFromATableAndBuysItsOwnProductOnce)
{
    // The second argument leaves the automatic campaign off, so no other popup stands in the way
    // on arrival.
    WebApi().SetOffers({.ChipOfferForEveryone = true}, false);
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
        << Keep("arrival");
    EXPECT_FALSE(Shown("chipHolder0")) << "the chip offer belongs to the return from a game, not to the arrival";
    SitDownByPlayNow();
    Tap("menuButton");
    Tap("leaveButton");
    // Leaving may or may not ask for confirmation, so the question gets three stepped seconds to
    // appear. With two buttons the right one is tapped; a message with a single button has just
    // the left.
    if (WaitUntil([&] { return Shown("messageLabel") != nullptr; }, TimeSpan::FromSeconds(3)))
        Shown("rightButton") ? Tap("rightButton") : Tap("leftButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("chipHolder0") != nullptr; }))
        << "no chip offer after the game" << Keep("no-chip-offer");
    // Taken after the game, whose result may have changed the balance.
    const std::int64_t chips = ServerChips();
    Tap("chipHolder0");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("chipHolder0") && ServerChips() == chips + ChipOfferChips; }))
        << "the chip offer was not bought" << Keep("chip-offer-bought");
    EXPECT_THAT(Billing().SheetProducts(), testing::ElementsAre("com.merrowin.quadrel.offer.chips"));
    // The bar may lag behind the server while the chips fly in, hence a wait and not an immediate
    // comparison.
    EXPECT_TRUE(WaitUntil([&] { return BarChips() == ServerChips(); }))
        << "the top bar shows " << BarChips() << " of " << ServerChips() << Keep("chip-offer-bar");
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), chips + ChipOfferChips) << "credited more than once";
    // Compared again after the pause, because a bar that passed through the right number and went
    // on counting would have satisfied the wait above.
    EXPECT_EQ(BarChips(), ServerChips()) << "the fly-in counted the chips twice";
    EXPECT_EQ(Billing().ConsumedCount(), 1);
}

TEST_F(OfferJourney, ACancelledAndAFailedOfferPurchaseChangeNothingAndThePopupStays)
{
    SwitchOffersOn();
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return SpecialShown(); })) << Keep("special");
    const std::int64_t chips = ServerChips();
    // One answer for each of the two taps below: the first purchase is cancelled, the second
    // fails.
    Billing().ScriptPurchases({BillingOutcome::Cancelled, BillingOutcome::Error});
    Tap("item0");
    // The call count shows that the tap reached the store. The two seconds after it give the
    // answer time to come back to the popup.
    ASSERT_TRUE(WaitUntil([&] { return Billing().PurchaseCalls() == 1; }));
    Wait(TimeSpan::FromSeconds(2));
    // A message about the outcome is optional here. If there is one it is dismissed, by its left
    // button where it has one, so that it does not cover the offer.
    if (Shown("messageLabel"))
        Shown("leftButton") ? Tap("leftButton") : Tap("rightButton");
    // The item must be reachable again and not merely visible, or the second attempt could not be
    // tapped.
    ASSERT_TRUE(WaitUntil([&] { return SpecialShown() && Reaches(*Shown("item0")); }))
        << "the offer did not stay for another try" << Keep("cancelled");
    Tap("item0");
    ASSERT_TRUE(WaitUntil([&] { return Billing().PurchaseCalls() == 2; }));
    Wait(TimeSpan::FromSeconds(2));
    if (Shown("messageLabel"))
        Shown("leftButton") ? Tap("leftButton") : Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return SpecialShown(); })) << Keep("failed");
    // Neither attempt may credit chips or consume a purchase.
    EXPECT_EQ(ServerChips(), chips);
    EXPECT_EQ(Billing().ConsumedCount(), 0);
}

TEST_F(OfferJourney, TheOfferWallsPromotionOpensTheWallOfItsCurrencyAndClosesWithIt)
{
    // Stays empty until the launch runs the function below, which fills it through the reference.
    // The journey then holds the very plugin that the program uses.
    std::shared_ptr<Sandbox::OfferWallPlugin> wall;
    ProvideAtStart([&wall] {
        wall = Runtime::New<Sandbox::OfferWallPlugin>();
        Platform::Provide<Platform::IOfferWallSdk>(wall);
    });
    WebApi().SetOffers({.WallPromotionCurrency = "ticket", .WallPromotionMultiplier = 3}, false);
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("promoButton") != nullptr; })) << "no promotion" << Keep("promotion");
    const QQuickItem* text = Shown("promoButtonText");
    ASSERT_NE(text, nullptr);
    // The promotion's multiplier must appear in the text on its button.
    EXPECT_TRUE(text->property("text").toString().contains('3')) << text->property("text").toString().toStdString();
    ASSERT_TRUE(wall);
    Tap("promoButton");
    // Finds the first wall shown in the plugin's record of calls. The prefix "ShowContent " is 12
    // characters long, so what remains is the name of the content; an empty result means that no
    // wall has been shown yet.
    const auto shownWall = [&] {
        for (const auto& call : wall->Calls)
            if (call.starts_with("ShowContent "))
                return call.substr(12);
        return std::string();
    };
    ASSERT_TRUE(WaitUntil([&] { return !shownWall().empty(); })) << "the wall was not shown" << Keep("wall");
    EXPECT_NE(shownWall().find("Ticket"), std::string::npos) << shownWall();
    EXPECT_TRUE(Shown("promoButton")) << "the popup waits for the wall";
    // Dismisses the wall under the name it was shown with, as the player closing it would.
    wall->Dismiss(shownWall());
    ASSERT_TRUE(WaitUntil([&] { return !Shown("promoButton"); })) << "the dismissed wall left its popup";
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
        << Keep("after-wall");
}

TEST_F(OfferJourney, TheRewardCentersStickyRewardAndFirstStepArePaidOnceEachForAWatchedAd)
{
    // The phone's ads SDK, whose rewarded ads are watched to the end.
    const auto ads = std::make_shared<Sandbox::AdsSdkPlugin>();
    // The bridge is fetched when the program launches, not when the journey sets this up. The
    // lambda holds a share of the plugin, which keeps it alive for as long as the function is
    // kept.
    ProvideAtStart([ads] { ads->Define(Platform::Get<Platform::JavaBridge>()); });
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("rewardCenterButton") != nullptr; }))
        << "no reward-center button" << Keep("no-rewards-button");
    const std::int64_t chips = ServerChips();
    Tap("rewardCenterButton");
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("stickyCard", "actionButton") != nullptr; }))
        << "the reward center did not open" << Keep("reward-center");
    TapIn("stickyCard", "actionButton");
    // The sum must match exactly; 500 is also what WatchedAdChips holds.
    ASSERT_TRUE(WaitUntil([&] { return ServerChips() == chips + 500; }))
        << "the sticky reward was not paid: " << ServerChips() - chips << Keep("sticky");
    // The row's first card, whichever card of the screen's pool shows it.
    std::string first;
    // Cards are drawn from a pool of ten, so a card's field name does not tell its place in the
    // row. The slot property does, and slot 0 is the first.
    const auto firstStep = [&] {
        for (int i = 0; i < 10; ++i) {
            const std::string field = "card" + std::to_string(i);
            const QQuickItem* card = Shown(field.c_str());
            const QQuickItem* button = ShownIn(field.c_str(), "actionButton");
            // The button must also take a press, which rules out a card still covered. The name
            // found is kept for the tap that follows, and the comma makes the whole expression
            // true.
            if (card && button && card->property("slot").toInt() == 0 && Reaches(*button))
                return first = field, true;
        }
        return false;
    };
    ASSERT_TRUE(WaitUntil(firstStep)) << Keep("after-sticky");
    const std::int64_t afterSticky = ServerChips();
    TapIn(first.c_str(), "actionButton");
    // The step's sum is not fixed here, so any rise counts. The balance after it becomes the base
    // for the check against a second payment.
    ASSERT_TRUE(WaitUntil([&] { return ServerChips() > afterSticky; }))
        << "the first step paid nothing" << Keep("step");
    const std::int64_t afterStep = ServerChips();
    EXPECT_TRUE(WaitUntil([&] { return BarChips() == ServerChips(); }))
        << "the top bar shows " << BarChips() << " of " << ServerChips() << Keep("step-bar");
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), afterStep) << "a step was paid twice";
    EXPECT_EQ(BarChips(), ServerChips()) << "the fly-in counted the step twice";
    // Leaves by the back key; the way back on the screen itself has a journey of its own.
    PressBack();
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
        << Keep("closed");
}

TEST_F(OfferJourney, AnAdWatchedFromTheWatchAndEarnPopupIsCreditedOnce)
{
    const auto ads = std::make_shared<Sandbox::AdsSdkPlugin>();
    ProvideAtStart([ads] { ads->Define(Platform::Get<Platform::JavaBridge>()); });
    SignInAsNewGuest();
    SitDownByPlayNow();
    // The popup comes after the day's fourth game: this one counts as that.
    const auto session = Services()->Get<Quadrel::Core::ISessionService>();
    ASSERT_TRUE(session);
    // Set while the player still sits at the table, so that it is in place when the return to the
    // lobby decides on the popup.
    session->SetPlayedGameCountInToday(4);
    Tap("menuButton");
    Tap("leaveButton");
    if (WaitUntil([&] { return Shown("messageLabel") != nullptr; }, TimeSpan::FromSeconds(3)))
        Shown("rightButton") ? Tap("rightButton") : Tap("leftButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("watchButton") != nullptr; }))
        << "no watch-and-earn popup after the game" << Keep("no-watch-ad");
    const std::int64_t chips = ServerChips();
    Tap("watchButton");
    // Any rise ends this wait. The exact sum is checked after the pause below, where a double
    // credit would read chips + 1000.
    ASSERT_TRUE(WaitUntil([&] { return !Shown("watchButton") && ServerChips() > chips; }))
        << "the watched ad was not credited" << Keep("watch-ad");
    EXPECT_TRUE(WaitUntil([&] { return BarChips() == ServerChips(); }))
        << "the top bar shows " << BarChips() << " of " << ServerChips() << Keep("watch-ad-bar");
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), chips + WatchedAdChips) << "credited more than once";
    EXPECT_EQ(BarChips(), ServerChips()) << "the fly-in counted the chips twice";
}

TEST_F(OfferJourney, TheMainScreensCountdownsFallOneSecondASecondAcrossLeavingAndComingBack)
{
    // With the special offer off and the campaign on, the main screen's offer button counts down
    // the campaign.
    WebApi().SetOffers({}, true);
    SignInAsNewGuest();
    const std::int64_t uid = PlayerUid();
    // An account old enough for the super wheels, whose free spin is taken: the wheel button counts down.
    ASSERT_TRUE(Accounts().Update(uid, [this](Sandbox::Account& account) {
        // Taken from the servers' own clock, which the account's times are measured against, and
        // not from the machine's.
        const std::int64_t now = Accounts().Clock().UtcNow().ToUnixMilliseconds();
        // Twice the waiting time puts the account well past it, and a free spin taken this moment
        // gives the wheel its longest countdown.
        account.CreatedAt = now - 2 * Sandbox::NewAccountRewardsWait.WholeMilliseconds();
        account.FreeSpinAt = now;
    }));
    // The account was changed on the server while the program ran; signing in again brings the
    // program the new values.
    Quit();
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == uid; })) << Keep("signed-in-again");
    // Shown and free to be pressed, so a popup over the main screen counts as not being there.
    const auto onMainScreen = [&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); };
    // The offers and wheels that greet the player are closed as they come.
    const auto closeWhatGreets = [&] {
        // Each round either finds the main screen free twice, four seconds apart, or closes one
        // thing that covers it. After six rounds it gives up and returns false, so a popup that
        // keeps returning fails the journey instead of holding it for ever.
        for (int popups = 0; popups < 6; ++popups) {
            if (WaitUntil(onMainScreen, TimeSpan::FromSeconds(5))) {
                // The wheels come a moment after the offers.
                Wait(TimeSpan::FromSeconds(4));
                // The second look catches a popup that came during the pause; the round then goes
                // on to close it.
                if (onMainScreen())
                    return true;
            }
            // A popup without a close button is left by the back key.
            if (Shown("closeButton"))
                Tap("closeButton");
            else
                PressBack();
        }
        return false;
    };
    ASSERT_TRUE(closeWhatGreets()) << Keep("arrival");
    // A button that is missing or has no number gives -1, so the wait below for values above 0
    // also waits for both buttons to appear.
    const auto offer = [&] { return SecondsIn(TextOf("specialOfferButton", "durationText")); };
    const auto wheel = [&] { return SecondsIn(TextOf("wheelButtonHolder", "timeText")); };
    ASSERT_TRUE(WaitUntil([&] { return offer() > 0 && wheel() > 0; }))
        << "offer " << TextOf("specialOfferButton", "durationText") << ", wheel "
        << TextOf("wheelButtonHolder", "timeText") << Keep("countdowns");
    // Both countdowns are read in the first frame of a second of the clock, and the time gone between two readings
    // is counted in those seconds: read at any other moment, a count that changes in the reading's second would
    // seem a second off.
    const auto nextSecond = [&] {
        // Runs frames until the whole second changes. From 41.990 s one frame of 16 ms leads to
        // 42.006 s, and 42 is returned, read just after the countdowns' second has begun.
        const std::int64_t second = Accounts().Clock().Elapsed().WholeSeconds();
        Wait(FrameTime);
        while (Accounts().Clock().Elapsed().WholeSeconds() == second)
            Wait(FrameTime);
        return Accounts().Clock().Elapsed().WholeSeconds();
    };
    // No frame runs between this and the two readings below, so all three belong to the same
    // moment.
    const std::int64_t start = nextSecond();
    const std::int64_t offerAtStart = offer();
    const std::int64_t wheelAtStart = wheel();
    // Short trips, and one long enough for the store's catalogue to be fetched again meanwhile.
    int trip = 0;
    // Seconds spent on the table list, the longest trip being six minutes.
    for (const int away : {20, 20, 360}) {
        ++trip;
        EnterTableList();
        Wait(TimeSpan::FromSeconds(away));
        PressBack();
        ASSERT_TRUE(closeWhatGreets()) << Keep("back-on-main");
        Wait(TimeSpan::FromSeconds(1.5));
        // Measured from the first reading and not from the last trip, so a small loss on each trip
        // would add up and show. If 30 seconds have gone, a countdown that began at 5000 must read
        // 4970, give or take one.
        const std::int64_t gone = nextSecond() - start;
        EXPECT_NEAR(offer(), offerAtStart - gone, 1)
            << "trip " << trip << ": " << TextOf("specialOfferButton", "durationText") << Keep("offer-back");
        EXPECT_NEAR(wheel(), wheelAtStart - gone, 1)
            << "trip " << trip << ": " << TextOf("wheelButtonHolder", "timeText") << Keep("wheel-back");
    }
}

TEST_F(OfferJourney, TheWatchAndEarnPopupClosedWithDoNotShowTodayStaysAwayAfterTheNextGame)
{
    const auto ads = std::make_shared<Sandbox::AdsSdkPlugin>();
    ProvideAtStart([ads] { ads->Define(Platform::Get<Platform::JavaBridge>()); });
    SignInAsNewGuest();
    const auto session = Services()->Get<Quadrel::Core::ISessionService>();
    ASSERT_TRUE(session);
    // Both games of this journey end in the same way, including the confirmation that may or may
    // not appear.
    const auto leaveTheTable = [&] {
        Tap("menuButton");
        Tap("leaveButton");
        if (WaitUntil([&] { return Shown("messageLabel") != nullptr; }, TimeSpan::FromSeconds(3)))
            Shown("rightButton") ? Tap("rightButton") : Tap("leftButton");
    };
    SitDownByPlayNow();
    session->SetPlayedGameCountInToday(4);
    leaveTheTable();
    ASSERT_TRUE(WaitUntil([&] { return Shown("watchButton") != nullptr; }))
        << "no watch-and-earn popup after the game" << Keep("no-watch-ad");
    // The choice not to see the popup again today is made before it is closed, since the toggle
    // lies on the popup itself.
    Tap("toggle");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("watchButton"); })) << Keep("watch-ad-stays");

    // The player may come back to the main screen or to a room's table list, which has a back
    // button.
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") || Shown("backButton"); })) << Keep("lobby");
    // One press of back must bring the main screen within ten seconds, otherwise the assertion
    // ends the journey and with it the loop.
    while (!Shown("playNowButton")) {
        PressBack();
        ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; }, TimeSpan::FromSeconds(10)))
            << Keep("no-main");
    }
    SitDownByPlayNow();
    leaveTheTable();
    // The wait is expected to run out: for twenty stepped seconds the popup must stay away.
    EXPECT_FALSE(WaitUntil([&] { return Shown("watchButton") != nullptr; }, TimeSpan::FromSeconds(20)))
        << "the popup came back the same day" << Keep("watch-ad-again");
}

TEST_F(OfferJourney, TheMainScreensOfferButtonOpensAnOfferClosedOnArrivalWhichThenBuysOnce)
{
    SwitchOffersOn();
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return SpecialShown(); })) << Keep("special");
    // Closed without buying, which brings up the campaign. That is closed as well, so both offers
    // are still open when the button is tapped.
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return CampaignShown(); })) << Keep("campaign");
    Tap("closeButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
        << Keep("offers-closed");
    const std::int64_t chips = ServerChips();
    Tap("specialOfferButton");
    ASSERT_TRUE(WaitUntil([&] { return SpecialShown() || CampaignShown(); }))
        << "the offer button opened nothing" << Keep("offer-button");
    // Either offer may open from the button, so the journey looks which one did and takes the
    // matching item and sum: item0 for 200,000 chips or chipHolder for 40,000.
    const bool special = SpecialShown();
    const std::int64_t paid = special ? SpecialSecondChips : CampaignFirstChips;
    Tap(special ? "item0" : "chipHolder");
    // Both popups must be gone, whichever was bought, so an offer following the purchase would
    // hold the wait up.
    ASSERT_TRUE(WaitUntil([&] { return !SpecialShown() && !CampaignShown() && ServerChips() == chips + paid; }))
        << "the offer opened by the button was not bought" << Keep("offer-button-bought");
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), chips + paid) << "credited more than once";
    EXPECT_EQ(Billing().ConsumedCount(), 1);
}

// The day's chip deal, once bought, is not offered again: neither by the main screen's offer button nor by the next
// arrival, until it renews the next day.
TEST_F(OfferJourney, TheChipDealBoughtLeavesTheOfferButtonAndIsNotOfferedAgainThatDay)
{
    WebApi().SetOffers({}, true);
    SignInAsNewGuest();
    // The offer that the main screen's offer button opens, if it shows one.
    const auto onTheButton = [&] {
        // The button names the offer it stands for in a property. Without a button the name is
        // empty, which differs from "Campaign" too.
        const QQuickItem* button = Shown("specialOfferButton");
        return button ? button->property("offer").toString().toStdString() : std::string();
    };
    ASSERT_TRUE(WaitUntil([&] { return CampaignShown(); })) << "no chip deal on arrival" << Keep("campaign");
    EXPECT_EQ(onTheButton(), "Campaign") << "the deal is on the offer button too";
    const std::int64_t chips = ServerChips();
    Tap("chipHolder");
    ASSERT_TRUE(WaitUntil([&] { return !CampaignShown() && ServerChips() == chips + CampaignFirstChips; }))
        << Keep("campaign-bought");
    // The button may vanish or turn to another offer; both count. Asking for the main screen as
    // well keeps a moment when nothing is shown from passing as success.
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") && onTheButton() != "Campaign"; }))
        << "the offer button still offers the deal bought" << Keep("campaign-button");

    // Gives a second arrival by the same guest without moving the calendar, so it still falls on
    // the day of the purchase.
    StartAgainAfterACut();
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
        << Keep("campaign-restarted");
    // Time for a greeting popup to appear over the main screen, which was free a moment ago.
    Wait(TimeSpan::FromSeconds(3));
    EXPECT_FALSE(CampaignShown()) << "the deal bought greets the player again" << Keep("campaign-again");
    EXPECT_NE(onTheButton(), "Campaign");
    EXPECT_EQ(Billing().ConsumedCount(), 1);
}

// Runs the same purchase once for each stage at which the program can be cut off.
class InterruptedOfferPurchase : public OfferJourney, public testing::WithParamInterface<PurchaseStop>
{};

TEST_P(InterruptedOfferPurchase, IsCreditedAndConsumedExactlyOnceAfterAStartAgain)
{
    SwitchOffersOn();
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return SpecialShown(); })) << Keep("special");
    const std::int64_t chips = ServerChips();
    // Any change of the balance counts as credited here; the exact sum is checked after the start
    // again.
    BuyUntil(GetParam(), "item0", [&] { return ServerChips() != chips; });
    // An assertion that fails inside the helper leaves just the helper, so the journey has to stop
    // itself.
    if (HasFatalFailure())
        return;
    // The offers stay on: the start again greets the player with them once more, and must not buy on its own.
    StartAgainAfterACut();
    // Visible is enough, since the offers that greet the player may lie over the button.
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; })) << Keep("restarted");
    // Both sides must be settled: the server has credited the package once, and the store holds no
    // purchase still waiting to be consumed. Depending on the stage, part of this was already done
    // before the cut.
    ASSERT_TRUE(WaitUntil([&] {
        return ServerChips() == chips + SpecialSecondChips && Billing().Unconsumed().empty();
    })) << "the cut purchase was not completed after the start: "
        << ServerChips() - chips << " chips, " << Billing().Unconsumed().size() << " unconsumed" << Keep("completed");
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), chips + SpecialSecondChips);
    // Covers both runs, so a purchase consumed before the cut must not be consumed a second time
    // after it.
    EXPECT_EQ(Billing().ConsumedCount(), 1);
}

// Makes four journeys, one for each value in the list.
INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedOfferPurchase, testing::ValuesIn(EveryPurchaseStop));

} // namespace

// The top bar stands over the reward center; its way back and its title lie below the bar, in sight, and the back
// button leaves it as the back key does. Its row shows whole cards: the ones beyond are reached by scrolling.
TEST_F(OfferJourney, TheRewardCenterShowsItsTitleAndAWayBackBelowTheTopBarAndOnlyWholeCards)
{
    SignInAsNewGuest();
    Tap("rewardCenterButton");
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("stickyCard", "actionButton") != nullptr; }))
        << "the reward center did not open" << Keep("reward-center");
    Wait(TimeSpan::FromSeconds(1));
    // The avatar stands for the top bar: its lower edge is taken as the bar's.
    const QQuickItem* bar = Shown("avatar");
    const QQuickItem* back = Shown("closeButton");
    const QQuickItem* title = Shown("titleText");
    ASSERT_TRUE(bar && back && title) << Keep("reward-center-parts");
    // Items with different parents are compared in scene coordinates, where y grows downwards.
    // With an avatar from 10 to 70, a title starting at 64 would fail and one at 70 would pass.
    const double barBottom = bar->mapToScene({0, bar->height()}).y();
    EXPECT_GE(back->mapToScene({0, 0}).y(), barBottom) << "the way back lies under the top bar";
    EXPECT_GE(title->mapToScene({0, 0}).y(), barBottom) << "the title lies under the top bar";
    EXPECT_FALSE(title->property("text").toString().isEmpty());
    const QQuickItem* row = Shown("cardScroller");
    ASSERT_NE(row, nullptr);
    // The part of the row in sight, which the cards are measured against below.
    const QRectF view = row->mapRectToScene(QRectF(0, 0, row->width(), row->height()));
    for (int i = 0; i < 10; ++i) {
        const QQuickItem* card = Shown(("card" + std::to_string(i)).c_str());
        if (!card)
            continue;
        const QRectF drawn = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        // Cards wholly outside are left out, as scrolling brings them in. One that touches the
        // view must lie inside it, with a pixel of tolerance on each side: in a view ending at
        // 800, a card ending at 800.5 passes and one from 700 to 900 is cut.
        if (drawn.intersects(view))
            EXPECT_TRUE(view.adjusted(-1, -1, 1, 1).contains(drawn)) << "card " << i << " is cut" << Keep("cut");
    }
    // The button on the screen must lead back to a main screen that takes presses, as the back key
    // does in the journey with the rewards.
    Tap("closeButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("playNowButton") && Reaches(*Shown("playNowButton")); }))
        << Keep("reward-center-closed");
}
