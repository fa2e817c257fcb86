/*
 * Runs consent management from the configuration request to the consent handed to the ads SDK,
 * with a fake HTTP client in front of the scripted platform. A run sends the shared parameters to
 * the ad engine, maps the answer to a consent configuration and then starts the consent platform
 * or falls back to defaults. The tests check each end of that path: the request, the platform
 * calls, the stored session and the channel. The tests at the end check the mapper and the
 * request's failure handling on their own, without a loop.
 */
#include "ConsentFixture.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementUtils.h"
#include "Packages/CorvaneAds/Requests/AdEntityMapper.h"
#include "Packages/CorvaneAds/Requests/IGetConfigRequest.h"
#include "Packages/CorvaneAds/Requests/InitializationConfiguration.h"
#include "Support/FakeHttpClient.h"

namespace Corvane::Ads {
namespace {

constexpr const char* ConfigPath = "/adEngine-staging/getInitConfig";

// The mappings stand beside cmp_ad_consent and not inside it, where the mapper would look for the
// vendor and switches.
std::string ConsentAnswer(const std::string& consent)
{
    return R"({"name":"live","publishingSdkEnabled":true,"cmp_mapping_t1":"tapjoy","cmp_mapping_a2":"applovin",)"
           R"("cmp_ad_consent":{)" +
           consent + "}}";
}

class ConsentFlowTest : public ConsentTest
{
protected:
    ConsentFlowTest()
    {
        ConsentManagementUtils::SetEndpoint({_http, "https://ads.test", false, "42"});
        // The shared parameters outlive a single test, so all three values are set anew here.
        ConsentManagementParameters::Shared() = {"token-1", 0, "player-1"};
    }

    /// Starts a run and steps until its completion has been called.
    int RunOnce()
    {
        int completions = 0;
        ConsentManagementUtils::InitiateConsentManagement(ConsentManagementParameters::Shared(),
                                                          [&] { ++completions; });
        EXPECT_TRUE(RunUntil([&] { return completions > 0; }, TimeSpan::FromSeconds(60)));
        // Steps on after the first completion so that a second one would be counted; a result of 1
        // therefore means exactly once.
        Step(5);
        return completions;
    }

    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
};

TEST_F(ConsentFlowTest, ARunRestoresThePlayersSessionOnTheConsentPlatformAndStoresIt)
{
    _http->On(ConfigPath, ConsentAnswer(R"("cmp_config_id":"cfg","cmp_vendor":"usercentrics","cmp_enable":true,)"
                                        R"("cmp_reprompt":false,"cmp_controller_id":"ctl-5",)"
                                        R"("cmp_last_updated_ts":1700000000000)"));
    // Both services are granted, which the mappings turn into true for applovin and tapjoy in the
    // applied consent.
    _platform->Readiness = {false, {{"t1", true}, {"a2", true}}};

    EXPECT_EQ(RunOnce(), 1);

    const Platform::HttpRequest& request = _http->Last(ConfigPath);
    EXPECT_EQ(request.Method, "POST");
    EXPECT_EQ(request.Url, std::string("https://ads.test") + ConfigPath);
    EXPECT_EQ(Platform::FindHeader(request.Headers, "Authorization"), "token-1");
    EXPECT_EQ(Platform::FindHeader(request.Headers, "Client-Id"), "42");
    // Only the start and the end of the body are compared, so the fields between them may vary.
    EXPECT_TRUE(request.Body.starts_with(R"({"misc":{"clientId":)")) << request.Body;
    EXPECT_TRUE(request.Body.ends_with(R"("alternateUserId.playerId":"player-1",)"
                                       R"("custom.zuva_crashData.didCrashLastSession":false,)"
                                       R"("custom.zuva_crashData.timeSinceLastCrashMs":0}})"))
        << request.Body;
    EXPECT_EQ(_platform->Options().SettingsId, "cfg");
    EXPECT_EQ(_platform->Asked().RestoredControllerIds, std::vector<std::string>{"ctl-5"});
    ConsentManagementStorage& storage = ConsentManager::Instance()->Storage();
    EXPECT_EQ(storage.PlayerId(), "player-1");
    // The stored time is the engine's cmp_last_updated_ts in milliseconds, not the time of the
    // run.
    EXPECT_EQ(storage.LastUpdated()->ToUnixMilliseconds(), 1'700'000'000'000);
    EXPECT_EQ(_channel->Applied.back(), R"({"applovin":true,"tapjoy":true} gdpr)");
    ASSERT_FALSE(_channel->Reports.empty());
    EXPECT_EQ(_channel->Reports.back().Name, "cmp_ad_consent_init");
    EXPECT_FALSE(ConsentManagementUtils::IsExecuting());

    // The same configuration again for the same player: nothing to clear or restore.
    EXPECT_EQ(RunOnce(), 1);
    // The count covers both runs, so 1 means the second run asked for no further restore.
    EXPECT_EQ(_platform->Asked().Restore, 1);
    EXPECT_EQ(_platform->Asked().Clear, 0);
}

TEST_F(ConsentFlowTest, AnEngineThatKeepsFailingEndsTheRunWithTheSdksOwnConsent)
{
    _http->On(ConfigPath, "{}", 500);
    const TimeSpan started = _clock->Elapsed();
    EXPECT_EQ(RunOnce(), 1);
    // Five requests leave four waits. Fibonacci delays of 1, 2, 3 and 5 seconds add up to the 11
    // seconds required below.
    EXPECT_EQ(_http->Count(ConfigPath), 5);
    EXPECT_GE(_clock->Elapsed() - started, TimeSpan::FromSeconds(11));
    // With no configuration from the engine, the SDK's default consent is applied once and the
    // consent platform is not started.
    EXPECT_EQ(_channel->Defaults, 1);
    EXPECT_EQ(_channel->Attributes, "Corvane disabled");
    EXPECT_EQ(_platform->Asked().Initialize, 0);
}

TEST_F(ConsentFlowTest, RunsAskedForTogetherRunOneAfterTheOtherWithTheNewestParameters)
{
    _http->On(ConfigPath, Platform::HttpError::CannotConnectToHost);
    // An empty handler leaves the request open until Respond is called, which holds the first run
    // in progress while the second waits.
    _http->On(ConfigPath, FakeHttpClient::Handler{});
    int completions = 0;
    ConsentManagementUtils::InitiateConsentManagement(ConsentManagementParameters::Shared(), [&] { ++completions; });
    ConsentManagementUtils::InitiateConsentManagement(ConsentManagementParameters::Shared(), [&] { ++completions; });
    Step(3);
    // Two runs were asked for but one request was sent: the second must not start before the first
    // completes.
    ASSERT_EQ(_http->Count(ConfigPath), 1);
    // The second run was requested while the token was still token-1, yet it must send token-2, so
    // the parameters are read when the run starts.
    ConsentManagementParameters::Shared().AuthToken = "token-2";
    _http->Respond(ConfigPath, "{}");
    ASSERT_TRUE(RunUntil([&] { return _http->Count(ConfigPath) == 2; }));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Platform::FindHeader(_http->Last(ConfigPath).Headers, "Authorization"), "token-2");
    _http->Respond(ConfigPath, "{}");
    ASSERT_TRUE(RunUntil([&] { return completions == 2; }));
}

TEST_F(ConsentFlowTest, WithoutATokenNoRequestIsSentAndTheDefaultsRun)
{
    // A token of blanks counts as missing. The run still completes, so a caller waiting for it is
    // not left hanging.
    ConsentManagementParameters::Shared().AuthToken = " ";
    EXPECT_EQ(RunOnce(), 1);
    EXPECT_EQ(_http->Count(), 0);
    EXPECT_EQ(_channel->Defaults, 1);
}

TEST_F(ConsentFlowTest, ADisabledPlatformDeniesNothingAndIsNotStarted)
{
    _http->On(ConfigPath, ConsentAnswer(R"("cmp_vendor":"usercentrics","cmp_enable":false,"cmp_reprompt":false)"));
    EXPECT_EQ(RunOnce(), 1);
    // The empty object shows that no network is denied, although the answer does contain mappings.
    EXPECT_EQ(_channel->Applied.back(), "{} no-gdpr");
    EXPECT_EQ(_platform->Asked().Initialize, 0);
}

TEST(AdEntityMapper, ConsentConfigurationNeedsItsKeysAndAtLeastOneTextMapping)
{
    const auto map = [](const std::string& text) {
        return AdEntityMapper::ToConsentManagementConfiguration(GetConfigResponse::Parse(text));
    };
    // The vendor is recognised despite its capitals and trailing space. No cmp_config_id is given,
    // so the built-in settings id is used, and cmp_mapping_abc becomes the service id abc.
    const auto usercentrics =
        map(R"({"cmp_ad_consent":{"cmp_vendor":"UserCentrics ","cmp_enable":true,"cmp_reprompt":false},)"
            R"("cmp_mapping_abc":"tapjoy"})");
    EXPECT_TRUE(usercentrics.UsingCmp());
    EXPECT_EQ(usercentrics.SettingsId, ConsentManager::DEFAULT_SETTINGS_ID);
    EXPECT_TRUE(usercentrics.Enabled);
    EXPECT_EQ(usercentrics.DpsMappings, (DpsMappings{{"abc", "tapjoy"}}));

    // In order: no mapping at all, a mapping that is a number, a consent block that is text, and a
    // root that is not an object. Each gives the default configuration instead of an exception.
    const char* defaults[] = {
        R"({"cmp_ad_consent":{"cmp_vendor":"usercentrics","cmp_enable":true,"cmp_reprompt":false}})",
        R"({"cmp_ad_consent":{"cmp_vendor":"usercentrics","cmp_enable":true,"cmp_reprompt":false},"cmp_mapping_a":5})",
        R"({"cmp_ad_consent":"text","cmp_mapping_a":"x"})",
        R"([1,2])",
    };
    for (const char* text : defaults) {
        const ConsentManagementConfiguration configuration = map(text);
        EXPECT_FALSE(configuration.UsingCmp()) << text;
        EXPECT_FALSE(configuration.DpsMappings.has_value()) << text;
    }

    // Neither the text "true" nor a timestamp in quotes is converted, so Enabled stays false and
    // the time stays absent.
    const auto timed = map(R"({"cmp_ad_consent":{"cmp_vendor":"other","cmp_enable":"true","cmp_reprompt":true,)"
                           R"("cmp_last_updated_ts":"1700000000000"},"cmp_mapping_a":"x"})");
    EXPECT_FALSE(timed.UsingCmp());
    EXPECT_FALSE(timed.Enabled);
    EXPECT_FALSE(timed.LastUpdated.has_value());
}

TEST(AdEntityMapper, TheInitialisationConfigurationReadsEachTypeOnlyAsItselfAndNamesItself)
{
    const GetConfigResponse response =
        GetConfigResponse::Parse(R"({"name":"X","publishingSdkEnabled":true,"retries":3,"level":"Info","flags":[1]})");
    const std::optional<InitializationConfiguration> configuration =
        AdEntityMapper::From<InitializationConfiguration>(&response);
    ASSERT_TRUE(configuration.has_value());
    EXPECT_EQ(configuration->Name(), "X");
    EXPECT_TRUE(configuration->GetConfig("publishingSdkEnabled", false));
    EXPECT_EQ(configuration->GetConfig("retries", std::int32_t{7}), 7) << "a decoded whole number is 64 bits wide";
    // Asking for a type other than the stored one returns the caller's default, here "d", and does
    // not convert 3 to text. Asking for a Variant returns the value whatever its type, as with the
    // list below.
    EXPECT_EQ(configuration->GetConfig("retries", std::string("d")), "d");
    EXPECT_EQ(configuration->GetConfig("flags", Corvane::Core::Variant()).ToString(), "[1]");
    EXPECT_TRUE(configuration->GetConfig("absent", Corvane::Core::Variant()).IsNull());
    EXPECT_EQ(InitializationConfiguration::GetEmptyNativeConfiguration().ToString(),
              "name = Native type = Native Configurations = {}");

    EXPECT_FALSE(AdEntityMapper::From<InitializationConfiguration>(nullptr).has_value());
    // This answer has no consent keys, yet a configuration comes back, since the mapper falls back
    // to defaults. Only a null response or an unmapped type gives nothing.
    EXPECT_TRUE(AdEntityMapper::From<ConsentManagementConfiguration>(&response).has_value());
    EXPECT_FALSE(AdEntityMapper::From<std::string>(&response).has_value()) << "no mapping to another type";
}

TEST(AdEngineRequest, FailuresCarryTheirAuthCategoryAndBackOffFollowsTheTable)
{
    // The category comes from the error-category header and sets just the matching flag; a 401
    // alone would not tell an expired session from an invalid token.
    const RequestFailedResponse expired(401, "Unauthorized",
                                        Platform::HttpHeaders{{"error-category", "PBR.AUTH.EXPIRED"}});
    EXPECT_TRUE(expired.IsAuthSessionExpired);
    EXPECT_FALSE(expired.IsAuthException);
    EXPECT_FALSE(expired.IsNetworkTokenInvalid);
    // The index starts at zero and the delays are in seconds: index 4 gives 5 and index 5 gives 8.
    EXPECT_EQ(BaseAdEngineRequest::GetFibonacciBackoffDelay(0), 1);
    EXPECT_EQ(BaseAdEngineRequest::GetFibonacciBackoffDelay(4), 5);
    EXPECT_EQ(BaseAdEngineRequest::GetFibonacciBackoffDelay(5), 8);
}

} // namespace
} // namespace Corvane::Ads
