/*
 * Runs the AppsFlyer strategy against a sandbox SDK and fake services. Events tracked before the
 * start wait in a bounded queue; StartTrackingSession begins the setup, and stepping the loop lets
 * it finish, after which the queue goes out ahead of the strategy's own start events. Other tests
 * cover a failed setup, the consent and sharing settings applied before the start, and the cache
 * behind those settings. Replacement fakes must be in place before the strategy is made.
 */
#include "tests/Packages/CorvaneUserAcquisition/UserAcquisitionFixture.h"

#include "Packages/CorvaneUserAcquisition/AppsFlyerWrapper.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"

namespace UserAcquisitionTesting {
namespace {

using testing::ElementsAre;

class AppsFlyerStrategyTest : public UserAcquisitionTest
{
protected:
    // Turns a missing key into an empty optional, so a test can compare without handling a
    // pointer.
    static std::optional<std::string> Value(const StringMap& values, const std::string& key)
    {
        const std::string* value = values.Find(key);
        return value ? std::optional(*value) : std::nullopt;
    }
    // These maps hold optional values, so an empty result means either a missing key or a key
    // without a value. Use Contains where the difference matters.
    static std::optional<std::string> Custom(const OptionalStringMap& data, const std::string& key)
    {
        const auto* value = data.Find(key);
        return value ? *value : std::nullopt;
    }
};

TEST_F(AppsFlyerStrategyTest, EventsBeforeTheStartWaitInOrderAndGoOutNamedAsTheSdkNamesThem)
{
    const auto strategy = MakeStrategy();
    // True means the event was accepted, here into the queue; the SDK sees none of them until it
    // has started.
    EXPECT_TRUE(strategy->TrackEvent("LeveledUp", std::nullopt, 0, std::nullopt, {{"newLevel", "12"}}));
    EXPECT_TRUE(strategy->TrackEvent("Purchase", "TRY", 4.99, TransactionInfo("t-1", std::nullopt, std::nullopt), {}));
    EXPECT_TRUE(strategy->TrackEvent("spin_wheel", std::nullopt, 0, std::nullopt, {{"registrar", "Facebook"}}));
    EXPECT_TRUE(Sdk->Events().empty());

    EXPECT_FALSE(strategy->StartTrackingSession()) << "it has started only once the SDK is set up";
    // The setup completes while the loop is stepped, not inside StartTrackingSession.
    Step(5);
    ASSERT_TRUE(strategy->IsTrackingStarted());
    // Queued events keep their order and come before the two that the start itself adds. Known
    // names are translated, while "spin_wheel" has no translation and passes unchanged.
    EXPECT_THAT(Sdk->EventNames(),
                ElementsAre("af_level_achieved", "af_purchase", "spin_wheel", "af_dau", "appsflyer_device_tracking"));
    const auto& level = Sdk->Events()[0];
    EXPECT_EQ(Value(level.Values, "af_level"), "12");
    const auto& purchase = Sdk->Events()[1];
    EXPECT_EQ(Value(purchase.Values, "af_currency"), "TRY");
    EXPECT_EQ(Value(purchase.Values, "af_revenue"), "4.99");
    EXPECT_EQ(Value(purchase.Values, "af_receipt_id"), "t-1");
    // The transaction id is sent twice, as the receipt id among the values and again in the custom
    // data.
    EXPECT_EQ(Custom(purchase.CustomData, "transaction_id"), "t-1");
    // Parameter names are translated even when the event name is not.
    EXPECT_EQ(Value(Sdk->Events()[2].Values, "af_registration_method"), "Facebook");

    const auto& data = level.CustomData;
    EXPECT_EQ(level.CustomerUserId, "20000000123");
    EXPECT_EQ(Custom(data, "vyid"), "20000000123");
    EXPECT_EQ(Custom(data, "app_load_id"), "4001");
    EXPECT_EQ(Custom(data, "game_id"), "1234567");
    EXPECT_EQ(Custom(data, "ua_sdk"), "2025.1.0");
    EXPECT_EQ(Custom(data, "environment"), "Sandbox");
    EXPECT_EQ(Custom(data, "player_id"), "77");
    // The level event had no transaction, so the key is missing altogether and not merely empty.
    EXPECT_FALSE(data.Contains("transaction_id"));
    // Each event gets a dedup id of its own.
    EXPECT_NE(Custom(data, "dedup_id"), Custom(purchase.CustomData, "dedup_id"));

    ASSERT_EQ(Facade->Events.size(), 1u) << "the device-tracking record goes to the tracking service";
    EXPECT_THAT(Facade->Events[0]->EventName, testing::HasSubstr("appsflyer_device_tracking"));
}

TEST_F(AppsFlyerStrategyTest, AnInvalidUserIdLeavesTheCustomerIdAndVyidAbsent)
{
    // Too short to pass as a user id, unlike the eleven digits expected in the first test.
    Facade->Vyid = "12345";
    const auto strategy = MakeStrategy();
    strategy->StartTrackingSession();
    Step(5);
    ASSERT_FALSE(Sdk->Events().empty());
    EXPECT_EQ(Sdk->Events()[0].CustomerUserId, std::nullopt);
    // The key stays in the custom data without a value. Custom alone couldn't tell this from a
    // missing key.
    EXPECT_TRUE(Sdk->Events()[0].CustomData.Contains("vyid"));
    EXPECT_EQ(Custom(Sdk->Events()[0].CustomData, "vyid"), std::nullopt);
}

TEST_F(AppsFlyerStrategyTest, ThePreStartQueueHoldsOneMoreThanItsBoundAndRefusesTheNext)
{
    const auto strategy = MakeStrategy();
    // Accepts e0 to e500, which is 501 events; e501 is the first one refused.
    for (int event = 0; event < 501; ++event)
        ASSERT_TRUE(strategy->TrackEvent("e" + std::to_string(event), std::nullopt, 0, std::nullopt, {}));
    EXPECT_FALSE(strategy->TrackEvent("e501", std::nullopt, 0, std::nullopt, {}));
    strategy->StartTrackingSession();
    Step(5);
    // 501 queued events plus the two added by the start make 503. Index 500 still holds e500, so
    // nothing was dropped or reordered.
    EXPECT_EQ(Sdk->Events().size(), 503u);
    EXPECT_EQ(Sdk->Events()[500].Name, "e500");
}

TEST_F(AppsFlyerStrategyTest, AFailedInitialisationKeepsQueuingAndADisabledStrategyDropsItsQueue)
{
    // Makes the SDK setup fail; it has to be set before the session starts.
    Sdk->InitError = "no network stack";
    const auto strategy = MakeStrategy();
    strategy->TrackEvent("FTUEComplete", std::nullopt, 0, std::nullopt, {});
    strategy->StartTrackingSession();
    Step(5);
    EXPECT_FALSE(strategy->IsTrackingStarted());
    EXPECT_FALSE(Sdk->IsStarted());
    // The event survives the failed start and stays queued.
    EXPECT_EQ(strategy->QueuedEvents(), 1u);

    // Disabling empties the queue, and later events are refused instead of queued.
    strategy->Disable();
    EXPECT_EQ(strategy->QueuedEvents(), 0u);
    EXPECT_FALSE(strategy->TrackEvent("Login", std::nullopt, 0, std::nullopt, {}));
}

TEST_F(AppsFlyerStrategyTest, WithoutAdvertisingOrAndroidIdTheRecordCarriesTheDeviceIdentifier)
{
    const auto strategy = MakeStrategy();
    strategy->StartTrackingSession();
    Step(5);
    // The start alone sends this record to the tracking service, without any event from the test.
    ASSERT_EQ(Facade->Events.size(), 1u);
    const std::string record = Facade->Events[0]->SerializeData();
    EXPECT_THAT(record, testing::HasSubstr("duid"));
    EXPECT_THAT(record, testing::HasSubstr(Device->DeviceUniqueIdentifier()));
    EXPECT_THAT(record, testing::HasSubstr(Sdk->AttributionId));
}

/// What the compliance settings make the wrapper tell the SDK before it starts.
struct ComplianceCase
{
    // Empty means the experiment is left without an answer.
    std::optional<Services::StringMap> Variables;
    std::optional<std::vector<std::string>> SettingsFilter;
    // The consent as the sandbox SDK reports it, empty when the wrapper passed none on.
    std::optional<std::string> Consent;
    // The partners excluded from sharing, empty when no filter was set.
    std::optional<std::vector<std::string>> Filter;
};

TEST_F(AppsFlyerStrategyTest, TheComplianceSettingsDecideConsentAndPartnerSharing)
{
    // With enableCMPConsent off no consent is passed, even for a GDPR user. Flags are read without
    // regard to case, as "True" shows. A ccpaStatus of "0" leaves the filter from the settings in
    // force, while "1" replaces it with "all".
    const std::vector<ComplianceCase> cases = {
        // Nothing known: a GDPR user who consented to nothing.
        {std::nullopt, std::nullopt, "gdpr:False:False", std::nullopt},
        {Services::StringMap{{"enableCMPConsent", "false"}, {"isGdprUser", "true"}}, std::nullopt, std::nullopt,
         std::nullopt},
        {Services::StringMap{{"enableCMPConsent", "True"}, {"isGdprUser", "false"}}, std::nullopt, "non-gdpr",
         std::nullopt},
        {Services::StringMap{{"isCcpaUser", "true"}, {"ccpaStatus", "0"}}, std::vector<std::string>{"partner_a"},
         std::nullopt, std::vector<std::string>{"partner_a"}},
        // An opted-out CCPA user shares with nobody, whatever the settings list.
        {Services::StringMap{{"isCcpaUser", "true"}, {"ccpaStatus", "1"}}, std::vector<std::string>{"partner_a"},
         std::nullopt, std::vector<std::string>{"all"}},
    };
    for (const ComplianceCase& entry : cases) {
        // Each case needs its own loop, SDK, experiment answers and preferences. The compliance
        // settings are cached in the preferences, so a shared store could carry one case's answer
        // into the next.
        RestartLoop();
        Sdk = New<Sandbox::AttributionSdk>();
        Platform::Provide<IAttributionSdk>(Sdk);
        Dravex = New<FakeDravex>();
        Prefs = New<Corvane::Core::InMemoryPreferences>();
        if (entry.Variables)
            Dravex->Answer(std::string(UAComplianceRemoteConfigProvider::ExperimentName), entry.Variables);
        auto settings = MakeSettings();
        settings->SharingFilterForPartners = entry.SettingsFilter;
        const auto strategy = MakeStrategy(settings);
        strategy->StartTrackingSession();
        Step(5);
        EXPECT_TRUE(Sdk->IsStarted());
        EXPECT_EQ(Sdk->Consent(), entry.Consent);
        EXPECT_EQ(Sdk->SharingFilter(), entry.Filter);
    }
}

TEST_F(AppsFlyerStrategyTest, TheComplianceSettingsAreCachedAndAnswerWhenTheExperimentFails)
{
    // Answers are used up in order: the first request gets these variables, the second gets the
    // failure set below.
    Dravex->Answer(std::string(UAComplianceRemoteConfigProvider::ExperimentName),
                   Services::StringMap{{"isCcpaUser", "True"}, {"ccpaStatus", "1"}, {"isGdprUser", "maybe"}});
    Dravex->Answer(std::string(UAComplianceRemoteConfigProvider::ExperimentName), std::nullopt);
    const auto first =
        New<UAComplianceRemoteConfigProvider>(Dravex, Prefs, Services::DravexEnvironment::Production, Device, "310");
    const auto config = Await(first->GetConfigAsync());
    ASSERT_TRUE(config);
    EXPECT_EQ(config->CcpaStatus, CcpaStatus::OptedOut);
    // "maybe" is not a boolean and is read as false, without spoiling the other settings.
    EXPECT_FALSE(config->IsGdprUser);
    // The status is cached by name, not as the "1" it arrived as.
    EXPECT_EQ(Prefs->GetString(UAComplianceRemoteConfigProvider::CcpaStatusKey, ""), "OptedOut");

    // A new provider on the same preferences. Its request fails, so the equal result can only come
    // from the cache.
    const auto later =
        New<UAComplianceRemoteConfigProvider>(Dravex, Prefs, Services::DravexEnvironment::Production, Device, "310");
    EXPECT_EQ(Await(later->GetConfigAsync()), config);
}

TEST_F(AppsFlyerStrategyTest, ThePushTokenNeverReachesTheLogAndInviteLinksComeOnALaterFrame)
{
    // At trace level every line is sent, so the search through the log below misses no level.
    const auto logger = MakeLogger("trace");
    AppsFlyerWrapper::RegisterUninstallPushDeviceToken(std::string("push-token-secret"));
    std::optional<std::string> link;
    UATracker::GenerateInviteUrl(StringMap{{"deep_link_sub1", "42"}},
                                 {[&](std::string made) { link = std::move(made); }, nullptr});
    // The callback must not run inside the call; the link arrives once the loop has been stepped.
    EXPECT_FALSE(link);
    Step(3);
    EXPECT_THAT(link.value_or(""), testing::HasSubstr("deep_link_sub1=42"));
    EXPECT_THAT(Sdk->Calls(), testing::Contains("UpdateServerUninstallToken"));
    // With an empty log the loop below would pass without checking anything.
    ASSERT_FALSE(Log->Messages().empty());
    for (const std::string& message : Log->Messages())
        EXPECT_THAT(message, testing::Not(testing::HasSubstr("push-token-secret")));
    // The first logger made stays the shared instance until it is disposed.
    logger->Dispose();
}

} // namespace
} // namespace UserAcquisitionTesting
