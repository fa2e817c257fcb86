/*
 * Exercises start, refusal, retry, disposal and context merging of the ads manager with scripted
 * doubles for the SDK, the network and the consent platform. The fixture gathers each
 * initialisation notice as text, and the tests compare that list with the calls recorded by the
 * SDK. Consent settings are reached through static calls, so the fixture resets them both before
 * and after a test.
 */
#include "AdsSdkFixture.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Consent/ConsentManager.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Runner/AdsRunnerBase.h"
#include "Packages/CorvaneCore/Storage/Preferences.h"
#include "Support/FakeHttpClient.h"
#include "sandbox/Plugins/ConsentPlatform.h"

namespace {

using namespace Corvane::Ads;
using testing::ElementsAre;

class AdsManager : public AdsSdkTest
{
protected:
    AdsManager()
    {
        ConsentManager::InstallEnvironment({std::make_shared<Sandbox::ConsentPlatform>(),
                                            std::make_shared<NativeConsentChannel>(),
                                            std::make_shared<Corvane::Core::InMemoryPreferences>()});
        // The reset runs before SetEndpoint, so nothing it does can undo the endpoint given here.
        ConsentManagementUtils::ResetForTests();
        ConsentManagementUtils::SetEndpoint({_http, "https://ads.test", false, "42"});
        _http->On("/adEngine-staging/getInitConfig", "{}");
        _manager->OnSDKInitialized.Add([this](ZuvaConstants::SDK, const std::string& message) {
            // Adds " +" or " -" according to IsInitialized while the notice is being raised, which
            // lets one string check both the message and the flag's timing.
            _initialized.push_back(message + (_manager->IsInitialized() ? " +" : " -"));
        });
    }
    // The endpoint holds this fixture's HTTP client, so the static state is reset when the test
    // ends.
    ~AdsManager() override { ConsentManagementUtils::ResetForTests(); }

    std::shared_ptr<ZuvaContext> GameContext() const
    {
        auto user = New<UserContext>();
        user->SetUserAuthInfo("9", "maker-1", "token-1", std::nullopt);
        return New<ZuvaContext>(user, New<DravexContext>(), MediatorContext::CreateAppLovinMediatorAsDefault("k"),
                                false);
    }

    // Declared before the manager and therefore built first; both are ready when the constructor
    // body uses them.
    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<ZuvaManager> _manager = ZuvaManager::Create();
    std::vector<std::string> _initialized;
};

TEST_F(AdsManager, StartUpRunsToItsEndAndInitialisesOnce)
{
    EXPECT_EQ(ZuvaManager::Create(), _manager);
    EXPECT_TRUE(_manager->IsPaused());
    _manager->InitializeSDKWithZuvaContext(42, "app-1", GameContext(), "1.0");
    ASSERT_TRUE(RunUntil([&] { return !_initialized.empty(); }));
    // The wait ends at the first notice, so these steps are what would expose a second one.
    Step(5);
    EXPECT_THAT(_initialized, ElementsAre("mediator ready +"));
    EXPECT_FALSE(_manager->IsPaused());
    // The client id is read through a static call, after the start has passed 42 on.
    EXPECT_EQ(ZuvaManager::GetClientId(), 42);
    const auto start = _sdk.CallsOf("start");
    ASSERT_EQ(start.size(), 1u);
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
    _manager->InitializeSDKWithZuvaContext(0, "", GameContext(), "");
    // Each invalid value adds its own reason to the same message, in the order app id, version,
    // client id, and the " -" at the end comes from the fixture.
    EXPECT_THAT(_initialized, ElementsAre("Empty appID Empty appVersion Invalid clientId: 0 -"));
    EXPECT_TRUE(_sdk.CallsOf("start").empty());
    EXPECT_TRUE(_manager->IsPaused());
}

TEST_F(AdsManager, ARetriedInitialisationRaisesEachNoticeOnceAndDisposalStopsThem)
{
    _sdk.ScriptMediatorInitialization(false);
    _manager->InitializeSDKWithZuvaContext(42, "app-1", GameContext(), "1.0");
    ASSERT_TRUE(RunUntil([&] { return !_initialized.empty(); }));
    // Gives late or repeated messages time to arrive before the single failure is checked.
    Step(5);
    EXPECT_THAT(_initialized, ElementsAre("mediator failed -"));

    _sdk.ScriptMediatorInitialization(true);
    _manager->InitializeSDKWithZuvaContext(42, "app-1", GameContext(), "1.0");
    // Waits for two entries because the failed start left one behind; waiting for a non-empty list
    // would end at once.
    ASSERT_TRUE(RunUntil([&] { return _initialized.size() >= 2; }));
    Step(5);
    EXPECT_THAT(_initialized, ElementsAre("mediator failed -", "mediator ready +"));

    int afterDispose = 0;
    // The handler is in place before disposal, so the zero below depends on Dispose alone.
    _manager->OnInvalidToken.Add([&](const std::string&) { ++afterDispose; });
    _manager->Dispose();
    _sdk.Send("OnInvalidToken", "stale");
    // The count of two must hold even though this message reports success, the same outcome that
    // raised the second notice.
    _sdk.Send("OnMediatorSdkInitializationFinished", R"({"sdk":"gam","isInitSuccessful":true})");
    Step(5);
    EXPECT_EQ(afterDispose, 0);
    EXPECT_EQ(_initialized.size(), 2u);
    EXPECT_TRUE(_manager->IsPaused());
    // A repeated Dispose must do no harm.
    _manager->Dispose();
}

TEST_F(AdsManager, TheDefaultContextHandsOnWhatTheGamesContextLacks)
{
    _manager->Context()->GetUserContext()->SetFacebookId("fb-default");
    _manager->Context()->GetUserContext()->SetRukId("ruk-default");
    const auto context = GameContext();
    // Set on both sides on purpose: this shows that defaults fill gaps only and do not overwrite
    // the game's value.
    context->GetUserContext()->SetRukId("ruk-game");
    _manager->InitializeSDKWithZuvaContext(42, "app-1", context, "1.0");
    // Read from the object passed in, which the manager completes in place without a step of the
    // loop.
    EXPECT_EQ(context->GetUserContext()->FacebookId(), "fb-default");
    EXPECT_EQ(context->GetUserContext()->RukId(), "ruk-game");
    EXPECT_EQ(context->GetUserContext()->GetUserAuthInfo().SnAuthToken, "token-1");
}

} // namespace
