/*
 * Exercises the facade over the Corvane kit, from choosing the app identity to sign-in,
 * attribution and authentication failures. Web answers are scripted by URL fragment, and the loop
 * is stepped by hand until futures complete or requests appear. Several tests pass a Customize
 * callback, which decorates the kit's registrations while the facade is being constructed and so
 * hands out internal objects or replaces them. Much of the checking is about order: requests wait
 * for Login, and attribution needs both its own switch and a signed-in kit.
 */
#include "Core/Service/Corvane/CorvaneService.h"

#include "Core/Utils/Constants.h"
#include "Packages/CorvaneAnalytics/AnalyticsHooks.h"
#include "Packages/CorvaneAuthentication/AccountStorePreferences.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlow.h"
#include "Packages/CorvaneAuthentication/V2/AuthenticationFlow.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneUserAcquisition/AuthenticationFlowV2UserAcquisitionBridge.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Runtime/Console.h"
#include "Support/PlatformTest.h"
#include "sandbox/Plugins/AttributionSdk.h"

using namespace Quadrel::Core;
using Corvane::Services::DravexAssignmentsQuery;

namespace {

class CorvaneServiceTest : public PlatformTest
{
protected:
    // Builds a facade with default wiring; tests that need the kit's inner objects pass their own
    // options instead.
    std::shared_ptr<CorvaneService> Make(Environment environment)
    {
        return New<CorvaneService>(CorvaneServiceOptions{.Environment = environment, .Version = "1.0.0"});
    }
};

TEST_F(CorvaneServiceTest, ABuildTalksAsTheAppOfItsEnvironment)
{
    EXPECT_EQ(Make(Environment::Production)->AppId(), Constants::ProdCorvaneAppId());
    const auto test = Make(Environment::Test);
    EXPECT_EQ(test->AppId(), Constants::DevCorvaneAppId());
    EXPECT_EQ(test->ServicesSettings()->CorvaneAppId(), Constants::DevCorvaneAppId());
    EXPECT_TRUE(std::dynamic_pointer_cast<Corvane::Core::ReachabilityNetStatus>(test->NetStatus()));
    // Nothing has signed in at this point, and the country is an empty string.
    EXPECT_EQ(test->GetCountry(), "");
    EXPECT_TRUE(test->TrackService());
    EXPECT_TRUE(test->LogServiceAppender());
}

TEST_F(CorvaneServiceTest, TheWebLoginSignsInEveryKitServiceWithTheLatestSession)
{
    const auto facade = Make(Environment::Production);
    Http->On("optimize/v3/assignments", R"({"data":[{"experiment":"e","variant":"v"}]})");
    // Asked for before any login. The request is held back rather than failed, so after three
    // steps nothing has been sent and the same future completes once Login has run.
    auto assignments = facade->DravexService()->Assignments(DravexAssignmentsQuery{.Experiments = {"e"}});
    Step(3);
    EXPECT_EQ(Http->Count("optimize/v3/assignments"), 0);

    // Two logins in a row with different ids and tokens. The second must replace the first
    // everywhere, so "maker-token" is the one expected in the header below.
    facade->Login(41, "first-token", 7);
    facade->Login(42, "maker-token", 8);
    EXPECT_EQ(facade->Vyid(), Corvane::Services::Vyid(42));
    ASSERT_TRUE(RunUntil([&] { return assignments.IsCompleted(); }));
    EXPECT_TRUE(assignments.Result().IsSuccessful());
    // A second query, made when both logins are done, so the last recorded request surely belongs
    // to the latest session.
    auto again = facade->DravexService()->Assignments(DravexAssignmentsQuery{.Experiments = {"e"}});
    ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
    const auto& request = Http->Last("optimize/v3/assignments");
    using Header = std::pair<std::string, std::string>;
    EXPECT_THAT(request.Headers, testing::Contains(Header("Authorization", "token maker-token")));
    EXPECT_THAT(request.Headers, testing::Contains(Header("network-id", "48")));

    Http->On("log/v1/app/" + facade->AppId() + "/levels", R"({"data":[{"status_code":0}]})");
    // The returned future is dropped on purpose; the test looks for the request itself, which may
    // go out some seconds later.
    static_cast<void>(facade->LogService()->Log("error", Corvane::Core::VariantMap{{"message", "m"}}));
    ASSERT_TRUE(RunUntil([&] { return Http->Count("/levels") == 1; }, TimeSpan::FromSeconds(10)));
    Step(3);

    int authenticated = 0;
    // Called before a handler is attached. The count of 1 shows that this earlier call is not
    // replayed to a late listener, while the next call is heard.
    facade->GameServerLogin();
    facade->CorvaneAuthenticated().AddForEventLifetime([&] { ++authenticated; });
    facade->GameServerLogin();
    EXPECT_EQ(authenticated, 1);
}

TEST_F(CorvaneServiceTest, AttributionStartsOnceTheSignInHasEnabledItAndTheKitIsSignedIn)
{
    const auto sdk = New<Sandbox::AttributionSdk>();
    // Registered before the facade is constructed, so that the kit starts this sandbox SDK, whose
    // state the test can read.
    Platform::Provide<Corvane::Metrics::UserAcquisition::IAttributionSdk>(sdk);
    // One reply serves two experiments: the first switches attribution on, the second carries the
    // privacy flags that go with the consent and sharing filter checked below. The flags are
    // strings such as "True", not JSON booleans.
    Http->On("optimize/v3/assignments",
             R"({"data":[{"experiment":"all_games_mmp_config","variant":"v","variables":{"appsflyer_enabled":"True"}},)"
             R"({"experiment":"all_games_ua_compliance","variant":"v","variables":{"enableCMPConsent":"True",)"
             R"("isGdprUser":"False","isCcpaUser":"True","ccpaStatus":"1"}}]})");
    Http->On("track/events", R"({"batches":1,"batchResults":[]})");
    std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsHooks> hooks;
    const auto facade = New<CorvaneService>(
        CorvaneServiceOptions{.Environment = Environment::Test,
                              .Version = "1.0.0",
                              .BuildNumber = 412,
                              .Customize = [&](Corvane::Core::Vsk::Builder& builder) {
                                  // The decorator returns the hooks unchanged and only keeps a
                                  // pointer to them, so the facade still works with its usual
                                  // object and the test can raise events on it.
                                  builder.AddDecorator<Corvane::Metrics::Analytics::AnalyticsHooks>(
                                      [&](Corvane::Core::Vsk::Initializer&,
                                          std::shared_ptr<Corvane::Metrics::Analytics::AnalyticsHooks> made) {
                                          hooks = made;
                                          return made;
                                      });
                              }});
    ASSERT_TRUE(hooks);
    EXPECT_EQ(facade->AttributionSettings()->GameId, Constants::DevCorvaneAppId());
    // The game version is the build number as text, 412, and not the Version option "1.0.0".
    EXPECT_EQ(facade->AttributionSettings()->GameVersion, "412");

    // Enabling comes first here, and ten steps without a login must not start the SDK. Either
    // condition alone is not enough.
    facade->EnableUAPackage();
    Step(10);
    EXPECT_FALSE(sdk->IsStarted()) << "no tracking session before the kit is signed in";

    // The id does not fit in 32 bits, so its full decimal text in the customer id shows that it
    // was not cut short on the way.
    facade->Login(20000000012, "maker-token", 7001);
    ASSERT_TRUE(RunUntil([&] { return sdk->IsStarted(); }, TimeSpan::FromSeconds(30)));
    EXPECT_EQ(sdk->Consent(), "non-gdpr");
    EXPECT_EQ(sdk->SharingFilter(), std::vector<std::string>{"all"});
    EXPECT_THAT(sdk->EventNames(), testing::ElementsAre("af_app_open", "af_dau", "appsflyer_device_tracking"));
    EXPECT_EQ(sdk->Events().front().CustomerUserId, "20000000012");

    // Asks for the batch at once instead of waiting for it to fill or fall due.
    facade->BatchedTrackService()->SendImmediately();
    ASSERT_TRUE(RunUntil(
        [&] {
            // Searches the sent tracking bodies for the SDK's attribution id. A body that cannot
            // be unzipped is searched as it stands, so the check works with and without
            // compression.
            for (const auto& exchange : Http->Exchanges)
                if (exchange.Request.Url.find("track/events") != std::string::npos &&
                    (Platform::Gunzip(exchange.Request.Body).value_or(exchange.Request.Body))
                            .find(sdk->AttributionId) != std::string::npos)
                    return true;
            return false;
        },
        TimeSpan::FromSeconds(120)))
        << "the device-tracking record reaches the tracking service";

    // The analytics hooks' milestones reach the attribution partner.
    hooks->RaiseLevelUp("12");
    // The list is spread over numbered keys, starting at zero: "A" becomes key0 and "B" becomes
    // key1.
    hooks->RaiseGameAction("spin_wheel", 5, {"A", "B"});
    hooks->RaiseUserAuthenticated(Corvane::Core::Snid::Facebook);
    const auto& events = sdk->Events();
    // Three events came from the start, so the three hook calls land at indexes 3, 4 and 5. The
    // size is asserted first because those indexes are read directly.
    ASSERT_GE(events.size(), 6u);
    EXPECT_EQ(events[3].Name, "af_level_achieved");
    EXPECT_EQ(*events[3].Values.Find("af_level"), "12");
    EXPECT_EQ(events[4].Name, "spin_wheel");
    EXPECT_EQ(*events[4].Values.Find("key0"), "A");
    EXPECT_EQ(*events[4].Values.Find("key1"), "B");
    EXPECT_EQ(events[5].Name, "af_login");

    // Deep links that the SDK resolves reach the facade's listeners.
    std::vector<std::string> links;
    facade->OnDeeplinkReceivedHandler().AddForEventLifetime(
        [&](const Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs& link) {
            // Find gives a pointer that is dereferenced unchecked, so every link injected in this
            // test needs a text under deep_link_value.
            links.push_back(*link.DeepLink.Find("deep_link_value")->AsString());
        });
    sdk->InjectDeepLink({Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs::Status::Found, true,
                         Corvane::Core::VariantMap{{"deep_link_value", "gift"}}});
    Step(2);
    EXPECT_EQ(links, std::vector<std::string>{"gift"});
}

} // namespace

namespace {

// Uses one facade for three matters: the wiring of the sign-in objects, the protected storage of
// accounts, and the reaction to a refused session, which is only logged and starts no sign-in of
// its own.
TEST_F(CorvaneServiceTest, TheSignInPackageFollowsTheServiceClientsAuthenticationFailuresAndDrivesNothing)
{
    std::vector<std::string> console;
    // The handler writes into the local list, so the handle is a local declared after that list
    // and is destroyed before it.
    const auto subscription = Runtime::Console::OnMessage().AddUntilRemoved(
        [&](const Runtime::ConsoleMessage& message) { console.push_back(message.Text); });
    using Flow = Corvane::Authentication::V2::Impl::AuthenticationFlow;
    using FlowBase = Corvane::Authentication::V2::AuthenticationFlowBase;
    using LegacyFlow = Corvane::Authentication::AuthenticationFlow;
    using Preferences = Corvane::Core::PreferencesBase;
    std::shared_ptr<Flow> flow;
    std::shared_ptr<FlowBase> flowBase;
    std::shared_ptr<LegacyFlow> legacy;
    std::shared_ptr<Preferences> preferences;
    std::shared_ptr<Corvane::Authentication::AccountStoreBase> accounts;
    // Makes a decorator that stores the created object in the given variable and passes it on
    // unchanged. The variable is held by reference, so it must outlive the construction of the
    // facade.
    const auto keep = [](auto& into) {
        return [&into](Corvane::Core::Vsk::Initializer&, auto made) {
            into = made;
            return made;
        };
    };
    const auto facade = New<CorvaneService>(CorvaneServiceOptions{
        .Environment = Environment::Test, .Version = "1.0.0", .Customize = [&](Corvane::Core::Vsk::Builder& builder) {
            builder.AddDecorator<Flow>(keep(flow));
            builder.AddDecorator<FlowBase>(keep(flowBase));
            builder.AddDecorator<LegacyFlow>(keep(legacy));
            // Preferences of the test's own, so that what the stores write can only have come through them.
            builder.AddDecorator<Preferences>([&](Corvane::Core::Vsk::Initializer&, std::shared_ptr<Preferences>) {
                preferences = New<Corvane::Core::InMemoryPreferences>();
                return preferences;
            });
            builder.AddDecorator<Corvane::Authentication::AccountStoreBase>(keep(accounts));
        }});
    ASSERT_TRUE(flow);
    EXPECT_TRUE(std::dynamic_pointer_cast<Corvane::Metrics::UserAcquisition::AuthenticationFlowV2UserAcquisitionBridge>(
        flowBase))
        << "the second version's contract is the attribution bridge";
    // The stores keep their sealed texts in the registered preferences.
    ASSERT_TRUE(preferences && accounts);
    Corvane::Authentication::AccountDetails stored;
    stored.Install = Corvane::Services::InstallCredentials{77, "install-secret"};
    accounts->Save(stored);
    const auto store = std::dynamic_pointer_cast<Corvane::Authentication::Impl::AccountStorePreferences>(accounts);
    // The cast is needed for PreferencesKey, which tells under which key the account was written.
    ASSERT_TRUE(store);
    const std::string key = store->PreferencesKey();
    ASSERT_TRUE(preferences->HasKey(key));
    // The stored text must be recognised as protected and must not contain the secret in plain
    // form; a missing key was ruled out just before.
    EXPECT_TRUE(Platform::ProtectedStore::IsProtected(preferences->GetString(key, "")));
    EXPECT_EQ(preferences->GetString(key, "").find("install-secret"), std::string::npos);
    // Takes the saved account out again before the flow's context is read.
    accounts->Delete(77);
    const auto context = flow->Context();
    ASSERT_TRUE(context && legacy && legacy->Context());
    EXPECT_TRUE(legacy->Context()->IsLegacy());
    EXPECT_FALSE(context->IsLegacy());
    EXPECT_EQ(context->Account(), std::nullopt);
    // A listener must be attached before the refusal below, otherwise the failure would pass
    // unheard.
    EXPECT_TRUE(facade->ServicesCommon()->AuthenticationFailed().HasListeners());

    // The refusal is described by its headers: the category pbr.auth.expired is what appears in
    // the console as AuthExpired.
    Http->On("optimize/v3/assignments", [](const Platform::HttpRequest&) {
        Platform::HttpResponse refused;
        refused.Status = 403;
        refused.Headers = {{"ERROR-CATEGORY", "pbr.auth.expired"}, {"ERROR-MESSAGE", "expired"}};
        refused.Body = R"({"success":false,"http_code":403})";
        refused.Error = Platform::HttpError::Status;
        refused.ErrorText = "HTTP 403";
        return refused;
    });
    facade->Login(42, "maker-token", 8);
    // The result is dropped because the sign of success here is the console line, not the failed
    // query.
    static_cast<void>(facade->DravexService()->Assignments(DravexAssignmentsQuery{.Experiments = {"e"}}));
    const auto heard = [&] {
        for (const auto& line : console)
            if (line.find("refused the signed-in session: AuthExpired") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(RunUntil(heard, TimeSpan::FromSeconds(10)));
    // Still empty after both Login and the refusal: the session belongs to the service clients and
    // is not copied into the sign-in package.
    EXPECT_EQ(context->Account(), std::nullopt);
    EXPECT_EQ(Http->Count("vyis/"), 0) << "no identity operation runs in the game";
}

} // namespace
