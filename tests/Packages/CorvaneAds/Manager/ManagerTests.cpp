/*
 * Drives the ads manager from start to disposal against a scripted SDK, a fake HTTP client and a
 * sandbox consent platform. A test calls InitializeSDKWithZuvaContext, runs the loop until the
 * initialisation notice arrives, and then compares the collected notices with the calls the SDK
 * recorded. The fixture subscribes to that notice before a test starts the manager, so none is
 * missed. The last test uses the plain SDK fixture, because it needs a process in which no manager
 * has been registered through Create.
 */
#include "Packages/CorvaneAds/AdsSdkFixture.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Packages/CorvaneAds/Runner/NativeConsentChannel.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Support/FakeHttpClient.h"
#include "sandbox/Plugins/ConsentPlatform.h"

namespace {

using namespace Corvane::Ads;
using testing::ElementsAre;

class AdsManager : public AdsSdkTest
{
protected:
    // The members are built before this body runs, so the manager already exists when the consent
    // environment and the endpoint are put in place. Both have to be there before a test starts
    // the SDK.
    AdsManager()
    {
        ConsentManager::InstallEnvironment({std::make_shared<Sandbox::ConsentPlatform>(),
                                            std::make_shared<NativeConsentChannel>(),
                                            std::make_shared<Corvane::Core::InMemoryPreferences>()});
        ConsentManagementUtils::SetEndpoint({_http, "https://ads.test", false, "42"});
        // An empty object serves as the default configuration. A test that needs consent settings
        // registers its own answer for the same path, and that later answer is the one used.
        _http->On("/adEngine-staging/getInitConfig", "{}");
        _manager->OnSDKInitialized.AddForEventLifetime([this](ZuvaConstants::SDK, const std::string& message) {
            // The suffix records IsInitialized at the moment of the notice, so "mediator ready +"
            // means the flag was already set when listeners heard of it.
            _initialized.push_back(message + (_manager->IsInitialized() ? " +" : " -"));
        });
    }

    // Builds a new context with user authentication but no Facebook or Ruk id, which leaves room
    // for the manager's default context to fill those in.
    std::shared_ptr<ZuvaContext> GameContext() const
    {
        auto user = New<UserContext>();
        user->SetUserAuthInfo("9", "maker-1", "token-1", std::nullopt);
        return New<ZuvaContext>(user, New<DravexContext>(), MediatorContext::CreateAppLovinMediatorAsDefault("k"),
                                false);
    }

    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<ZuvaManager> _manager = ZuvaManager::Create();
    std::vector<std::string> _initialized;
};

TEST_F(AdsManager, StartUpRunsToItsEndAndInitialisesOnce)
{
    // Create is repeatable: a second call returns the registered manager instead of making
    // another.
    EXPECT_EQ(ZuvaManager::Create(), _manager);
    EXPECT_TRUE(_manager->IsPaused());
    _manager->InitializeSDKWithZuvaContext(42, "app-1", GameContext(), "1.0");
    ASSERT_TRUE(RunUntil([&] { return !_initialized.empty(); }));
    // Further steps after the first notice give a duplicate the chance to turn up; without them
    // the exact list below would prove less.
    Step(5);
    EXPECT_THAT(_initialized, ElementsAre("mediator ready +"));
    EXPECT_FALSE(_manager->IsPaused());
    EXPECT_EQ(ZuvaManager::GetClientId(), 42);
    const auto start = _sdk.CallsOf("start");
    ASSERT_EQ(start.size(), 1u);
    // Positions matter here, since the recorded call holds bare arguments: 2 is the app id, 3 the
    // client id and 4 the client options.
    EXPECT_EQ(start[0].Arguments[2].AsString(), "app-1");
    EXPECT_EQ(start[0].Arguments[3].AsInt(), 42);
    EXPECT_EQ(_sdk.CallsOf("setEnvironment").at(0).Arguments[0].AsString(), "production");
    EXPECT_FALSE(start[0].Arguments[4].IsNull()) << "the native client options";

    // Switches set after the start reach the SDK's options; purchase tracking has no counterpart there.
    _sdk.ClearCalls();
    _manager->SetNetworksTestModeEnabled(true);
    _manager->SetAutomatedInAppPurchaseTrackingEnabled(true);
    EXPECT_THAT(MethodsCalledOn("ClientConfigOptions"), ElementsAre("setNetworksTestModeEnabled"));
}

TEST_F(AdsManager, InvalidParametersAreRefusedWithEveryReason)
{
    // Three bad values at once: client id 0, an empty app id and an empty version. The reasons are
    // joined by blanks into one message, and the notice is raised inside the call, as the loop is
    // not stepped before the check.
    _manager->InitializeSDKWithZuvaContext(0, "", GameContext(), "");
    EXPECT_THAT(_initialized, ElementsAre("Empty appID Empty appVersion Invalid clientId: 0 -"));
    // A refusal happens before the native side is touched, and the manager stays paused.
    EXPECT_TRUE(_sdk.CallsOf("start").empty());
    EXPECT_TRUE(_manager->IsPaused());
}

TEST_F(AdsManager, ARetriedInitialisationRaisesEachNoticeOnceAndDisposalStopsThem)
{
    // Makes the scripted SDK report a failed mediator. The notice is raised all the same, with the
    // flag still down, hence "mediator failed -".
    _sdk.ScriptMediatorInitialization(false);
    _manager->InitializeSDKWithZuvaContext(42, "app-1", GameContext(), "1.0");
    ASSERT_TRUE(RunUntil([&] { return !_initialized.empty(); }));
    Step(5);
    EXPECT_THAT(_initialized, ElementsAre("mediator failed -"));

    _sdk.ScriptMediatorInitialization(true);
    // A failed start does not use the manager up; the same instance can be started again.
    _manager->InitializeSDKWithZuvaContext(42, "app-1", GameContext(), "1.0");
    ASSERT_TRUE(RunUntil([&] { return _initialized.size() >= 2; }));
    Step(5);
    // Had the retry subscribed to the SDK a second time, "mediator ready +" would appear twice.
    EXPECT_THAT(_initialized, ElementsAre("mediator failed -", "mediator ready +"));

    int afterDispose = 0;
    // Subscribed before Dispose, so a count of 0 shows that disposal cut the path from the SDK and
    // not that nobody was listening.
    _manager->OnInvalidToken.AddForEventLifetime([&](const std::string&) { ++afterDispose; });
    _manager->Dispose();
    _sdk.Send("OnInvalidToken", "stale");
    // A well-formed success message, which would be expected to raise a third notice if the
    // manager still listened.
    _sdk.Send("OnMediatorSdkInitializationFinished", R"({"sdk":"gam","isInitSuccessful":true})");
    Step(5);
    EXPECT_EQ(afterDispose, 0);
    EXPECT_EQ(_initialized.size(), 2u);
    EXPECT_TRUE(_manager->IsPaused());
    // Disposing twice has to be tolerated.
    _manager->Dispose();
}

TEST_F(AdsManager, TheDefaultContextHandsOnWhatTheGamesContextLacks)
{
    // Values placed in the manager's own context before the start act as defaults for the context
    // the game passes in.
    _manager->Context()->GetUserContext()->SetFacebookId("fb-default");
    _manager->Context()->GetUserContext()->SetRukId("ruk-default");
    const auto context = GameContext();
    context->GetUserContext()->SetRukId("ruk-game");
    _manager->InitializeSDKWithZuvaContext(42, "app-1", context, "1.0");
    // The missing id is written into the game's own object, and before the initialising call
    // returns. Where both sides have a value the game's wins: "ruk-game" stays, "ruk-default" is
    // not used.
    EXPECT_EQ(context->GetUserContext()->FacebookId(), "fb-default");
    EXPECT_EQ(context->GetUserContext()->RukId(), "ruk-game");
    EXPECT_EQ(context->GetUserContext()->GetUserAuthInfo().SnAuthToken, "token-1");
}

TEST_F(AdsManager, StartUpWithTheConsentPlatformSwitchedOnEndsInitialisedWithTheNetworksConsent)
{
    const auto platform = std::make_shared<Sandbox::ConsentPlatform>();
    // The platform answers with its own template ids. The configuration below maps t1 to tapjoy
    // and a2 to applovin, so the flags should come out as tapjoy true and applovin false.
    platform->Readiness = {false, {{"t1", true}, {"a2", false}}};
    // Replaces the environment of the fixture, so that the test holds the very platform the
    // manager will ask.
    ConsentManager::InstallEnvironment(
        {platform, std::make_shared<NativeConsentChannel>(), std::make_shared<Corvane::Core::InMemoryPreferences>()});
    _http->On("/adEngine-staging/getInitConfig",
              R"({"name":"live","cmp_mapping_t1":"tapjoy","cmp_mapping_a2":"applovin","cmp_ad_consent":{)"
              R"("cmp_config_id":"cfg","cmp_vendor":"usercentrics","cmp_enable":true,"cmp_reprompt":false}})");
    // Starts at -1, a value no count can have, to tell a notice that never came from one that came
    // before the platform was started.
    int platformStartsAtNotice = -1;
    _manager->OnSDKInitialized.AddForEventLifetime(
        [&](ZuvaConstants::SDK, const std::string&) { platformStartsAtNotice = platform->Asked().Initialize; });
    std::vector<std::map<std::string, bool>> consents;
    _manager->OnConsentChanged.AddForEventLifetime([&](const std::optional<ConsentManagementStatus>& status) {
        // The fixture's handler fills the list, so an empty list here would mean that the consent
        // notice overtook the initialisation.
        ASSERT_FALSE(_initialized.empty()) << "the consent notice follows the initialisation";
        consents.push_back(status ? status->Consents() : std::map<std::string, bool>{});
    });

    _manager->InitializeSDKWithZuvaContext(42, "app-1", GameContext(), "1.0");
    ASSERT_TRUE(RunUntil([&] { return !_initialized.empty(); }, Runtime::TimeSpan::FromSeconds(30)));
    Step(5);

    EXPECT_THAT(_initialized, ElementsAre("mediator ready +"));
    EXPECT_EQ(platformStartsAtNotice, 1) << "the notice waits for the consent platform";
    EXPECT_TRUE(_manager->CmpEnabled());
    EXPECT_EQ(platform->Options().SettingsId, "cfg");
    const auto applied = _sdk.CallsOf("setGDPRConsent");
    ASSERT_FALSE(applied.empty());
    // Only the last call is compared, since consent may be applied more than once on the way. The
    // names are the mapped ones, in alphabetical order.
    EXPECT_EQ(applied.back().Arguments[1].AsString(), R"({"applovin":false,"tapjoy":true})");
    EXPECT_THAT(consents, ElementsAre(std::map<std::string, bool>{{"applovin", false}, {"tapjoy", true}}));
    // The offer wall hears the platform's flags, not the SDK's privacy policy.
    const auto tapjoy = _manager->TapjoyConsent();
    ASSERT_TRUE(tapjoy);
    // Both flags are optionals compared with true, so an absent value fails the check as well.
    EXPECT_EQ(tapjoy->IsSubjectToGDPR, true);
    EXPECT_EQ(tapjoy->IsPlayerGDPRConsent, true);
}

TEST_F(AdsManager, PassThroughsAnswerAsWithoutARunnerBeforeTheStart)
{
    // Before the start there are no impression details to hand on, and the two getters answer with
    // nothing. AdFactory is stricter and throws.
    EXPECT_FALSE(_manager->GetLastBannerImpressionDetails());
    EXPECT_FALSE(_manager->GetLastFullScreenImpressionDetails());
    EXPECT_THROW(_manager->AdFactory(), Runtime::InvalidOperationException);
    // The default settings id is kept by the manager side and can be set and read without a start.
    _manager->SetCmpDefaultSettingsId("settings-7");
    EXPECT_EQ(_manager->CmpDefaultSettingsId(), "settings-7");

    _manager->InitializeSDKWithZuvaContext(42, "app-1", GameContext(), "1.0");
    ASSERT_TRUE(RunUntil([&] { return !_initialized.empty(); }));
    EXPECT_THROW(_manager->AdFactory(), Runtime::InvalidOperationException) << "native runners have no factory";
}

} // namespace

/// Without `Create`, only test mode finds a manager: the first one made that still lives.
TEST_F(AdsSdkTest, InTestModeTheInstanceIsTheFirstLiveManagerMadeAndOtherwiseNone)
{
    // The temporary is destroyed at the end of the statement, so it must not count as the first
    // manager.
    New<ZuvaManager>(); // made and gone at once
    // Made directly, which does not register them: Instance stays null until test mode is on.
    const auto first = New<ZuvaManager>();
    const auto second = New<ZuvaManager>();
    EXPECT_EQ(ZuvaManager::Instance(), nullptr) << "outside test mode a manager must be registered";

    ZuvaManager::SetTestMode(true);
    EXPECT_EQ(ZuvaManager::Instance(), first);
    // Create registers the manager that test mode found instead of making a third one. That is why
    // Instance still returns it after test mode is switched off again.
    EXPECT_EQ(ZuvaManager::Create(), first) << "once registered it stays the one";
    ZuvaManager::SetTestMode(false);
    EXPECT_EQ(ZuvaManager::Instance(), first);
}
