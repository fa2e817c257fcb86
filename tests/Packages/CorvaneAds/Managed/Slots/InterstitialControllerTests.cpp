/*
 * Drives an interstitial controller through loading, showing, closing, time-outs and disposal
 * against scripted answers. A test first scripts the engine's answers with Script and, where
 * needed, the outcome of a creative's load by line item id; then it makes the controller and moves
 * time with Step or AdvanceSeconds. Results are read from the controller's load and display
 * states, the events in Said, the reports and the companion's open containers. The steps of a
 * script are used up in order, so the second answer serves a later load.
 */
#include "Packages/CorvaneAds/Managed/Slots/FullscreenFixture.h"

namespace Corvane::Ads::Managed {
namespace {

using namespace Testing;

TEST_F(FullscreenTest, AnInterstitialWalksPastAFailingLineItemShowsCompletesAndLoadsTheNext)
{
    // Only item 1 fails. The controller must go on to item 2 of the same answer, which is why one
    // failed line item is reported while the listener hears nothing but "loaded".
    _companion.ScriptLoad(1, Outcome::Fails);
    // The close delay of 0 lets the back press further down close the ad at once.
    Script("inter", {Answer("inter", "Interstitial", {Item(1), Item(2)}, {{"interstitialCloseDelay", 0}}),
                     Answer("inter", "Interstitial", {Item(3)})});
    const auto ad = MakeInterstitial();
    ad->Precache();
    Step(5);
    ASSERT_TRUE(ad->Available());
    EXPECT_EQ(Said.Events, std::vector<std::string>{"loaded"});
    EXPECT_EQ(ReportedOf("failedLoadLineItem").size(), 1u);
    EXPECT_FALSE(Live(1));

    ad->Show(std::string("lobby"));
    Step(5);
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Displayed);
    EXPECT_EQ(Impressions(), std::vector<std::string>{"imp-2"});

    PressBack();
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Idle);
    EXPECT_EQ(ad->LoadState(), LoadStates::Idle);
    EXPECT_EQ(Said.Events, (std::vector<std::string>{"loaded", "displayed", "dismissed"}));
    EXPECT_FALSE(Live(2));

    ad->Precache();
    Step(5);
    EXPECT_TRUE(ad->Available());
    // Item 3 is in the second answer only, so finding it here proves that the load after the
    // dismissal asked the engine again.
    EXPECT_EQ(ad->Slot()->Ad->LineItemId, 3);
    ad->Show(std::string("lobby"));
    Step(5);
    EXPECT_EQ(Impressions(), (std::vector<std::string>{"imp-2", "imp-3"}));
    ad->Dispose();
}

TEST_F(FullscreenTest, AnEngineThatRefusesFailsTheLoadAfterItsRetriesAndASlowOneIsWaitedFor)
{
    // The five refusals use up the tries of the first load. The sixth step, answered after 3000
    // ms, is thereby left for the second load.
    std::vector<Sandbox::SelectAdsStep> steps(5, Sandbox::SelectAdsStep{{}, 503});
    auto slow = Answer("inter", "Interstitial", {Item(1)});
    slow.Delay = std::chrono::milliseconds(3000);
    steps.push_back(std::move(slow));
    Script("inter", std::move(steps));
    const auto ad = MakeInterstitial();
    ad->Precache();
    AdvanceSeconds(60);
    EXPECT_EQ(SelectAdsRequests(), 5u) << "five tries";
    // Five refused requests give one event and one report: the listener is told about the load as
    // a whole, not about its tries.
    EXPECT_EQ(Said.Events, std::vector<std::string>{"failedToLoad"});
    const auto failed = ReportedOf("failedLoadAd");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(*failed[0].Find("cause")->AsString(), "NO_SELECT_ADS_RESULT");

    ad->Precache();
    // Two seconds in, the 3-second answer is still outstanding and the state must stay Loading; at
    // four seconds it has arrived.
    AdvanceSeconds(2);
    EXPECT_EQ(ad->LoadState(), LoadStates::Loading);
    AdvanceSeconds(2);
    EXPECT_TRUE(ad->Available());
    ad->Dispose();
}

TEST_F(FullscreenTest, AConsentCreativeIsShownDirectlyWithoutAContainer)
{
    // The line item is written out by hand because its single creative has the type Cmp. Such a
    // creative goes round the adapters, so no adapter is made for the load and no container is
    // created for the showing, yet the impression is still counted.
    Script("inter", {Answer("inter", "Interstitial",
                            {JsonObject{{"id", 5},
                                        {"impressionId", "imp-5"},
                                        {"creatives", JsonValue::Array{JsonObject{{"id", 50}, {"type", "Cmp"}}}}}})});
    const auto ad = MakeInterstitial();
    ad->Precache();
    Step(5);
    ASSERT_TRUE(ad->Available()) << "a consent creative needs no asset and loads at once";
    EXPECT_EQ(AdaptersMade(), 0);
    ad->Show(std::string("lobby"));
    Step(5);
    EXPECT_TRUE(_companion.CallsOf("createInterstitialAdContainer").empty());
    EXPECT_EQ(Impressions(), std::vector<std::string>{"imp-5"});
    // The consent platform is not running here, so its first layer reports that it could not be shown.
    EXPECT_EQ(Said.Events, (std::vector<std::string>{"loaded", "displayed", "failedToDisplay", "dismissed"}));
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Idle);
    ad->Dispose();
}

TEST_F(FullscreenTest, ShowingWhileLoadingWaitsBehindTheLoadingDialogAndOpensOnceLoaded)
{
    // A creative that never answers keeps the load open until LoadNow finishes it by hand, which
    // makes the waiting state observable.
    _companion.ScriptLoad(1, Outcome::NeverAnswers);
    Script("inter", {Answer("inter", "Interstitial", {Item(1)})});
    const auto ad = MakeInterstitial();
    // No Precache comes first: Show starts the load itself and the showing stays in Waiting until
    // the creative is there.
    ad->Show(std::string("lobby"));
    Step(5);
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Waiting);
    EXPECT_TRUE(_companion.ProgressDialogShown());
    LoadNow(1);
    Step(5);
    EXPECT_FALSE(_companion.ProgressDialogShown());
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Displayed);
    ad->Dispose();
}

/// Each time-out leaves the slot where a new load can start, and the next load shows.
struct TimeoutCase
{
    const char* Name;
    // Together with ShowWhileLoading this lets the creative go on loading after its showing has
    // timed out, so the test then expects Loading and finishes the load by hand.
    bool ContinueLoading;
    bool ShowWhileLoading;
    // Sets both the configuration's retry switch and the answer's own retry settings, among them a
    // load time-out of 8 seconds.
    bool SlotRetries;
    /// Of the line item that never loads; 0 arms no creative time-out.
    int ProviderTimeout;
};

class TimeoutTest : public FullscreenTest, public testing::WithParamInterface<TimeoutCase>
{};

TEST_P(TimeoutTest, EndsInAStateThatLoadsAgain)
{
    const TimeoutCase& test = GetParam();
    Options->SetContinueLoadingI12Enabled(test.ContinueLoading);
    if (test.SlotRetries)
        Configuration = Core::VariantMap{{"interstitialLoadRetry", true}};
    _companion.ScriptLoad(1, Outcome::NeverAnswers);
    JsonObject settings{{"providerTimeout", test.ProviderTimeout}};
    if (test.SlotRetries) {
        settings.push_back({"shouldRetryLoad", true});
        settings.push_back({"loadTimeoutSeconds", 8});
    }
    // Item 1 hangs in all cases. Item 2 has no scripted outcome and loads normally, so a fresh
    // load can succeed where the first one could not.
    Script("inter", {Answer("inter", "Interstitial", {Item(1)}, std::move(settings)),
                     Answer("inter", "Interstitial", {Item(2)}, {{"interstitialCloseDelay", 0}})});
    const auto ad = MakeInterstitial();
    if (test.ShowWhileLoading)
        ad->Show(std::string("lobby"));
    else
        ad->Precache();
    // Twenty seconds outlast the 4-second creative time-out, the 8-second slot time-out and the
    // time a showing waits for its load.
    AdvanceSeconds(20);

    EXPECT_EQ(ad->DisplayState(), DisplayStates::Idle);
    EXPECT_FALSE(_companion.ProgressDialogShown());
    EXPECT_GE(Said.Count("failedToLoad"), 1);
    if (test.ContinueLoading && test.ShowWhileLoading) {
        // The creative that was still loading may finish, and is then shown by the next showing.
        EXPECT_EQ(ad->LoadState(), LoadStates::Loading);
        LoadNow(1);
        Step(5);
        EXPECT_TRUE(ad->Available());
    } else {
        EXPECT_NE(ad->LoadState(), LoadStates::Loading);
        ad->Precache();
        Step(5);
        ASSERT_TRUE(ad->Available()) << "a failed slot loads again";
    }
    // This showing opens after the earlier time-outs. One left armed from the first showing could
    // close its container, hence the check that exactly one is open.
    ad->Show(std::string("lobby"));
    Step(5);
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Displayed) << "the container of the next showing is not closed";
    EXPECT_EQ(_companion.OpenContainers().size(), 1u);
    ad->Dispose();
}

// The last number selects what ends the load. With 4 it is the creative's time-out; with 0 it is
// the slot's 8-second time-out if SlotRetries is set, and otherwise the showing's own wait. Name
// becomes part of the test's name, so GoogleTest needs it to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(FullscreenTimeouts, TimeoutTest,
                         testing::Values(TimeoutCase{"CreativeLoad", false, false, false, 4},
                                         TimeoutCase{"CreativeLoadOfAWaitingShowing", false, true, false, 4},
                                         TimeoutCase{"SlotLoadWithContinuedLoading", true, false, true, 0},
                                         TimeoutCase{"DisplayWhileLoading", false, true, false, 0},
                                         TimeoutCase{"DisplayWhileLoadingWithContinuedLoading", true, true, false, 0}),
                         [](const testing::TestParamInfo<TimeoutCase>& info) { return std::string(info.param.Name); });

TEST_F(FullscreenTest, ALoadedAdWhoseContainerNeverOpensEndsItsShowingAndTellsTheCaller)
{
    Script("inter", {Answer("inter", "Interstitial", {Item(1)}, {{"interstitialCloseDelay", 0}})});
    const auto ad = MakeInterstitial();
    ad->Precache();
    Step(5);
    ASSERT_TRUE(ad->Available());
    // The call is made to fail only after the ad has loaded, so the load stays good and the fault
    // lies in the showing alone. The showing then has to end by itself within 16 seconds, and the
    // slot must load again afterwards.
    _companion.FailCalls("createInterstitialAdContainer");
    ad->Show(std::string("lobby"));
    AdvanceSeconds(16);
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Idle);
    EXPECT_EQ(Said.Count("failedToDisplay"), 1);
    EXPECT_EQ(Count("failedAd"), 1);
    ad->Precache();
    Step(5);
    EXPECT_TRUE(ad->Available());
    ad->Dispose();
}

TEST_F(FullscreenTest, AShowingClosedFromInsideTheCreativeEndsAndTheNextOneOpens)
{
    // The container closed by the controller reports its end afterwards; that report must still reach the showing.
    struct Case
    {
        const char* Name;
        const char* Handler;
    };
    for (const Case& test : {Case{"close request", "OnCreativeAdapterRequestClose"},
                             Case{"click-through", "OnCreativeAdapterAdClicked"}}) {
        SCOPED_TRACE(test.Name);
        // Both cases run in one fixture. Without the clearing, the second case would count the
        // events of the first.
        Said.Events.clear();
        // closeAdOnClickthrough is what turns the click of the second case into a closing; in the
        // first case the creative asks for the closing itself.
        Script("inter", {Answer("inter", "Interstitial", {Item(1, {{"closeAdOnClickthrough", true}})},
                                {{"interstitialCloseDelay", 0}}),
                         Answer("inter", "Interstitial", {Item(2)}, {{"interstitialCloseDelay", 0}})});
        const auto ad = MakeInterstitial();
        ad->Precache();
        Step(5);
        ad->Show(std::string("lobby"));
        Step(5);
        ASSERT_EQ(ad->DisplayState(), DisplayStates::Displayed);

        _companion.SendAbout(test.Handler, AdapterOf(1).value());
        Step(5);
        EXPECT_EQ(ad->DisplayState(), DisplayStates::Idle);
        EXPECT_EQ(Said.Count("dismissed"), 1);
        EXPECT_TRUE(_companion.OpenContainers().empty());

        ad->Precache();
        Step(5);
        ad->Show(std::string("lobby"));
        Step(5);
        EXPECT_EQ(ad->DisplayState(), DisplayStates::Displayed) << "the next showing is not refused";
        // One "displayed" comes from the showing closed by the creative and one from the showing
        // after it.
        EXPECT_EQ(Said.Count("displayed"), 2);
        PressBack();
        ad->Dispose();
    }
}

TEST_F(FullscreenTest, ACreativeThatLoadsDuringTheRetryWaitIsKept)
{
    Configuration = Core::VariantMap{{"interstitialLoadRetry", true}};
    _companion.ScriptLoad(1, Outcome::NeverAnswers);
    // The creative times out after 1 second and the slot starts waiting to retry. At 2 seconds the
    // same creative finishes after all. The 10 seconds that follow go well past the 4-second retry
    // setting, so a retry that was still pending would have run and made a second adapter.
    Script("inter", {Answer("inter", "Interstitial", {Item(1)},
                            {{"providerTimeout", 1}, {"shouldRetryLoad", true}, {"loadRetryDurationSeconds", 4}})});
    const auto ad = MakeInterstitial();
    ad->Precache();
    AdvanceSeconds(2);
    LoadNow(1);
    AdvanceSeconds(10);
    EXPECT_TRUE(ad->Available());
    EXPECT_TRUE(Live(1)) << "no retry destroyed the loaded creative";
    EXPECT_EQ(AdaptersMade(), 1);
    ad->Dispose();
}

TEST_F(FullscreenTest, PrecachedOnlyShowingsWithoutAnAdTellTheCallerTheyEnded)
{
    _companion.ScriptDefaultLoad(Outcome::Fails);
    Script("inter", {Answer("inter", "Interstitial", {Item(1)})});
    const auto ad = MakeInterstitial();
    // With true as second argument, Show does not start a load. The event is checked without a
    // Step in between, so it must be raised before Show returns.
    ad->Show(std::string("lobby"), true);
    EXPECT_EQ(Said.Events, std::vector<std::string>{"failedToDisplay"}) << "never precached";

    ad->Precache();
    Step(5);
    ASSERT_EQ(ad->LoadState(), LoadStates::Failed);
    // Clears the events of the failed precache, so that the comparison below sees the second
    // showing only.
    Said.Events.clear();
    ad->Show(std::string("lobby"), true);
    EXPECT_EQ(Said.Events, std::vector<std::string>{"failedToDisplay"}) << "the precache failed";
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Idle);
    ad->Dispose();
}

TEST_F(FullscreenTest, ASecondPauseOfTheCloseDelayWithNoTimeLeftAllowsClosing)
{
    Script("inter", {Answer("inter", "Interstitial", {Item(1)}, {{"interstitialCloseDelay", 5}})});
    const auto ad = MakeInterstitial();
    ad->Precache();
    Step(5);
    ad->Show(std::string("lobby"));
    Step(5);
    ASSERT_EQ(ad->DisplayState(), DisplayStates::Displayed);
    AdvanceSeconds(2);
    // The pause comes 2 seconds into a delay of 5. Four seconds later closing is still refused,
    // although 6 seconds have passed since the ad opened: time spent paused does not allow closing
    // by itself.
    ad->PauseCloseDelayTimer();
    AdvanceSeconds(4);
    ad->ResumeCloseDelayTimer();
    EXPECT_FALSE(ad->IsCloseAllowed());
    AdvanceSeconds(1);
    ad->PauseCloseDelayTimer();
    EXPECT_TRUE(ad->IsCloseAllowed());
    PressBack();
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Idle);
    ad->Dispose();
}

TEST_F(FullscreenTest, DisposingDuringAWaitingShowingTakesTheLoadingDialogDown)
{
    _companion.ScriptLoad(1, Outcome::NeverAnswers);
    Script("inter", {Answer("inter", "Interstitial", {Item(1)}, {{"providerTimeout", 3}})});
    const auto ad = MakeInterstitial();
    ad->Show(std::string("lobby"));
    Step(5);
    ASSERT_TRUE(_companion.ProgressDialogShown());
    ad->Dispose();
    // Four seconds go past the 3-second creative time-out that was armed when the controller was
    // disposed.
    AdvanceSeconds(4);
    EXPECT_EQ(ad->DisplayState(), DisplayStates::Idle);
    EXPECT_FALSE(_companion.ProgressDialogShown());
    // Compares counts instead of expecting none, because the showing may have reported before its
    // disposal; only reports added from here on matter.
    const auto reported = _store->Added.size();
    AdvanceSeconds(20);
    EXPECT_EQ(_store->Added.size(), reported) << "no timer of the showing fires after the disposal";
}

TEST_F(FullscreenTest, ADisposedControllerStopsItsLoad)
{
    _companion.ScriptLoad(1, Outcome::NeverAnswers);
    Script("inter", {Answer("inter", "Interstitial", {Item(1), Item(2)}, {{"providerTimeout", 2}})});
    // The two controllers are disposed at different stages: this one after the engine has answered
    // and a creative is loading, the other while its request is still out.
    const auto answered = MakeInterstitial();
    answered->Precache();
    Step(5);
    ASSERT_EQ(AdaptersMade(), 1);
    answered->Dispose();
    // Past the 2-second creative time-out, which in a live controller would move on to item 2 and
    // raise the adapter count to 2.
    AdvanceSeconds(5);
    EXPECT_EQ(AdaptersMade(), 1) << "the creative time-out does not walk on to the next line item";

    const auto asking = MakeInterstitial();
    asking->Precache();
    // No Step runs between Precache and Dispose, so the answer can only arrive after the disposal.
    asking->Dispose();
    AdvanceSeconds(5);
    EXPECT_EQ(AdaptersMade(), 1) << "the selectAds answer is ignored";
}

} // namespace
} // namespace Corvane::Ads::Managed
