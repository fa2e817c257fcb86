/*
 * Drives a banner controller through loading, showing, hiding and rotating in stepped time. Each
 * test scripts the slot's answers and, where needed, how a line item's creative loads, then reads
 * the controller's states, the reports in the store and the companion's live creatives. A new
 * banner loads by itself while hidden; Show puts it up and starts the rotation, for which the next
 * banner is loaded ahead. The last test covers the text mask of unfulfilled causes on its own.
 */
#include "Packages/CorvaneAds/Managed/SlotFixture.h"

#include "Packages/CorvaneAds/Managed/Slots/BannerController.h"
#include "Packages/CorvaneAds/Managed/Slots/UnfulfilledBitmask.h"

namespace Corvane::Ads::Managed {
namespace {

using namespace Testing;
using Sandbox::SelectAdsStep;

class BannerTest : public SlotTest
{
protected:
    std::shared_ptr<BannerController> MakeBanner()
    {
        // The handlers are added right after construction and before any frame is stepped, so that
        // events of the first load are counted too.
        auto banner = Runtime::New<BannerController>(
            ParametersFor<BannerAdControllerParameters>("banner_main", AdSlotType::Banner));
        banner->AdDisplayed.AddForEventLifetime([this](BannerAd&, const AdEventArgs&) { ++Displayed; });
        banner->AdFailedToLoad.AddForEventLifetime([this](const AdEventArgs&) { ++FailedToLoad; });
        return banner;
    }

    // Counts each time a banner goes up: the first show, each rotation and a show after hiding.
    int Displayed = 0;
    int FailedToLoad = 0;
};

TEST_F(BannerTest, ABannerPreloadsShowsAndRotatesOnItsCreativesOwnInterval)
{
    // The slot says 30 seconds; the first creative overrides it with 7, the second keeps the slot's.
    Script("banner_main",
           {Answer("banner_main", "Banner",
                   {Item(1, {{"adSlotOverrides",
                              JsonObject{{"rotationIntervals", JsonValue::Array{JsonObject{{"value", 7}}}}}}})},
                   {{"rotationInterval", 30}}),
            Answer("banner_main", "Banner", {Item(2)}, {{"rotationInterval", 30}})});
    const auto banner = MakeBanner();
    Step(5);
    EXPECT_EQ(banner->LoadState(), LoadStates::Ready) << "the first banner is loaded while hidden";
    EXPECT_EQ(Displayed, 0);

    banner->Show();
    EXPECT_EQ(banner->DisplayState(), DisplayStates::DisplayedAd);
    EXPECT_EQ(Impressions(), std::vector<std::string>{"imp-1"});
    EXPECT_EQ(banner->RotationInterval(), 7);
    EXPECT_EQ(SelectAdsRequests(), 1u);
    AdvanceSeconds(1.1);
    EXPECT_EQ(SelectAdsRequests(), 2u) << "the next banner is asked for a second after the display";

    // 1.1 + 5.4 = 6.5 seconds since the display, still short of 7; the next second makes it 7.5
    // and the rotation has happened.
    AdvanceSeconds(5.4);
    EXPECT_EQ(Impressions().size(), 1u) << "no rotation before the creative's 7 seconds";
    AdvanceSeconds(1);
    EXPECT_EQ(Impressions(), (std::vector<std::string>{"imp-1", "imp-2"}));
    EXPECT_EQ(Displayed, 2);
    // The interval follows the banner on display: the second creative has no override, so the
    // slot's 30 applies again.
    EXPECT_EQ(banner->RotationInterval(), 30);
    EXPECT_FALSE(Live(1)) << "the banner replaced is destroyed";
    EXPECT_TRUE(Live(2));
    banner->Dispose();
}

TEST_F(BannerTest, AFailedLoadIsLoadedAgainAndTheBannerComesBack)
{
    // Line item 1 is alone in its waterfall, so its failure fails the whole load and nothing can
    // be shown.
    _companion.ScriptLoad(1, Outcome::Fails);
    Script("banner_main", {Answer("banner_main", "Banner", {Item(1)}), Answer("banner_main", "Banner", {Item(2)})});
    const auto banner = MakeBanner();
    banner->Show();
    Step(5);
    EXPECT_EQ(banner->LoadState(), LoadStates::Failed);
    EXPECT_EQ(Count("failedLoadAd"), 1);
    EXPECT_EQ(Displayed, 0);

    // A failed load is tried again after the back-off, and its banner goes up at the next rotation tick.
    AdvanceSeconds(3);
    EXPECT_EQ(SelectAdsRequests(), 2u);
    EXPECT_EQ(banner->LoadState(), LoadStates::Ready);
    // The slot names no interval, so the default one applies; 3 + 28 = 31 seconds have passed by
    // the check below.
    AdvanceSeconds(28);
    EXPECT_EQ(banner->DisplayState(), DisplayStates::DisplayedAd);
    EXPECT_EQ(Impressions(), std::vector<std::string>{"imp-2"});
    EXPECT_EQ(Displayed, 1);
    banner->Dispose();
}

TEST_F(BannerTest, ShowingBeforeAnyBannerLoadedWaitsForTheLoadInsteadOfShowingNothing)
{
    // The load stays open until LoadNow plays the companion's late message, which lets the test
    // call Show in the middle of it.
    _companion.ScriptLoad(1, Outcome::NeverAnswers);
    Script("banner_main", {Answer("banner_main", "Banner", {Item(1)})});
    const auto banner = MakeBanner();
    Step(2);
    banner->Show();
    Step(5);
    // ReadyToRotate here means that a banner is wanted but none is loaded yet; Show neither fails
    // nor starts a second load.
    EXPECT_EQ(banner->DisplayState(), DisplayStates::ReadyToRotate);
    EXPECT_EQ(banner->LoadState(), LoadStates::Loading) << "the running load goes on";
    EXPECT_EQ(Displayed, 0);
    EXPECT_EQ(Count("displayedAd"), 0);
    EXPECT_EQ(Count("impression"), 0);

    AdvanceSeconds(2);
    LoadNow(1);
    // The loaded banner goes up within two frames, without another Show and without waiting for a
    // rotation tick.
    Step(2);
    EXPECT_EQ(banner->DisplayState(), DisplayStates::DisplayedAd);
    EXPECT_EQ(Displayed, 1);
    EXPECT_EQ(Impressions(), std::vector<std::string>{"imp-1"});
    EXPECT_TRUE(banner->IsRotating());
    banner->Dispose();
}

TEST_F(BannerTest, ShowingAgainAfterHidingPutsTheSameBannerBackAndRotatesOn)
{
    Script("banner_main", {Answer("banner_main", "Banner", {Item(1)}, {{"rotationInterval", 5}}),
                           Answer("banner_main", "Banner", {Item(2)}, {{"rotationInterval", 5}})});
    const auto banner = MakeBanner();
    Step(5);
    banner->Show();
    banner->Hide();
    // Hiding leaves the load idle, so the second Show has no fresh banner to use and must fall
    // back on the one shown before.
    ASSERT_EQ(banner->LoadState(), LoadStates::Idle);

    banner->Show();
    EXPECT_EQ(banner->DisplayState(), DisplayStates::DisplayedAd);
    ASSERT_NE(banner->Slot(), nullptr) << "the banner on display keeps its slot";
    EXPECT_EQ(banner->Slot()->Ad->LineItemId, 1);
    EXPECT_TRUE(Live(1));
    // The same banner going up again counts as a second display.
    EXPECT_EQ(Displayed, 2);
    EXPECT_TRUE(banner->IsRotating());
    // Half a second past the slot's interval of 5 seconds, so exactly one rotation is due.
    AdvanceSeconds(5.5);
    EXPECT_EQ(banner->Slot()->Ad->LineItemId, 2) << "rotation goes on to the next banner";
    banner->Dispose();
}

TEST_F(BannerTest, ARotationWhileTheNextBannerFailsKeepsTheOneOnDisplay)
{
    // The failure belongs to line item 2, so each new try at the next banner fails as well.
    _companion.ScriptLoad(2, Outcome::Fails);
    Script("banner_main", {Answer("banner_main", "Banner", {Item(1)}, {{"rotationInterval", 5}}),
                           Answer("banner_main", "Banner", {Item(2)})});
    const auto banner = MakeBanner();
    Step(5);
    banner->Show();
    AdvanceSeconds(5.5);
    // The preload of the next banner failed; the rotation reloads, fails again and the first banner stays.
    EXPECT_EQ(banner->Slot()->Ad->LineItemId, 1);
    EXPECT_TRUE(Live(1));
    EXPECT_EQ(Impressions(), std::vector<std::string>{"imp-1"});
    banner->Dispose();
}

TEST_F(BannerTest, TheLoadReportsNameTheCreativeThatWasLoadingAndTheBannersSlot)
{
    _companion.ScriptLoad(1, Outcome::Fails);
    // Two line items in one waterfall: the first fails, the load moves on to the second, and so
    // one load leaves a failure naming 1 and a success naming 2.
    Script("banner_main", {Answer("banner_main", "Banner", {Item(1), Item(2)})});
    const auto banner = MakeBanner();
    Step(5);
    const auto failed = ReportedOf("failedLoadLineItem");
    ASSERT_EQ(failed.size(), 1u);
    ASSERT_NE(failed[0].Find("lineItemId"), nullptr);
    EXPECT_EQ(*failed[0].Find("lineItemId")->AsInteger(), 1);
    EXPECT_EQ(*failed[0].Find("adSlotName")->AsString(), "banner_main");
    const auto loaded = ReportedOf("loadedAd");
    ASSERT_EQ(loaded.size(), 1u);
    ASSERT_NE(loaded[0].Find("lineItemId"), nullptr) << "the first load has no banner on display to name";
    EXPECT_EQ(*loaded[0].Find("lineItemId")->AsInteger(), 2);
    banner->Dispose();
}

TEST_F(BannerTest, ADisposedBannerRequestsNoMoreAds)
{
    Script("banner_main", {Answer("banner_main", "Banner", {Item(1)})});
    const auto banner = MakeBanner();
    Step(5);
    banner->Show();
    banner->Dispose();
    // Counted after Dispose. A banner on display would ask for the next one about a second later,
    // so 60 seconds would reveal a timer left running.
    const auto asked = SelectAdsRequests();
    AdvanceSeconds(60);
    EXPECT_EQ(SelectAdsRequests(), asked);
    EXPECT_FALSE(Live(1));
}

TEST_F(BannerTest, HidingWhileTheNextBannerLoadsAbandonsItAndStopsRotating)
{
    _companion.ScriptLoad(2, Outcome::NeverAnswers);
    Script("banner_main", {Answer("banner_main", "Banner", {Item(1)}, {{"rotationInterval", 5}}),
                           Answer("banner_main", "Banner", {Item(2)})});
    const auto banner = MakeBanner();
    Step(5);
    banner->Show();
    // The tick at 5 seconds finds the next banner still loading, so the controller waits in
    // ReadyToRotate, and Hide has to end that wait.
    AdvanceSeconds(5.5);
    ASSERT_EQ(banner->DisplayState(), DisplayStates::ReadyToRotate);
    banner->Hide();
    EXPECT_EQ(banner->DisplayState(), DisplayStates::Hidden);
    EXPECT_EQ(banner->LoadState(), LoadStates::Idle);
    const auto failed = ReportedOf("failedAd");
    // The abandoned wait is reported once as a failed ad, next to the report that rotation was
    // disabled.
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(Count("disableRotation"), 1);
    banner->Dispose();
}

TEST_F(BannerTest, RotationStopsAtTheLineItemsCap)
{
    // The single scripted answer serves later loads too. With a cap of 2, the show and the
    // rotation at 5 seconds use it up.
    Script("banner_main", {Answer("banner_main", "Banner", {Item(1)}, {{"rotationInterval", 5}, {"rotationCap", 2}})});
    const auto banner = MakeBanner();
    Step(5);
    banner->Show();
    AdvanceSeconds(5.5);
    EXPECT_EQ(Displayed, 2);
    // Reaching the cap does not stop the rotation yet. The tick at 10 seconds does, which the next
    // 5 seconds bring into reach (5.5 + 5 = 10.5).
    EXPECT_TRUE(banner->IsRotating());
    AdvanceSeconds(5);
    EXPECT_EQ(Displayed, 2);
    EXPECT_FALSE(banner->IsRotating());
    const auto stopped = ReportedOf("stoppedRotation");
    ASSERT_EQ(stopped.size(), 1u);
    EXPECT_EQ(*stopped[0].Find("cause")->AsString(), "ROTATIONCAP");
    banner->Dispose();
}

TEST_F(BannerTest, TheCreationLineNamesThePlaceAndTheAnchor)
{
    std::vector<std::string> lines;
    // The line is written while the controller is being made, so the listener has to be on before
    // that; it is removed again once the banner exists.
    auto console =
        Console::OnMessage().AddUntilRemoved([&](const ConsoleMessage& message) { lines.push_back(message.Text); });
    auto parameters = ParametersFor<BannerAdControllerParameters>("banner_main", AdSlotType::Banner);
    parameters->AdSize = AdSize{320, 50};
    parameters->X = 12;
    parameters->BannerPosition = BannerPosition::TopRight;
    const auto banner = Runtime::New<BannerController>(parameters);
    console.Reset();
    EXPECT_EQ(std::ranges::count_if(lines,
                                    [](const std::string& line) {
                                        // Y was never set and prints as nothing, which leaves "y=
                                        // " before the width.
                                        return line.ends_with("BannerControllerBase: Created Banner with x=12 y= "
                                                              "width=320 height=50 bannerPosition=TopRight");
                                    }),
              1);
    banner->Dispose();
}

TEST(UnfulfilledBitmaskTest, KeepsTheServersTextPadsItAndSetsOnlyPositionsWithin)
{
    // The mask is 40 characters long by default. A longer text is kept whole, and "1011" gets 36
    // zeros added to make 40.
    const std::string long45(45, '0');
    EXPECT_EQ(UnfulfilledBitmask(long45).GetBitmask().size(), 45u);
    EXPECT_EQ(UnfulfilledBitmask("1011").GetBitmask(), "1011" + std::string(36, '0'));
    UnfulfilledBitmask mask;
    // Codes count from 1 at the left: 29 puts its "1" after 28 zeros, with 11 zeros following (28
    // + 1 + 11 = 40). 41 lies past the end and changes nothing.
    mask.AddCauseCode(29);
    mask.AddCauseCode(41);
    EXPECT_EQ(mask.GetBitmask(), std::string(28, '0') + "1" + std::string(11, '0'));
}

} // namespace
} // namespace Corvane::Ads::Managed
