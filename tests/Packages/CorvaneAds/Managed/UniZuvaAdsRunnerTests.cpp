/*
 * Checks how the runner starts its mediator, which settings it passes on, what it reports, and how
 * it forwards impressions. RecordingRunner installs a mediator factory and an ad factory that keep
 * what they are given, so a start can be inspected afterwards; a runner made directly finds no
 * mediator for its type and shows the refusal. Much of the state is shared beyond one runner: the
 * static mediator and factory maker, the consent manager and AdsRunnerShared. Both factories must
 * be in place before Start.
 */
#include "ManagedRunnerFixture.h"

#include "Packages/CorvaneAds/Context/MediatorContext.h"
#include "Packages/CorvaneAds/Context/UserContext.h"
#include "Packages/CorvaneAds/Engine/UniZuvaAdsRunner.h"
#include "Packages/CorvaneAds/Managed/Slots/AdSlotControllerBase.h"
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementApplier.h"
#include "Packages/CorvaneAds/Managed/UniZuvaConsentManagementReporter.h"
#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Ads::Managed {
namespace {

using Testing::RecordingAdFactory;
using Testing::RecordingMediatorFactory;

class UniZuvaAdsRunnerTest : public Testing::ManagedRunnerTest
{
protected:
    // The mediator and the maker are static and outlive the test. The maker set by RecordingRunner
    // captures this, so if it stayed, a later start would call into a destroyed fixture.
    ~UniZuvaAdsRunnerTest() override
    {
        UniZuvaAdsRunner::AdMediator().reset();
        UniZuvaAdsRunner::FactoryMaker() = nullptr; // the engine's again in the next run
    }

    static std::shared_ptr<const InitializationConfiguration> Configuration(std::string_view json)
    {
        // The text must hold a JSON object at its top level, because the result of AsDictionary is
        // dereferenced directly.
        return std::make_shared<InitializationConfiguration>("managed", Implementation::UniZuva,
                                                             *Core::Json::Deserialize(json).AsDictionary());
    }
    std::shared_ptr<ZuvaContext> Context() const
    {
        auto user = Runtime::New<UserContext>();
        user->SetPlayerId("player-7");
        // The setting "own" marks the context's own mediator settings, so a test can tell whether
        // these or an experiment's reached the mediator.
        return Runtime::New<ZuvaContext>(
            user, Runtime::New<DravexContext>(),
            Runtime::New<MediatorContext>(ZuvaConstants::MediatorType::applovin, Core::VariantMap{{"own", true}}),
            false);
    }
    /// A runner whose mediator and ad factory record what they are given.
    std::unique_ptr<UniZuvaAdsRunner> RecordingRunner(std::string_view configuration)
    {
        auto runner = std::make_unique<UniZuvaAdsRunner>(Configuration(configuration));
        runner->SetMediatorFactory(_mediators);
        UniZuvaAdsRunner::FactoryMaker() = [this](auto, ZuvaConstants::MediatorType type, auto options) {
            _factoryType = type;
            _factoryOptions = std::move(options);
            return _factory;
        };
        return runner;
    }

    std::shared_ptr<RecordingMediatorFactory> _mediators = std::make_shared<RecordingMediatorFactory>();
    std::shared_ptr<RecordingAdFactory> _factory = std::make_shared<RecordingAdFactory>();
    // Empty until the maker is called, so comparing it with a type also proves that the call took
    // place.
    std::optional<ZuvaConstants::MediatorType> _factoryType;
    std::shared_ptr<AdClientConfigOptions> _factoryOptions;
};

TEST_F(UniZuvaAdsRunnerTest, WithNoMediatorInThisSystemTheStartStopsAfterTheMediatorIsRefused)
{
    UniZuvaAdsRunner runner(Configuration("{}"));
    // Checked before any Start: constructing the runner is enough to set up the consent manager
    // and its applier.
    EXPECT_EQ(ConsentManager::Instance()->GetImplementation(), Implementation::UniZuva);
    EXPECT_NE(std::dynamic_pointer_cast<UniZuvaConsentManagementApplier>(ConsentManager::Instance()->Applier), nullptr);

    const auto context = Context();
    // The same runner is started twice, first with null options and then with real ones. The count
    // of the refusal goes from 0 to 1, which shows that only the second start got as far as asking
    // for a mediator.
    runner.Start(context, "app", 42, nullptr, "1.0");
    EXPECT_EQ(Logged("mediator class applovin not supported"), 0U) << "no options: stops after the targeting";
    ASSERT_FALSE(context->GetUserContext()->TargetingParameters().empty());
    EXPECT_EQ(context->GetUserContext()->TargetingParameters().back().key, "client.novumVersion");
    EXPECT_EQ(context->GetUserContext()->TargetingParameters().back().value, "13.3.1");

    runner.Start(context, "app", 42, std::make_shared<AdClientConfigOptions>(), "1.0");
    EXPECT_EQ(Logged("mediator class applovin not supported"), 1U);
    EXPECT_EQ(Logged("UniZuvaAdsRunner: Failed to create mediator applovin"), 1U);
    EXPECT_FALSE(runner.Started());
    EXPECT_EQ(runner.AdFactory(), nullptr);
    EXPECT_FALSE(runner.GetInitializedInfo().has_value());
    // With no mediator created the name comes from the requested type; after the successful start
    // in the next test it is "recording".
    EXPECT_EQ(Ads::UniZuvaAdsRunner::MediatorString(), "applovin");
    runner.Dispose(); // before a successful start: nothing
}

TEST_F(UniZuvaAdsRunnerTest, AStartedRunnerInitialisesItsMediatorWithTheExperimentsAndReportsIt)
{
    // The values of "context" and "json" are JSON texts inside strings, so they have to be parsed
    // a second time. From the second one, vungle, marked as not enabled under applovin, is what
    // reaches the mediator as its network list.
    const auto runner = RecordingRunner(R"({"zuva_mediator":{"variant":"alpha","enabled":true,
        "context":"{\"sdkKey\":\"from-experiment\"}"},
        "zuva_network_init":{"enabled":true,"json":"{\"applovin\":{\"vungle\":{\"enabled\":false}}}"}})");
    const auto options = std::make_shared<AdClientConfigOptions>();
    runner->Start(Context(), "app", 42, options, "1.0");

    ASSERT_TRUE(runner->Started());
    EXPECT_EQ(_mediators->Asked, std::vector{ZuvaConstants::MediatorType::applovin});
    EXPECT_EQ(_factoryType, ZuvaConstants::MediatorType::applovin);
    EXPECT_EQ(_factoryOptions, options);
    EXPECT_EQ(options->Implementation(), Implementation::UniZuva);
    EXPECT_EQ(_factory->Starts, 1);
    const auto& mediator = *_mediators->Mediator;
    ASSERT_TRUE(mediator.Context.has_value());
    EXPECT_EQ(Core::Json::Serialize(Core::Variant(*mediator.Context)), R"({"sdkKey":"from-experiment"})")
        << "the experiment's context wins over the context's own";
    EXPECT_EQ(mediator.Networks, std::vector<std::string>{"vungle"});
    EXPECT_EQ(mediator.PlayerId, "player-7");
    // The mediator and the consent reporter checked below must both use the service of the
    // recording factory, so that their reports end up in one place.
    EXPECT_EQ(mediator.Reports, _factory->Service);
    EXPECT_FALSE(mediator.Policy.isSubjectToGDPR);
    EXPECT_TRUE(mediator.Policy.ccpaConsent);
    EXPECT_EQ(Ads::UniZuvaAdsRunner::MediatorString(), "recording");

    const auto types = _factory->Types();
    // Guards the subtraction below: size() is unsigned, and with fewer than two reports size() - 2
    // would wrap round to a huge index.
    ASSERT_GE(types.size(), 2U);
    // Counted from the end, since other reports may come first; the two must be the last ones and
    // in this order.
    EXPECT_EQ(types[types.size() - 2], "initialized");
    EXPECT_EQ(types.back(), "initializedDetails");
    EXPECT_EQ(RecordingAdFactory::Text(_factory->Fields(types.size() - 2), "sdk.mediator"), "applovin");
    EXPECT_NE(
        RecordingAdFactory::Text(_factory->Fields(types.size() - 1), "zuva.experiment").find("zuva_mediator:alpha"),
        std::string::npos);
    const auto reporter =
        std::dynamic_pointer_cast<UniZuvaConsentManagementReporter>(ConsentManager::Instance()->Reporter);
    ASSERT_NE(reporter, nullptr);
    EXPECT_EQ(reporter->ReportService(), _factory->Service);

    const auto info = runner->GetInitializedInfo();
    ASSERT_TRUE(info.has_value());
    // Name and variant are joined by a colon, and "zuva_mediator:alpha" is 19 characters long.
    // Cutting there leaves room for further assignments behind it.
    EXPECT_EQ(info->DravexAssignments.value_or("").substr(0, 19), "zuva_mediator:alpha");

    // Plays the mediator's message that its SDK is ready. The three arguments must turn up
    // unchanged in the shared notice.
    mediator.Finished(ZuvaConstants::SDK::applovin, "ready", true);
    const MediatorSdkInitializedContext& notice = AdsRunnerShared::Current().MediatorNotice;
    EXPECT_EQ(notice.sdk, ZuvaConstants::SDK::applovin);
    EXPECT_EQ(notice.log, "ready");
    EXPECT_TRUE(notice.hasReceivedCallback);

    runner->Dispose();
    EXPECT_EQ(_factory->Destroys, 1);
}

TEST_F(UniZuvaAdsRunnerTest, WithoutAnExperimentTheContextsOwnMediatorSettingsAreUsed)
{
    const auto runner = RecordingRunner(R"({"other":{}})");
    // The experiments live in a singleton and may remain from an earlier test. They are cleared
    // before Start, which would otherwise prefer an experiment's context.
    DravexManager::Instance().ClearDravexExperimentsAndVariantsForTesting();
    runner->Start(Context(), "app", 42, std::make_shared<AdClientConfigOptions>(), "1.0");
    ASSERT_TRUE(_mediators->Mediator->Context.has_value());
    // The context's own settings arrive wrapped under the mediator's name, {"own":true} becoming
    // {"applovin":{"own":true}}, whereas an experiment's context is passed on without such a
    // wrapper.
    EXPECT_EQ(Core::Json::Serialize(Core::Variant(*_mediators->Mediator->Context)), R"({"applovin":{"own":true}})");
    EXPECT_TRUE(_mediators->Mediator->Networks.empty());
}

TEST_F(UniZuvaAdsRunnerTest, AnImpressionWithoutRevenueStillReachesTheListenersWithNullRevenue)
{
    UniZuvaAdsRunner runner(Configuration("{}"));
    std::vector<std::pair<std::string, std::string>> tracked;
    // The event is shared and the handler holds a reference to the local vector, so the
    // subscription has to be removed before the test ends.
    auto subscription = AdsRunnerShared::Current().DidTrackImpression.AddUntilRemoved(
        [&](const std::string& json, const std::string& source) { tracked.emplace_back(json, source); });
    AdImpressionDetails details;
    details.providerId = "prov";
    // Of the three calls, two reach the listener: missing revenue is written as null and 0.25 as a
    // number, each with the provider id as source. The call with no data at all is only logged.
    const AdImpressionData noRevenue(details, std::nullopt);
    runner.OnDidTrackImpressionData(nullptr, &noRevenue);
    const AdImpressionData withRevenue(details, AdRevenueDetails{0.25, "USD", "exact", "DE"});
    runner.OnDidTrackImpressionData(nullptr, &withRevenue);
    runner.OnDidTrackImpressionData(nullptr, nullptr);
    subscription.Reset();

    EXPECT_EQ(tracked, (std::vector<std::pair<std::string, std::string>>{{R"({"publisher_revenue":null})", "prov"},
                                                                         {R"({"publisher_revenue":0.25})", "prov"}}));
    EXPECT_EQ(Logged("UniZuvaAdsRunner OnDidTrackImpressionData: impression data is null"), 1U);
}

TEST_F(UniZuvaAdsRunnerTest, TheRunnerFollowsTheControllersImpressionsForItsLifetimeOnly)
{
    {
        // The inner block destroys the runner before the second check. The event is static, so a
        // handler the runner failed to remove would still be found there.
        UniZuvaAdsRunner runner(Configuration("{}"));
        EXPECT_TRUE(AdSlotControllerBase::OnTrackImpressionData().HasListeners());
    }
    EXPECT_FALSE(AdSlotControllerBase::OnTrackImpressionData().HasListeners());
}

} // namespace
} // namespace Corvane::Ads::Managed
