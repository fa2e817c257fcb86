/*
 * Runs the start of the ads runner against a scripted SDK, consent platform and HTTP client, and
 * watches what reaches the game through the shared runner events. A start leads through the
 * session and the consent run to a mediator notice; a player change repeats the session and
 * consent steps. Further tests send malformed callbacks, replace ad dispatchers during delivery,
 * and check how revenue details and memory settings are kept. Answers arrive in later frames, so
 * the tests step or run until a condition holds before they compare.
 */
#include "Packages/CorvaneAds/AdsSdkFixture.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Engine/UniZuvaAdsRunner.h"
#include "Packages/CorvaneAds/Native/NativeMessageReceiver.h"
#include "Packages/CorvaneAds/Runner/AdsRunner.h"
#include "Packages/CorvaneAds/Runner/NativeConsentChannel.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Platform/Host/Services.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Runtime/Subscriptions.h"
#include "Support/FakeHttpClient.h"
#include "Support/TemporaryFolder.h"
#include "sandbox/Plugins/ConsentPlatform.h"

namespace {

using namespace Corvane::Ads;
using testing::ElementsAre;

// One mediator notice as the game receives it. The defaulted comparison covers all three fields,
// so a whole notice can be matched at once.
struct Notice
{
    ZuvaConstants::SDK Sdk;
    std::string Message;
    bool Initialized;
    bool operator==(const Notice&) const = default;
};

class AdsStartUp : public AdsSdkTest
{
protected:
    // Consent environment, endpoint and config answer are installed before a runner exists,
    // because the start already leads to a consent run that uses them.
    AdsStartUp()
    {
        ConsentManager::InstallEnvironment({std::make_shared<Sandbox::ConsentPlatform>(),
                                            std::make_shared<NativeConsentChannel>(),
                                            std::make_shared<Corvane::Core::InMemoryPreferences>()});
        ConsentManagementUtils::SetEndpoint({_http, "https://ads.test", false, "42"});
        // An empty config is enough for the consent run to finish; in the managed player test it
        // leads to a completion with false.
        _http->On("/adEngine-staging/getInitConfig", "{}");
        AdsRunnerShared& shared = AdsRunnerShared::Current();
        _heard.Add(shared.MediatorSdkInitializationFinished,
                   [this](ZuvaConstants::SDK sdk, const std::string& message, bool initialized) {
                       _notices.push_back({sdk, message, initialized});
                   });
        _heard.Add(shared.ConsentChanged, [this](const std::optional<ConsentManagementStatus>&) { ++_consentChanges; });
    }

    // Starts with a user who has no player id, so tests can set one later and watch the repeated
    // run. The scripted SDK has to be prepared before this call, and the outcome is not there yet
    // when it returns.
    std::shared_ptr<AdsRunner> StartRunner()
    {
        auto runner = New<AdsRunner>();
        runner->Start(
            New<ZuvaContext>(New<UserContext>(), "2.0", MediatorContext::CreateAppLovinMediatorAsDefault("k"), false),
            "app-1", 7, std::make_shared<AdClientConfigOptions>(), "1.0");
        return runner;
    }

    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
    // Declared before _heard and so destroyed after it: the subscriptions end while the members
    // their handlers write to still exist.
    std::vector<Notice> _notices;
    int _consentChanges = 0;
    /// The runner's shared events belong to the run, which outlives the fixture.
    Subscriptions _heard;
};

TEST_F(AdsStartUp, TheNoticeReachesTheGameOnceAfterTheSessionAndTheConsentRun)
{
    const auto runner = StartRunner();
    EXPECT_TRUE(_notices.empty()) << "the SDK answers in a later frame";
    ASSERT_TRUE(RunUntil([&] { return !_notices.empty(); }));
    // The condition above already holds at the first notice. These extra frames give a second one
    // the chance to appear, without which "once" would not be tested.
    Step(5);
    EXPECT_THAT(_notices, ElementsAre(Notice{ZuvaConstants::SDK::applovin, "mediator ready", true}));
    EXPECT_EQ(_consentChanges, 1);
    // The consent request has to carry the token of the session just fetched, so consent can only
    // run after the session.
    EXPECT_EQ(ConsentManagementParameters::Shared().AuthToken, _sdk.LastAuthToken());
    EXPECT_EQ(_sdk.CallsOf("start").size(), 1u);
    const auto report = _sdk.CallsOf("reportEvent");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report[0].Arguments[0].AsString(), "initializedConfig");
    EXPECT_TRUE(runner->Started());

    // A later player change runs the session and consent again for that user, without a second notice.
    int completions = 0;
    const auto& user = runner->Context()->GetUserContext();
    user->SetPlayerIdCompleted.AddForEventLifetime([&](UserContext&, bool) { ++completions; });
    user->SetPlayerId("player-2");
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
    // After the change the notice count is still one, while consent and the auth session have each
    // run twice.
    EXPECT_EQ(_notices.size(), 1u);
    EXPECT_EQ(_consentChanges, 2);
    EXPECT_EQ(_sdk.CallsOf("retrieveAuthSession").size(), 2u);
}

TEST_F(AdsStartUp, AFailedSessionStartOrAuthFetchIsReportedAndAHeldNoticeStillInitialisesLater)
{
    // The session start fails, and the auth fetches are scripted in order: the first fails, the
    // second succeeds. Each failure reaches the game as its own notice with an unknown mediator.
    _sdk.ScriptSessionStart(false);
    _sdk.ScriptAuthSessions({false, true});
    const auto runner = StartRunner();
    ASSERT_TRUE(RunUntil([&] { return _notices.size() >= 2; }));
    EXPECT_THAT(_notices, ElementsAre(Notice{ZuvaConstants::SDK::unknown, "session refused", false},
                                      Notice{ZuvaConstants::SDK::unknown, "auth service unavailable", false}));

    // The player change triggers the second auth fetch, which succeeds and lets the mediator's own
    // notice through as the third. A notice of failure therefore does not use up the successful
    // one.
    runner->Context()->GetUserContext()->SetPlayerId("player-1");
    ASSERT_TRUE(RunUntil([&] { return _notices.size() >= 3; }));
    EXPECT_EQ(_notices.back(), (Notice{ZuvaConstants::SDK::applovin, "mediator ready", true}));

    // Once forwarded, a later failure no longer reaches the game.
    _sdk.Send("OnSessionStartFailure", R"({"sdk":"gam","isInitSuccessful":false,"message":"late"})");
    // Waits long enough for the late failure to be delivered, so that an unchanged count means it
    // was held back and not merely pending.
    Step(3);
    EXPECT_EQ(_notices.size(), 3u);
}

TEST_F(AdsStartUp, AManagedPlayerIdAfterTheNoticeRunsConsentWithTheRecordsToken)
{
    const auto user = New<UserContext>();
    user->SetUserAuthInfo("sn", "vyid", "auth-token", "uid");
    std::vector<bool> completions;
    user->SetPlayerIdCompleted.AddForEventLifetime(
        [&](UserContext&, bool cmpEnabled) { completions.push_back(cmpEnabled); });
    // No runner is started here. Setting the flag by hand puts the shared state where it would be
    // after the mediator's callback, which is what lets the player change lead to consent.
    AdsRunnerShared::Current().MediatorNotice.hasReceivedCallback = true;

    user->SetPlayerId("p9");
    // The token is taken over from the user's record during SetPlayerId itself, whereas completion
    // is only reported in a later frame.
    EXPECT_EQ(ConsentManagementParameters::Shared().AuthToken, "auth-token");
    EXPECT_TRUE(completions.empty());
    ASSERT_TRUE(RunUntil([&] { return !completions.empty(); }));
    // The waiting notice is released by the consent run, although no mediator callback was sent in
    // this test.
    EXPECT_EQ(_notices.size(), 1u);
    EXPECT_THAT(completions, ElementsAre(false));
    EXPECT_EQ(_http->Last("/adEngine-staging/getInitConfig").Headers.size() > 0, true);
}

TEST_F(AdsStartUp, MalformedRunnerCallbacksAreDropped)
{
    const auto runner = StartRunner();
    ASSERT_TRUE(RunUntil([&] { return !_notices.empty(); }));
    AdsRunnerShared& shared = AdsRunnerShared::Current();
    std::vector<std::string> tracked;
    std::vector<std::string> impressions;
    // Declared after the two lists, so its subscriptions are removed first and no handler is left
    // with a reference to a destroyed list.
    Subscriptions heard;
    heard.Add(shared.MakeTrackCall,
              [&](const std::string& counter, const std::string&, const std::string&, const std::string&,
                  const std::string&, const std::string&, const std::string&,
                  const std::string& milestone) { tracked.push_back(counter + "|" + milestone); });
    heard.Add(shared.DidTrackImpression,
              [&](const std::string& json, const std::string& source) { impressions.push_back(source + "|" + json); });

    // Three parts are too few for a track call, which needs eight, so nothing is raised.
    _sdk.Send("OnMakeTrackCall", "a:b:c");
    // The text is split into at most eight parts, so the last one keeps its own colons and the
    // milestone is "m:with:colons".
    _sdk.Send("OnMakeTrackCall", "c:k:p:cl:f:g:v:m:with:colons");
    _sdk.Send("OnDidTrackImpression", "no colon here");
    // Only the first colon separates the source from the JSON; the one inside the JSON stays. The
    // message without a colon is dropped.
    _sdk.Send("OnDidTrackImpression", R"(max:{"a":"b:c"})");
    _sdk.Send("OnMediatorSdkInitializationFinished", "{broken");
    Step(3);
    EXPECT_THAT(tracked, ElementsAre("c|m:with:colons"));
    EXPECT_THAT(impressions, ElementsAre(R"(max|{"a":"b:c"})"));
    // The unreadable notice does leave a trace: it replaces the successful state from the start
    // with an unknown mediator that is not initialised.
    EXPECT_FALSE(*shared.MediatorNotice.initialized);
    EXPECT_EQ(shared.MediatorNotice.sdk, ZuvaConstants::SDK::unknown);
}

TEST_F(AdsStartUp, AnAdThatDropsItsDispatcherInsideItsOwnEventIsSafe)
{
    const auto runner = StartRunner();
    Step();
    // The dispatcher owns the ad's state and is replaced, and so destroyed, while it runs.
    auto ad = std::make_shared<std::string>("rewarded");
    int deliveries = 0;
    // The move makes this lambda the only owner of the text. It removes itself in its first
    // statement and then still uses both captures, so the receiver has to keep the running
    // dispatcher alive until it returns.
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Rewarded, NativeMessageForm::Text,
                                           [ad = std::move(ad), &deliveries](const std::optional<std::string>&, int) {
                                               NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Rewarded,
                                                                                      NativeMessageForm::Text, nullptr);
                                               ++deliveries;
                                               EXPECT_EQ(*ad, "rewarded");
                                           });
    // An exception from a dispatcher must end with its own message: the receiver turns it into a
    // warning, and the rewarded messages sent afterwards are still delivered.
    NativeMessageReceiver::SetAdDispatcher(NativeAdClass::Interstitial, NativeMessageForm::Json,
                                           [](const std::optional<std::string>&, int) {
                                               throw FormatException("The ad handle \"x\" is not a 32-bit number");
                                           });
    // Discards warnings from the start, so that the count below belongs to the three messages
    // alone.
    TakeWarnings();
    _sdk.Send("OnInterstitialAdLoaded", R"({"objectHashCode":"x"})");
    _sdk.Send("OnRewardedAdDismissed", "417:1:menu:x7");
    _sdk.Send("OnRewardedAdDismissed", "417:1:menu:x7");
    Step(3);
    // The first dismissal removes the dispatcher, so the second finds none. It is passed over
    // without a warning, as the single warning comes from the interstitial ad.
    EXPECT_EQ(deliveries, 1);
    const auto warnings = TakeWarnings();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("NativeMessageReceiver: dropped the OnInterstitialAdLoaded callback"))
        << warnings[0];
}

class RevenueDetails : public AdsSdkTest
{
protected:
    // The base fixture is set up first; the preferences then go to a file in this test's own
    // folder, so no revenue data is carried over from another test.
    RevenueDetails()
    {
        Platform::Provide<Platform::PlayerPreferences>(
            std::make_shared<Platform::PlayerPreferences>(_folder.Path() / "prefs.json"));
    }

    TemporaryFolder _folder;
};

TEST_F(RevenueDetails, TheLatestImpressionIsKeptPerKindOfSlotAndTheManagedMediatorIsTheDefault)
{
    // Both details are texts that themselves contain JSON, hence the escaped quotes. Only the
    // impression id and the slot type vary.
    const auto impression = [](const std::string& slotType, const std::string& id) {
        return AdImpressionData(R"({"impressionDetails":"{\"impressionId\":\")" + id + R"(\",\"slotType\":\")" +
                                slotType + R"(\"}","revenueDetails":"{\"revenue\":0.5,\"currencyType\":\"USD\"}"})");
    };
    auto& preferences = Platform::Get<Platform::PlayerPreferences>();
    // The slot type is accepted as a name or as a number: "Banner" and "1" share one key, and "2"
    // goes to the full-screen key.
    const std::pair<std::string, std::string> cases[] = {
        {"Banner", "bannerRevenueData"}, {"1", "bannerRevenueData"}, {"2", "fullScreenRevenueData"}};
    for (const auto& [slotType, key] : cases) {
        const AdImpressionData data = impression(slotType, "imp-" + slotType);
        AdsRunnerBase::PersistRevenueDetailsInPlayerPref(&data);
        EXPECT_NE(preferences.GetString(key).find("imp-" + slotType), std::string::npos) << slotType;
    }
    const auto stored = Corvane::Core::Json::Deserialize(preferences.GetString("fullScreenRevenueData"));
    ASSERT_TRUE(stored.AsDictionary() && stored.AsDictionary()->Find("imp-2"));
    // Under the impression id lies the revenue as a JSON text, not as a nested dictionary. Fields
    // absent from the input, here precision and country code, are written as null.
    EXPECT_EQ(*stored.AsDictionary()->Find("imp-2")->AsString(),
              R"({"revenue":0.5,"currencyType":"USD","precision":null,"countryCode":null})");
    // Slot type "0" belongs to neither kind, and its impression does not appear among the
    // full-screen data.
    const AdImpressionData skipped = impression("0", "imp-0");
    AdsRunnerBase::PersistRevenueDetailsInPlayerPref(&skipped);
    EXPECT_EQ(preferences.GetString("fullScreenRevenueData").find("imp-0"), std::string::npos);
    EXPECT_EQ(UniZuvaAdsRunner::MediatorString(), "applovin");
}

TEST_F(AdsSdkTest, TheMemoryThresholdIsKeptAndReachesTheSdkOnlyWhileTheNativeEngineRunsIt)
{
    New<AdsRunner>();
    AdsRunnerBase::SetMemoryThresholdEnabled(true);
    AdsRunnerBase::SetMemoryThreshold(512);
    AdsRunnerBase::SetZuvaAppLoadId(7);
    // From here on the native engine is no longer the one in charge. Setters still store their
    // value but stop passing it to the SDK.
    AdsRunnerShared::Current().RunnerImplementation = Implementation::UniZuva;
    AdsRunnerBase::SetMemoryThreshold(1024);
    AdsRunnerBase::SetZuvaAppLoadId(8);

    EXPECT_TRUE(AdsRunnerBase::MemoryThresholdEnabled());
    // The stored threshold is the later 1024, while the SDK has seen only 512. The app load id was
    // likewise passed on once, for 7 and not for 8.
    EXPECT_EQ(AdsRunnerBase::MemoryThreshold(), 1024);
    ASSERT_EQ(_sdk.CallsOf("setMemoryThresholdValue").size(), 1u);
    EXPECT_EQ(_sdk.CallsOf("setMemoryThresholdValue")[0].Arguments[0].AsInt(), 512);
    EXPECT_EQ(_sdk.CallsOf("enableMemoryThreshold").size(), 1u);
    EXPECT_EQ(_sdk.CallsOf("setZuvaAppLoadId").size(), 1u);
}

} // namespace
