/*
 * Plays a rewarded ad to its end, then kills and restarts the process or lets the engine refuse,
 * and checks what becomes of the earned credit. Pending credits are kept in preferences on disk,
 * so they can outlive the queue that made them. Begin subscribes a listener and starts a queue,
 * End takes both down, and Restart runs the two around a fresh main loop. The second fixture
 * leaves the queue to a runner's ad factory and starts that runner after the listener is on. The
 * sandbox engine lives through restarts, so its request counts cover a whole test.
 */
#include "ManagedRunnerFixture.h"

#include "Packages/CorvaneAds/Managed/IncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/PendingCreditStorage.h"
#include "Packages/CorvaneAds/Managed/Slots/AdFactory.h"
#include "Packages/CorvaneAds/Managed/Slots/RewardedController.h"
#include "Packages/CorvaneAds/Managed/UniZuvaAdsRunner.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "SlotFixture.h"
#include "Support/TemporaryFolder.h"

namespace Corvane::Ads::Managed {
namespace {

using namespace Testing;

/// A rewarded slot shown through the stand-in companion, its credit queued and validated by the sandbox's ad
/// decision engine, with the game's side played as the ads manager plays it: every announced credit is validated, and
/// granted once it earned a reward or met one of the engine's final refusals.
class RewardedCreditJourneyTest : public SlotTest
{
protected:
    /// Without `ownQueue` the queue is the engine's, made by its ad factory.
    explicit RewardedCreditJourneyTest(bool ownQueue = true) : _ownQueue(ownQueue)
    {
        // The preferences are provided before Begin, so that a queue started there already works
        // over this test's own file.
        Platform::Provide<Platform::PlayerPreferences>(_preferences);
        Begin();
    }
    ~RewardedCreditJourneyTest() override { End(); }

    void Begin()
    {
        // For the engine's own queue the pointer stays null, and the null checks here and in End
        // skip it; the listener is set up either way.
        if (_ownQueue)
            _queue = std::make_shared<IncentivizedCreditQueue>(nullptr, _reports, Endpoint());
        // The listener is on before the queue starts, since a credit announced during Start would
        // otherwise find nobody to validate it.
        _listener = Ads::Credit::CreditAvailable().AddUntilRemoved([this](const std::shared_ptr<Ads::Credit>& credit) {
            ++Announced;
            credit->Validate(
                [this, credit](const std::optional<Reward>& reward) {
                    // An answer without a reward or value is still recorded, as an empty text, so
                    // waiting for Rewards to fill ends either way.
                    Rewards.push_back(reward ? reward->value.value_or("") : "");
                    credit->NotifyGranted();
                },
                [this, credit](const OptionalText& code, const OptionalText&) {
                    Refusals.push_back(code.value_or(""));
                    // Only these four codes end the credit. Any other refusal is recorded but not
                    // granted, so the credit is not given up here.
                    for (std::string_view final :
                         {Ads::Credit::E_W2E_EXCEEDED_LIMIT_FOR_TIME_PERIOD, Ads::Credit::E_W2E_INVALID_SIGNATURE,
                          Ads::Credit::E_W2E_EXPIRED_CLAIM, Ads::Credit::E_W2E_REWARD_CLAIMED})
                        if (code == final)
                            credit->NotifyGranted();
                });
        });
        if (_queue)
            _queue->Start();
    }

    void End()
    {
        // The listener goes first, so that nothing announced while the queue shuts down is counted
        // or validated.
        _listener.Reset();
        if (_queue)
            _queue->Destroy();
    }

    /// The process is killed and started again over the same preferences.
    void Restart()
    {
        End();
        _queue.reset();
        RestartLoop();
        // A new object over the same path has nothing of the old one's memory, so a credit
        // survives only through the file.
        _preferences = std::make_shared<Platform::PlayerPreferences>(_folder.Path() / "prefs.json");
        Platform::Provide<Platform::PlayerPreferences>(_preferences);
        // Only the announcements start again from zero. Rewards and Refusals are kept, so a test
        // can check their total over several restarts.
        Announced = 0;
        Begin();
    }

    AdEngineEndpoint Endpoint() const { return AdEngineEndpoint{_engine, "https://ads.test", true}; }

    /// Shows a rewarded ad of the slot to the end, which earns its credit; with `holdRequests`, what the engine is
    /// asked from the showing on waits.
    void WatchRewardedAd(bool holdRequests = false)
    {
        // The close delay of 0 lets the back press below close the ad without a wait, and the
        // value "10" is the text the tests later expect in Rewards.
        Script("reward", {Answer("reward", "Rewarded", {Item(1)},
                                 {{"interstitialCloseDelay", 0},
                                  {"w2eRewardClaim", "claim-1"},
                                  {"w2eRewardClaimSignature", "claim-sig"},
                                  {"w2eProviderPayload", "payload"},
                                  {"w2eProviderPayloadSignature", "payload-sig"},
                                  {"w2eRewards", JsonValue::Array{JsonObject{{"type", "coins"}, {"value", "10"}}}}})});
        auto parameters = ParametersFor<FullscreenAdControllerParameters>("reward", AdSlotType::Rewarded);
        // This is the fixture's own queue, null when the runner's factory owns it; those tests use
        // WatchThroughTheFactory instead.
        parameters->IncentivizedCreditQueue = _queue;
        _ad = Runtime::New<RewardedController>(std::move(parameters));
        _ad->Precache();
        Step(5);
        // Holding starts only after the precache has been stepped through. Set earlier, it would
        // also hold the slot's request, and there would be no ad to show.
        _engine->Hold = holdRequests;
        _ad->Show(std::string("shop"));
        Step(5);
        // A failed ASSERT leaves only this helper, and the calling test goes on with the ad
        // undisposed.
        ASSERT_EQ(_ad->DisplayState(), DisplayStates::Displayed);
        const auto open = _companion.OpenContainers();
        ASSERT_EQ(open.size(), 1u);
        _companion.PressBack(open.front());
        Step(5);
        static_cast<RewardedAd&>(*_ad).Dispose();
        // From here on the credit has to get by without the ad that earned it.
        _ad.reset();
    }

    // Counts what reached the sandbox. A held request has not reached it and a dropped one never
    // does, so neither is counted.
    std::size_t Validations() { return _engine->Api().Received().Matching("adEngine/completeActivity").size(); }
    // Asks the shared storage and not the queue, so it also works where the fixture has no queue
    // of its own.
    std::size_t Pending() { return PendingCreditStorage::SharedStorage().GetPendingCredits().size(); }

    // Declared before the preferences, whose initializer needs its path: members are built in the
    // order of their declaration.
    TemporaryFolder _folder;
    std::shared_ptr<Platform::PlayerPreferences> _preferences =
        std::make_shared<Platform::PlayerPreferences>(_folder.Path() / "prefs.json");
    bool _ownQueue;
    std::shared_ptr<IncentivizedCreditQueue> _queue;
    std::shared_ptr<RewardedController> _ad;
    Subscription _listener;
    int Announced = 0;
    std::vector<std::string> Rewards;
    std::vector<std::string> Refusals;
};

TEST_F(RewardedCreditJourneyTest, AWatchedAdsCreditSurvivesAKilledProcessAndIsValidatedExactlyOnce)
{
    WatchRewardedAd(true); // the validation is under way when the process dies
    ASSERT_EQ(Pending(), 1u);
    EXPECT_EQ(Announced, 1);
    ASSERT_TRUE(RunUntil([&] { return _engine->HeldCount() > 0; }));
    // Clearing Hold alone would leave the held requests waiting; dropping them makes sure that no
    // answer arrives from the first life of the process.
    _engine->Drop();
    _engine->Hold = false;
    ASSERT_EQ(Validations(), 0u);

    Restart();
    ASSERT_TRUE(RunUntil([&] { return !Rewards.empty(); }));
    EXPECT_EQ(Rewards, std::vector<std::string>{"10"});
    EXPECT_EQ(Validations(), 1u);
    EXPECT_EQ(Pending(), 0u);

    // This second restart finds the credit already granted. Announced is back at 0, while the
    // engine's count still includes the one validation from before.
    Restart();
    AdvanceSeconds(700);
    EXPECT_EQ(Announced, 0) << "a granted credit is stored no more";
    EXPECT_EQ(Validations(), 1u);
}

TEST_F(RewardedCreditJourneyTest, ACreditTheEngineRefusesForGoodIsNotSentAgainEvenAfterARestart)
{
    // The answer carries no data and one error, whose number reaches the refusal callback as the
    // text "40964".
    _engine->Api().SetCompleteActivityAnswer(JsonValue(), {{40964, "Reward already claimed"}});
    WatchRewardedAd();
    ASSERT_TRUE(RunUntil([&] { return !Refusals.empty(); }, TimeSpan::FromSeconds(60)));
    EXPECT_EQ(Refusals, std::vector<std::string>{"40964"});
    EXPECT_EQ(Pending(), 0u);
    // Taken after the refusal and compared later, so the test does not depend on how many requests
    // the refusal took.
    const std::size_t validations = Validations();

    AdvanceSeconds(700);
    // The wait before the restart covers the queue that saw the refusal, the wait after it a new
    // queue that knows only what was stored.
    Restart();
    AdvanceSeconds(700);
    EXPECT_EQ(Validations(), validations);
    EXPECT_TRUE(Rewards.empty());
}

/// The same journey with the whole engine: a started runner whose ad factory makes the rewarded slot and owns the
/// credit queue, over a report store on disk.
class RunnerCreditJourneyTest : public RewardedCreditJourneyTest
{
protected:
    // The base constructor has run Begin by now, so the listener is on before the runner starts.
    RunnerCreditJourneyTest() : RewardedCreditJourneyTest(false) { StartRunner(); }
    ~RunnerCreditJourneyTest() override
    {
        // This body runs before the base's destructor, so the runner is disposed while the
        // listener and the preferences are still there.
        if (_runner)
            _runner->Dispose();
    }

    void StartRunner()
    {
        // The maker is static, so it is set before the runner is made; through it the factory
        // talks to the sandbox and writes to the temporary folder.
        UniZuvaAdsRunner::FactoryMaker() = [this](auto configuration, ZuvaConstants::MediatorType type, auto options) {
            return std::make_shared<AdFactory>(std::move(configuration), type, std::move(options), Endpoint(),
                                               _dataFolder.Path());
        };
        _runner = std::make_unique<UniZuvaAdsRunner>(
            std::make_shared<InitializationConfiguration>("managed", Implementation::UniZuva, Core::VariantMap{}));
        _runner->SetMediatorFactory(std::make_shared<Testing::RecordingMediatorFactory>());
        _runner->Start(nullptr, "app", 42, std::make_shared<AdClientConfigOptions>(), "1.0");
        ASSERT_TRUE(_runner->Started());
    }

    /// The process dies: nothing is shut down in order, and everything starts again.
    void KillAndRestart()
    {
        // The runner is destroyed without the Dispose call that the destructor makes. StartRunner
        // comes last because the new engine needs the new loop, preferences and listener.
        _runner.reset();
        Restart();
        StartRunner();
    }

    void WatchThroughTheFactory(bool holdRequests)
    {
        Script("reward", {Answer("reward", "Rewarded", {Item(1)},
                                 {{"interstitialCloseDelay", 0},
                                  {"w2eRewardClaim", "claim-9"},
                                  {"w2eRewardClaimSignature", "claim-sig"},
                                  {"w2eProviderPayload", "payload"},
                                  {"w2eProviderPayloadSignature", "payload-sig"},
                                  {"w2eRewards", JsonValue::Array{JsonObject{{"type", "coins"}, {"value", "10"}}}}})});
        // The ad is asked for by its slot name alone, so the credit queue it uses is the one the
        // factory gave it.
        const auto ad = std::dynamic_pointer_cast<RewardedController>(_runner->AdFactory()->CreateRewardedAd("reward"));
        ASSERT_NE(ad, nullptr);
        ad->Precache();
        Step(5);
        _engine->Hold = holdRequests;
        ad->Show(std::string("shop"));
        Step(5);
        const auto open = _companion.OpenContainers();
        ASSERT_EQ(open.size(), 1u);
        _companion.PressBack(open.front());
        Step(5);
        static_cast<RewardedAd&>(*ad).Dispose();
    }

    // Kept across restarts so that each new factory finds the earlier files, and declared before
    // the runner so that it is deleted after it.
    TemporaryFolder _dataFolder;
    std::unique_ptr<UniZuvaAdsRunner> _runner;
};

TEST_F(RunnerCreditJourneyTest, TheEnginesCreditSurvivesAKilledProcessAndIsValidatedExactlyOnce)
{
    WatchThroughTheFactory(true);
    ASSERT_EQ(Pending(), 1u);
    ASSERT_TRUE(RunUntil([&] { return _engine->HeldCount() > 0; }));
    _engine->Drop();
    _engine->Hold = false;

    KillAndRestart();
    ASSERT_TRUE(RunUntil([&] { return !Rewards.empty(); }));
    EXPECT_EQ(Rewards, std::vector<std::string>{"10"});
    EXPECT_EQ(Validations(), 1u);

    // The count has to stay at 1 although a whole new engine starts over the same preferences and
    // data folder.
    KillAndRestart();
    AdvanceSeconds(700);
    EXPECT_EQ(Validations(), 1u);
    EXPECT_EQ(Pending(), 0u);
}

} // namespace
} // namespace Corvane::Ads::Managed
