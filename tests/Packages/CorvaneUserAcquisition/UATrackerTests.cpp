/*
 * Drives UATracker, and the static Tracker entry point, from enabling through the toggle answer to
 * the events that the sandbox SDK records. A typical test scripts the experiment answer, builds a
 * tracker from strategies, calls Enable and StartTrackingSession in either order, and steps the
 * loop so that posted answers can arrive. Recorded events, remaining strategies and stored
 * preferences are compared afterwards. A second launch is simulated by restarting the loop and
 * replacing the SDK, while Prefs is kept or replaced depending on whether stored values should
 * survive.
 */
#include "tests/Packages/CorvaneUserAcquisition/UserAcquisitionFixture.h"

#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapper.h"
#include "Packages/CorvaneUserAcquisition/MMPToggleConfigAdapter.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"

namespace UserAcquisitionTesting {
namespace {

using testing::ElementsAre;

// A string_view does not convert to std::string implicitly, so each use as a key in Answer or
// Asked wraps it.
constexpr std::string_view Toggle = MMPToggleConfigAdapter::ExperimentName;

class UATrackerTest : public UserAcquisitionTest
{};

TEST_F(UATrackerTest, StartsOnceWhenEnabledAndInASessionWhicheverComesLast)
{
    Dravex->Answer(std::string(Toggle), Services::StringMap{{"appsflyer_enabled", "True"}});
    const auto tracker = MakeTracker({MakeStrategy()});

    // The answer is scripted and the loop gets its steps, so the session is the only condition
    // still missing when the SDK is found untouched.
    tracker->Enable();
    Step(5);
    EXPECT_FALSE(tracker->IsStarted());
    EXPECT_TRUE(Sdk->Calls().empty());

    tracker->StartTrackingSession();
    Step(5);
    EXPECT_TRUE(tracker->IsStarted());
    EXPECT_TRUE(Sdk->IsStarted());
    // ElementsAre checks order and count together, so an extra or reordered start event fails
    // here.
    EXPECT_THAT(Sdk->EventNames(), ElementsAre("af_app_open", "af_dau", "appsflyer_device_tracking"));

    tracker->Enable();
    tracker->StartTrackingSession();
    Step(5);
    // Asked counts every request, including refused ones, so staying at 1 shows that the repeated
    // calls did not fetch the toggle again.
    EXPECT_EQ(Dravex->Asked[std::string(Toggle)], 1);
    EXPECT_EQ(Sdk->EventNames().size(), 3u) << "a second start sends no second app open";
}

TEST_F(UATrackerTest, TheAppOpenComesFirstEvenWhenThePartnerStartsAtOnce)
{
    Dravex->Answer(std::string(Toggle), Services::StringMap{{"appsflyer_enabled", "True"}});
    // The privacy configuration is at hand already, so the partner's start completes within the session's start.
    const auto compliance =
        New<UAComplianceRemoteConfigProvider>(Dravex, Prefs, Services::DravexEnvironment::Production, Device, "310");
    // The returned task is dropped on purpose of the setup: the steps below let the configuration
    // arrive first. MakeStrategy would create a provider of its own, so the strategy here is built
    // by hand around this one.
    static_cast<void>(compliance->GetConfigAsync());
    Step(5);
    const auto tracker =
        MakeTracker({New<AppsFlyerTrackerStrategy>(Facade, Device, MakeSettings(), New<AppsFlyerWrapper>(compliance))});
    tracker->Enable();
    Step(5);
    tracker->StartTrackingSession();
    Step(5);
    EXPECT_THAT(Sdk->EventNames(), ElementsAre("af_app_open", "af_dau", "appsflyer_device_tracking"));
}

TEST_F(UATrackerTest, APartnerTheToggleSwitchesOffIsRemovedAndMilestonesStillSucceed)
{
    for (const char* off : {"false", "FALSE", "False"}) {
        RestartLoop();
        Sdk = New<Sandbox::AttributionSdk>();
        // Provide registers one instance. Assigning Sdk alone would leave the earlier object
        // registered while the test reads the new one.
        Platform::Provide<IAttributionSdk>(Sdk);
        Dravex = New<FakeDravex>();
        Dravex->Answer(std::string(Toggle), Services::StringMap{{"appsflyer_enabled", off}});
        const auto tracker = MakeTracker({MakeStrategy()});
        // The session starts before Enable here, the reverse of the first test.
        tracker->StartTrackingSession();
        tracker->Enable();
        Step(5);
        EXPECT_TRUE(tracker->Strategies().empty()) << off;
        // With no strategy left, a milestone still returns true, so a caller does not see a
        // switched-off partner as a failure.
        EXPECT_TRUE(tracker->OnLeveledUp("3"));
        EXPECT_TRUE(Sdk->Events().empty());
    }
}

TEST_F(UATrackerTest, AFailingToggleFallsBackToTheCacheAfterFourAttemptsThenToBothPartnersOn)
{
    // No answer is scripted in this test, so every toggle request is refused and this stored JSON
    // is the only source of a toggle.
    Prefs->SetString(UATracker::MMPToggleConfigKey, R"({"appsflyer_enabled":"False","adjust_enabled":"True"})");
    const auto tracker = MakeTracker({MakeStrategy()});
    tracker->Enable();
    tracker->StartTrackingSession();
    // With those waits the attempts fall at about 0, 1, 3 and 7 seconds. At 6.5 three have been
    // made, and one more second reaches 7.5, just past the fourth.
    AdvanceSeconds(6.5);
    EXPECT_EQ(Dravex->Asked[std::string(Toggle)], 3) << "waits of 1 s, 2 s, then 4 s";
    // The cache is not applied while attempts remain, so the partner is still listed.
    EXPECT_EQ(tracker->Strategies().size(), 1u);
    AdvanceSeconds(1);
    EXPECT_EQ(Dravex->Asked[std::string(Toggle)], 4);
    EXPECT_TRUE(tracker->Strategies().empty()) << "the cached toggle switched the partner off";

    RestartLoop();
    Sdk = New<Sandbox::AttributionSdk>();
    Platform::Provide<IAttributionSdk>(Sdk);
    // Fresh preferences hold no cached toggle. Ten seconds lie past the fourth attempt, so what
    // remains is the default, which keeps the partner and lets the start events out.
    Prefs = New<Corvane::Core::InMemoryPreferences>();
    Dravex = New<FakeDravex>();
    const auto uncached = MakeTracker({MakeStrategy()});
    uncached->Enable();
    uncached->StartTrackingSession();
    AdvanceSeconds(10);
    EXPECT_EQ(uncached->Strategies().size(), 1u);
    EXPECT_THAT(Sdk->EventNames(), ElementsAre("af_app_open", "af_dau", "appsflyer_device_tracking"));
}

TEST_F(UATrackerTest, TheFirstRunSendsNoUpdateAndALaterVersionSendsOne)
{
    Dravex->Answer(std::string(Toggle), Services::StringMap{{"appsflyer_enabled", "True"}});
    const auto first = MakeTracker({MakeStrategy()}, "310");
    first->Enable();
    first->StartTrackingSession();
    Step(5);
    EXPECT_THAT(Sdk->EventNames(), testing::Not(testing::Contains("af_update")));
    EXPECT_EQ(Prefs->GetString(UATracker::BundleVersionKey, ""), "310");
    first->Dispose();

    // Prefs and Dravex carry over: the next tracker finds "310" stored and gets the same toggle
    // answer, because the last scripted one stays.
    RestartLoop();
    Sdk = New<Sandbox::AttributionSdk>();
    Platform::Provide<IAttributionSdk>(Sdk);
    const auto updated = MakeTracker({MakeStrategy()}, "311");
    updated->Enable();
    updated->StartTrackingSession();
    Step(5);
    EXPECT_EQ(std::ranges::count(Sdk->EventNames(), "af_update"), 1);
    EXPECT_EQ(Prefs->GetString(UATracker::BundleVersionKey, ""), "311");
}

TEST_F(UATrackerTest, PurchasesNeedARevenueUnlessFreeAndTutorialsKeepTheirOwnIdentifier)
{
    Dravex->Answer(std::string(Toggle), Services::StringMap{{"appsflyer_enabled", "True"}});
    const auto tracker = MakeTracker({MakeStrategy()});
    tracker->Enable();
    tracker->StartTrackingSession();
    Step(5);
    // The start events are already recorded, so refusals are measured against this count rather
    // than zero.
    const std::size_t before = Sdk->Events().size();

    // The three refusals are a zero revenue that is not marked free, a missing transaction and a
    // missing currency. The same zero with the last flag true is accepted below.
    EXPECT_FALSE(tracker->TrackPurchase("USD", 0.0, TransactionInfo("t-0", std::nullopt, std::nullopt, "p", false)));
    EXPECT_FALSE(tracker->TrackPurchase("USD", 1.0, std::nullopt));
    EXPECT_FALSE(tracker->TrackPurchase(std::nullopt, 1.0, TransactionInfo("t-0", std::nullopt, std::nullopt)));
    EXPECT_EQ(Sdk->Events().size(), before);
    EXPECT_TRUE(tracker->TrackPurchase("USD", 0.0, TransactionInfo("t-1", std::nullopt, std::nullopt, "p", true)));
    // A store price reaches the partner as the same revenue as its double.
    EXPECT_TRUE(tracker->TrackPurchase("USD", *Corvane::Payments::IAP::Decimal::Parse("4.99"),
                                       TransactionInfo("t-2", std::nullopt, std::nullopt, "p", false)));
    EXPECT_EQ(*Sdk->Events().back().Values.Find("af_revenue"), "4.99");
    // A default Decimal is refused like the double 0.0.
    EXPECT_FALSE(tracker->TrackPurchase("USD", Corvane::Payments::IAP::Decimal(),
                                        TransactionInfo("t-3", std::nullopt, std::nullopt, "p", false)));

    // The first argument supplies af_tutorial_id. The "tutorialIdentifier" entry is not passed on,
    // which leaves two values: the identifier "t1" and "k".
    EXPECT_TRUE(tracker->OnTutorialCompleted("t1", {{"tutorialIdentifier", "x"}, {"k", "v"}}));
    const auto& tutorial = Sdk->Events().back();
    EXPECT_EQ(tutorial.Name, "af_tutorial_completion");
    EXPECT_EQ(*tutorial.Values.Find("af_tutorial_id"), "t1");
    EXPECT_EQ(*tutorial.Values.Find("k"), "v");
    EXPECT_EQ(tutorial.Values.size(), 2u);

    tracker->Dispose();
    EXPECT_FALSE(tracker->TrackLogin());
}

TEST_F(UATrackerTest, ValidUserIdsLieInTwoRanges)
{
    // The accepted ranges are 20000000000 to 49999999999 and 70000000000 to 99999999999999, both
    // ends included. Each end is tried together with its neighbour just outside.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"20000000000", true},   {"19999999999", false},   {"50000000000", false},     {"49999999999", true},
        {"70000000000", true},   {"99999999999999", true}, {"100000000000000", false}, {"69999999999", false},
        {"-20000000000", false}, {"twelve", false},
    };
    for (const auto& [text, valid] : cases)
        EXPECT_EQ(IsValidVyid(text, VyidLogLevel::Info, "Test", "Test"), valid) << text;
    EXPECT_FALSE(IsValidVyid(std::nullopt, VyidLogLevel::Info, "Test", "Test"));
}

} // namespace
} // namespace UserAcquisitionTesting

namespace UserAcquisitionTesting {
namespace {

TEST_F(UATrackerTest, TheStaticEntryPointRunsOneTrackerAndNamesRegistrationsByTheirNetwork)
{
    const InitializationOptions options("20000000123", "1234567", TrackerEnvironment::Production, "310", Prefs, "aid");
    ASSERT_TRUE(options.IsValid);
    EXPECT_FALSE(InitializationOptions(std::nullopt, "g", TrackerEnvironment::Sandbox, "1").IsValid);

    ASSERT_TRUE(Tracker::Initialize(options, {MakeStrategy()}));
    EXPECT_FALSE(Tracker::Initialize(options, {MakeStrategy()})) << "a second start waits for a tear-down";
    // No separate session call is made on this path, yet the SDK must have started after the
    // steps.
    Tracker::Enable();
    Step(5);
    ASSERT_TRUE(Sdk->IsStarted());

    EXPECT_TRUE(Tracker::OnRegistration("Facebook"));
    EXPECT_EQ(*Sdk->Events().back().Values.Find("af_registration_method"), "Facebook");
    // A network may also be given as a number in text: "19" is reported as "Email". Empty, unknown
    // and unsupported names return false.
    EXPECT_TRUE(Tracker::OnRegistration("19"));
    EXPECT_EQ(*Sdk->Events().back().Values.Find("af_registration_method"), "Email");
    for (const char* refused : {"", "Myspace", "CorvaneSocial"})
        EXPECT_FALSE(Tracker::OnRegistration(std::string(refused))) << refused;
    EXPECT_TRUE(Tracker::OnLeveledUp(7));
    EXPECT_EQ(*Sdk->Events().back().Values.Find("af_level"), "7");

    // After the tear-down tracking returns false instead of failing on the null instance, and
    // Initialize succeeds again, here without a strategy list.
    Tracker::TearDown();
    EXPECT_EQ(Tracker::Instance(), nullptr);
    EXPECT_FALSE(Tracker::TrackLogin());
    EXPECT_TRUE(Tracker::Initialize(options));
}

} // namespace
} // namespace UserAcquisitionTesting
