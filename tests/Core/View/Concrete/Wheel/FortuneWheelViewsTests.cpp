/*
 * Loads the fortune wheel button and the wheel screen from their generated views and drives them
 * with clock advances and clicks, checking texts, states and callbacks. The screen tests open the
 * view, fill it with either a list of wheels or one wheel to spin, and give its slide time to end
 * before they press anything. Countdown and animation checks depend on the sum of the advances
 * before them, so changing one advance shifts the checks that follow. Results come back through
 * listeners or through callbacks handed over with the fill, and are gathered in counters and
 * vectors.
 */
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Wheel/BaseWheelView.h"
#include "Core/View/Concrete/Wheel/FortuneWheelButtonView.h"
#include "Core/View/Concrete/Wheel/FortuneWheelScrollView.h"
#include "Core/View/Concrete/Wheel/FortuneWheelViews.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

class WheelViewsTest : public GeneratedViewTest
{
protected:
    WheelViewsTest() : GeneratedViewTest(FortuneWheelViews(), SortingLayer::UI)
    {
        ProvidePackagedTexts();
        // The language is fixed because the tests compare literal text such as "1,000" and "2.50
        // M".
        Platform::Find<Localization>()->SetCurrentLanguageCode("en");
    }
};

class WheelButtonListener final : public IFortuneWheelButtonListener
{
public:
    void OnFreeWheelButtonPressed() override {}
    void OnSuperWheelButtonPressed() override {}
    void OnSuperWheelTimerFinished() override { ++Finished; }
    // Never reset, so a test that runs a second countdown on the same listener has to expect the
    // running total.
    int Finished = 0;
};

TEST_F(WheelViewsTest, TheSuperWheelButtonCountsItsPeriodDownOnTheClockThroughAStalledFrame)
{
    const auto view =
        LoadView<FortuneWheelButtonView, IFortuneWheelButtonView>(ViewName::FortuneWheelButton, LayerName::BottomUI);
    ASSERT_TRUE(view);
    const auto listener = New<WheelButtonListener>();
    view->SetListener(listener);
    // The expected text goes through a formatter as well, so the test pins the seconds shown and
    // not the layout of the time.
    const auto says = [](std::int64_t seconds) {
        return Util::FormatDate(TimeSpan::FromSeconds(static_cast<double>(seconds)));
    };

    // The first tick still shows the full period: reads at 1.5, 2.5, 3.5 and 4.5 seconds give 3,
    // 2, 1 and 0. The end is reported by the read that shows 0, not once three seconds are up.
    view->ShowSuperWheelButton(TimeSpan::FromSeconds(3), false);
    // Read between the steps, half a second past each.
    AdvanceSeconds(0.5);
    std::vector<std::string> shown;
    for (int second = 0; second < 4; ++second) {
        AdvanceSeconds(1);
        shown.push_back(view->TimeText());
        EXPECT_EQ(listener->Finished, second == 3 ? 1 : 0) << second;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{says(3), says(2), says(1), says(0)}));
    // A negative period needs no tick: a single step takes the count from 1 to 2.
    view->ShowSuperWheelButton(TimeSpan::FromSeconds(-1), false);
    Step();
    EXPECT_EQ(listener->Finished, 2) << "a period already over ends at once";

    // A frame held up for half a minute, as a covered or busy screen may be, costs the countdown nothing.
    view->ShowSuperWheelButton(TimeSpan::FromSeconds(600), false);
    AdvanceSeconds(1.5);
    EXPECT_EQ(view->TimeText(), says(600));
    // One frame carries all 30 seconds, so 31.5 have passed and the text drops from 600 to 570. A
    // countdown that took off one second per frame would still be close to 600.
    RunFrame(TimeSpan::FromSeconds(30));
    Step();
    EXPECT_EQ(view->TimeText(), says(570));
}

TEST_F(WheelViewsTest, TheSuperWheelButtonShownAgainForTheSamePeriodShowsTheSameSeconds)
{
    const auto load = [this] {
        return LoadView<FortuneWheelButtonView, IFortuneWheelButtonView>(ViewName::FortuneWheelButton,
                                                                         LayerName::BottomUI);
    };
    const auto shownOnce = load();
    const auto shownAgain = load();
    ASSERT_TRUE(shownOnce && shownAgain);
    // A period that ends in the middle of a second; the screen's return shows the button again at whatever moment
    // it comes, with the time left then.
    const TimeSpan end = _clock->Elapsed() + TimeSpan::FromSeconds(600.45);
    shownOnce->ShowSuperWheelButton(end - _clock->Elapsed(), false);
    // Each pass lasts 1.15 seconds, so the second view is shown about 0.1, 1.25, 2.4 and finally
    // 12.75 seconds in, at a shifting part of the second. Ticks counted from the moment of showing
    // could disagree with the first view on some passes.
    for (int tenth = 0; tenth < 12; ++tenth) {
        AdvanceSeconds(0.1);
        const double at = _clock->Elapsed().TotalSeconds();
        shownAgain->ShowSuperWheelButton(end - _clock->Elapsed(), false);
        // Longer than a second, so a tick falls between the new showing and the comparison.
        AdvanceSeconds(1.05);
        EXPECT_EQ(shownAgain->TimeText(), shownOnce->TimeText()) << "shown again " << at << " s in";
    }
}

TEST_F(WheelViewsTest, ATicketPriceOfTenTakesTwoLinesAndAPrizeInMillionsIsShortened)
{
    Wheel wheel;
    wheel.Type = WheelType::Super;
    wheel.Prices = {{.Type = PriceType::Ticket, .PriceAmount = 10}};
    EXPECT_NE(FortuneWheelScrollView::ButtonTitle(wheel, {}, PriceType::Ticket).find('\n'), std::string::npos);
    wheel.Prices[0].PriceAmount = 5;
    EXPECT_EQ(FortuneWheelScrollView::ButtonTitle(wheel, {}, PriceType::Ticket).find('\n'), std::string::npos);
    // The wheel lists a ticket price only, so asking for an ad price finds no match and yields the
    // dashes.
    EXPECT_EQ(FortuneWheelScrollView::ButtonTitle(wheel, {}, PriceType::Ad), "---");
    EXPECT_EQ(WheelSlotText({.PrizeAmount = 2'500'000}), "2.50 M");
    EXPECT_NE(WheelSlotIcon(PrizeType::Ticket).find("index=3"), std::string::npos);
}

TEST_F(WheelViewsTest, SlotsOutsideTheWheelAreLeftOutAndTheSpinStillEndsReadyToCollect)
{
    const auto view =
        LoadView<FortuneWheelScrollView, IFortuneWheelScrollView>(ViewName::FortuneWheel, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    Open(*view);
    Wheel wheel;
    wheel.Type = WheelType::Super;
    // At 24 degrees a slot the disc has 360 / 24 = 15 places, indices 0 to 14. Of these three
    // slots only the first fits; 15 is just past the end and -1 just before the start.
    wheel.Slots[0] = {.PrizeAmount = 1000, .Index = 0};
    wheel.Slots[1] = {.PrizeAmount = 2000, .Index = 15};
    wheel.Slots[2] = {.PrizeAmount = 3000, .Index = -1};
    int spins = 0;
    std::vector<std::int64_t> claims;
    // The winning index names no shown slot: the doubled count-up has nowhere to run, and is skipped.
    view->FillClaimableWheel(
        {.Id = 9, .Segment = 2, .WinningIndex = 15, .Type = WheelType::Super, .IsDoublePrize = true}, wheel, "en", true,
        [&claims](std::int64_t id, bool) { claims.push_back(id); }, [&spins](WheelType, std::int32_t) { ++spins; },
        [] {});
    BaseWheelView* shown = view->ClaimWheel()->Active();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->State(), WheelState::SpinAvailable);
    EXPECT_EQ(shown->SlotText(0), "1,000");
    // Lets the slide-in finish, with a tenth of a second to spare, before the button is pressed.
    AdvanceSeconds(FortuneWheelScrollView::TransitionAnimTime + 0.1);
    Save("fortune-wheel-claim");
    // The button is found by its property name, so renaming it on the face breaks this at run time
    // and not at compile time.
    Click(*qvariant_cast<QQuickItem*>(shown->Face()->property("spinButton")));
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(shown->State(), WheelState::Spinning);
    EXPECT_FALSE(shown->IsButtonPressable()) << "pressing while spinning does nothing";
    // Both phases have to run out before the state changes from Spinning to Claim.
    AdvanceSeconds(WheelSpin::FirstPhase.TotalSeconds() + WheelSpin::SecondPhase.TotalSeconds() + 0.1);
    EXPECT_EQ(shown->State(), WheelState::Claim);
    // 15 * 24 is 360, which leaves 0: the disc rests at the same angle as for slot 0. The fmod
    // drops the whole turns of the spin.
    EXPECT_DOUBLE_EQ(std::fmod(shown->DiscAngle(), 360.0), 15 * 24 % 360);
    EXPECT_EQ(shown->PointerAngle(), 0);
    EXPECT_FALSE(shown->IsButtonPressable()) << "a doubled prize is collected once its badge has gone";
    AdvanceSeconds(BaseWheelView::DoubleReady.TotalSeconds() + 0.1);
    EXPECT_TRUE(shown->IsButtonPressable());
    // The button that started the spin now collects the prize. It passes on the Id given in the
    // fill, 9, and the one-element vector also shows that the claim came just once.
    Click(*qvariant_cast<QQuickItem*>(shown->Face()->property("spinButton")));
    EXPECT_EQ(claims, std::vector<std::int64_t>{9});
}

TEST_F(WheelViewsTest, TheWheelScreenOpensOnABareSceneAndListsTenDummySuperWheelsAsFarAsItHasCards)
{
    const auto view =
        LoadView<FortuneWheelScrollView, IFortuneWheelScrollView>(ViewName::FortuneWheel, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    Open(*view);
    ASSERT_NE(view->ClaimWheel(), nullptr) << "the screen's single wheel";

    FortuneWheelData data;
    for (int i = 0; i < 10; ++i) {
        auto wheel = std::make_shared<Wheel>(FortuneWheelData::CreateDummy());
        wheel->Type = WheelType::Super;
        // Segment equals the position in the list, so the segment reported by a purchase tells
        // which card was pressed.
        wheel->Segment = i;
        data.SuperWheels.push_back(std::move(wheel));
    }
    std::vector<std::int32_t> bought;
    view->FillAvailableWheels(data.SuperWheels, {}, 9, PriceType::Ticket, "en",
                              [&bought](WheelType, std::int32_t segment) { bought.push_back(segment); });
    AdvanceSeconds(2);
    std::size_t cards = 0;
    // The number of cards is counted, not assumed. The item is tested before its card is asked
    // for, so the loop can end either at a missing item or at a hidden card.
    while (view->Item(cards) && view->Item(cards)->Card()->isVisible())
        ++cards;
    EXPECT_GE(cards, 2u);
    EXPECT_LE(cards, 10u);
    // The fill asks for index 9. With six cards, for example, the focus would land on 5.
    EXPECT_EQ(view->FocusedIndex(), static_cast<int>(cards) - 1) << "a wheel past the cards brings the last one";
    // A dummy costs five tickets: the price with the ticket's picture, not the markup that says so.
    const std::string price = view->Item(cards - 1)->Active()->ButtonText();
    EXPECT_NE(price.find('5'), std::string::npos) << price;
    EXPECT_EQ(price.find("sprite="), std::string::npos) << price;
    Click(*qvariant_cast<QQuickItem*>(view->Item(cards - 1)->Card()->property("spinButton")));
    EXPECT_EQ(bought, std::vector<std::int32_t>{static_cast<std::int32_t>(cards) - 1});
    Save("fortune-wheel-dummy-super-wheels");
}

class ScreenListener final : public IFortuneWheelScrollListener
{
public:
    void OnClosePressed() override { ++Closes; }
    void OnSwiped(int startIndex, int endIndex) override { Swipes.emplace_back(startIndex, endIndex); }
    void TEST_Claim() override {}
    int Closes = 0;
    std::vector<std::pair<int, int>> Swipes;
};

TEST_F(WheelViewsTest, TheListsWheelBuysItsSpinAndTheCloseButtonStaysPressableOverTheList)
{
    const auto view =
        LoadView<FortuneWheelScrollView, IFortuneWheelScrollView>(ViewName::FortuneWheel, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    const auto listener = New<ScreenListener>();
    view->SetListener(Handle<IFortuneWheelScrollListener>(listener));
    Open(*view);
    // Left at its defaults, which the purchase check below relies on: a free wheel with segment 0.
    auto free = std::make_shared<Wheel>();
    auto super = std::make_shared<Wheel>();
    super->Type = WheelType::Super;
    super->Segment = 2;
    std::vector<std::pair<WheelType, std::int32_t>> bought;
    view->FillAvailableWheels({free, super}, {}, 0, PriceType::InApp, "en",
                              [&bought](WheelType type, std::int32_t segment) { bought.emplace_back(type, segment); });
    AdvanceSeconds(1);
    EXPECT_EQ(view->FocusedIndex(), 0);
    Click(*qvariant_cast<QQuickItem*>(view->Item(0)->Card()->property("spinButton")));
    EXPECT_EQ(bought, (std::vector<std::pair<WheelType, std::int32_t>>{{WheelType::Free, 0}}));
    // Waits beyond the settling time, so that a swipe reported once the list rests is already
    // recorded when it is checked.
    AdvanceSeconds(FortuneWheelScrollView::Settle.TotalSeconds() + 0.1);
    EXPECT_TRUE(listener->Swipes.empty() || listener->Swipes.front().first == -1)
        << "the first report after a fill starts from nowhere";
    // Pressed while the filled list is on screen, because a list lying over the button would take
    // the click and Closes would stay 0.
    Click(*qvariant_cast<QQuickItem*>(view->Root()->property("closeButton")));
    EXPECT_EQ(listener->Closes, 1);
}

TEST_F(WheelViewsTest, AFillWhileTheScreenStillSlidesFromTheLastOneEndsShowingWhatItFilled)
{
    const auto view =
        LoadView<FortuneWheelScrollView, IFortuneWheelScrollView>(ViewName::FortuneWheel, LayerName::TopUI);
    ASSERT_NE(view, nullptr);
    Open(*view);
    const auto super = std::make_shared<Wheel>(FortuneWheelData::CreateDummy());
    super->Type = WheelType::Super;
    const ClaimableWheel spin{.Id = 1, .Type = WheelType::Super};
    // Looks the item up on each call, so the two checks below read its present state.
    const auto field = [&](const char* name) { return qvariant_cast<QQuickItem*>(view->Root()->property(name)); };
    const auto showsTheList = [&] {
        return field("scrollParent")->isVisible() && !field("claimParent")->isVisible() &&
               field("closeButton")->isVisible();
    };
    // The exact opposite of the list check in all three items. A half-finished change, with both
    // parents hidden or both visible, satisfies neither.
    const auto showsTheSpin = [&] {
        return field("claimParent")->isVisible() && !field("scrollParent")->isVisible() &&
               !field("closeButton")->isVisible();
    };
    // The callbacks can stay empty because this test presses nothing; it looks only at visibility
    // and position.
    view->FillClaimableWheel(spin, *super, "en", false, {}, {}, {});
    AdvanceSeconds(2);
    ASSERT_TRUE(showsTheSpin());

    // The prize collected, the list slides back in; a spin bought at once slides its wheel in before that ends.
    view->FillAvailableWheels({super}, {}, 0, PriceType::InApp, "en", {});
    // Half a second cuts the slide short while two seconds let it finish. Raising this to the full
    // time would leave no overlap to test.
    AdvanceSeconds(0.5);
    view->FillClaimableWheel(spin, *super, "en", false, {}, {}, {});
    AdvanceSeconds(2);
    EXPECT_TRUE(showsTheSpin()) << "the screen shows neither the spin nor the list, and no close button";
    // Visibility alone would miss a wheel stranded on its way in, so its resting place is checked
    // too. In a parent 1000 wide, a wheel 600 wide rests at x = 200, give or take 1.
    EXPECT_NEAR(field("claimParent")->x(),
                (field("claimParent")->parentItem()->width() - field("claimParent")->width()) / 2, 1);

    // And the other way: the list filled again while the spin still slides in.
    view->FillAvailableWheels({super}, {}, 0, PriceType::InApp, "en", {});
    // Lets the list come to rest first, so that the only slide interrupted in this half is the
    // spin's.
    AdvanceSeconds(2);
    view->FillClaimableWheel(spin, *super, "en", false, {}, {}, {});
    AdvanceSeconds(0.5);
    view->FillAvailableWheels({super}, {}, 0, PriceType::InApp, "en", {});
    AdvanceSeconds(2);
    EXPECT_TRUE(showsTheList());
    EXPECT_NEAR(field("scrollParent")->x(), 0, 1);
}

} // namespace
