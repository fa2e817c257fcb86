/*
 * Follows a rewarded credit from being earned to being granted or given up, using a sandbox engine
 * and preferences on disk. AddCredit stores the credit and announces it; the fixture's listener
 * validates it, and NotifyGranted takes it out of storage. A credit not granted stays stored and
 * is announced again at five-minute intervals, up to ten times. Tests steer the engine's answers,
 * advance the clock and then compare requests sent, announcements and stored entries.
 */
#include "MemoryStore.h"

#include "Packages/CorvaneAds/Managed/IncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/PendingCreditStorage.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "Platform/Host/Services.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "SandboxAdEngine.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

namespace Corvane::Ads::Managed {
namespace {

using Testing::MemoryStore;
using Testing::SandboxAdEngine;

// Fills in what the queue needs to accept a credit. The claim is also the storage key, so two
// credits made with the same claim compete for one entry.
std::shared_ptr<UniZuvaCredit> Credit(const std::string& claim)
{
    auto credit = std::make_shared<UniZuvaCredit>();
    credit->SlotName = "rewarded";
    credit->SurfaceName = "shop";
    credit->ImpressionId = "imp-" + claim;
    credit->RewardClaim = claim;
    credit->RewardClaimSignature = "sig";
    credit->ProviderPayload = "payload";
    credit->ProviderPayloadSignature = "payload-sig";
    return credit;
}

/// The game's side as the ads manager plays it: every announced credit is validated, and granted when it earned a
/// reward or met one of the engine's final refusals.
class CreditQueueTest : public LoopTest
{
protected:
    CreditQueueTest() { Begin(); }
    ~CreditQueueTest() override { End(); }

    void Begin()
    {
        // Preferences are provided before the queue is made, and the listener is added before
        // Start, so stored credits have their storage and an announcement made while starting is
        // heard.
        Platform::Provide<Platform::PlayerPreferences>(_preferences);
        _queue = std::make_shared<IncentivizedCreditQueue>(nullptr, nullptr, AdEngineEndpoint{_engine, "https://a"});
        _listener = Ads::Credit::CreditAvailable().AddUntilRemoved([this](const std::shared_ptr<Ads::Credit>& credit) {
            ++Announced;
            credit->Validate(
                [this, credit](const std::optional<Reward>& reward) {
                    // A success without a reward value still adds an empty string, so tests
                    // waiting for Rewards to fill do not hang on it.
                    Rewards.push_back(reward ? reward->value.value_or("") : "");
                    credit->NotifyGranted();
                },
                [this, credit](const OptionalText& code, const OptionalText& message) {
                    Refusals.push_back(code.value_or("") + " " + message.value_or(""));
                    // A final refusal cannot turn into a success later, so the credit is granted
                    // just to remove it. With another code, such as 500, nothing is granted and
                    // the credit waits for its next announcement.
                    for (std::string_view final :
                         {Ads::Credit::E_W2E_EXCEEDED_LIMIT_FOR_TIME_PERIOD, Ads::Credit::E_W2E_INVALID_SIGNATURE,
                          Ads::Credit::E_W2E_EXPIRED_CLAIM, Ads::Credit::E_W2E_REWARD_CLAIMED})
                        if (code == final)
                            credit->NotifyGranted();
                });
        });
        _queue->Start();
    }

    void End()
    {
        // The listener goes first, so nothing announced during the queue's shutdown reaches the
        // fixture.
        _listener.Reset();
        if (_queue)
            _queue->Destroy();
    }

    /// The process ends and starts again over the same preferences.
    void Restart()
    {
        // The old queue is gone before the loop restarts, and preferences are opened anew from the
        // same file, so only what was written there carries over. Announced starts again at 0,
        // while Rewards, Refusals and the engine with its counts span both runs.
        End();
        _queue.reset();
        RestartLoop();
        _preferences = std::make_shared<Platform::PlayerPreferences>(_folder.Path() / "prefs.json");
        Announced = 0;
        Begin();
    }

    std::size_t Pending() { return PendingCreditStorage::SharedStorage().GetPendingCredits().size(); }

    // Must precede _preferences, whose initializer uses its path, and so it also outlives them.
    TemporaryFolder _folder;
    std::shared_ptr<Platform::PlayerPreferences> _preferences =
        std::make_shared<Platform::PlayerPreferences>(_folder.Path() / "prefs.json");
    std::shared_ptr<SandboxAdEngine> _engine = std::make_shared<SandboxAdEngine>();
    std::shared_ptr<IncentivizedCreditQueue> _queue;
    Subscription _listener;
    int Announced = 0;
    std::vector<std::string> Rewards;
    std::vector<std::string> Refusals;
};

TEST_F(CreditQueueTest, AnEarnedCreditIsValidatedOnceAndThenForgotten)
{
    _queue->AddCredit(Credit("claim-1"));
    ASSERT_TRUE(RunUntil([&] { return !Rewards.empty(); }));

    EXPECT_EQ(Rewards, std::vector<std::string>{"10"});
    EXPECT_EQ(Pending(), 0u);
    // Longer than two announcement intervals of 300 seconds, so a credit still stored would have
    // been sent again.
    AdvanceSeconds(700);
    EXPECT_EQ(_engine->Sent, 1);
    EXPECT_EQ(Announced, 1);
}

TEST_F(CreditQueueTest, ACreditSurvivesAKilledProcessAndIsSentOnceAfterTheRestart)
{
    // The engine keeps the request unanswered, and Drop then discards it, as when the process dies
    // in between. Hold is lifted so that the request after the restart gets its answer.
    _engine->Hold = true;
    _queue->AddCredit(Credit("claim-1"));
    Step(5);
    ASSERT_EQ(_engine->HeldCount(), 1u);
    _engine->Drop();
    _engine->Hold = false;

    Restart();
    ASSERT_TRUE(RunUntil([&] { return !Rewards.empty(); }));
    EXPECT_EQ(Rewards, std::vector<std::string>{"10"});
    EXPECT_EQ(_engine->Api().Received().Matching("adEngine-staging/completeActivity").size(), 1u);

    Restart();
    AdvanceSeconds(400);
    EXPECT_EQ(Announced, 0) << "a granted credit is not stored any more";
}

TEST_F(CreditQueueTest, ACreditTheEngineRefusesForGoodIsNotSentAgain)
{
    _engine->Api().SetCompleteActivityAnswer(Platform::JsonValue(), {{40964, "Reward already claimed"}});
    _queue->AddCredit(Credit("claim-1"));
    ASSERT_TRUE(RunUntil([&] { return !Refusals.empty(); }, TimeSpan::FromSeconds(60)));

    EXPECT_EQ(Refusals, std::vector<std::string>{"40964 Reward already claimed"});
    EXPECT_EQ(Pending(), 0u);
    // Taken after the refusal, so the test does not depend on how many requests led up to it.
    const int sent = _engine->Sent;
    AdvanceSeconds(700);
    EXPECT_EQ(_engine->Sent, sent);
}

TEST_F(CreditQueueTest, APassingFailureKeepsTheCreditForTheNextAnnouncement)
{
    _engine->Api().SetCompleteActivityAnswer(Platform::JsonValue(), {{500, "Busy"}});
    _queue->AddCredit(Credit("claim-1"));
    ASSERT_TRUE(RunUntil([&] { return !Refusals.empty(); }, TimeSpan::FromSeconds(60)));
    EXPECT_EQ(Pending(), 1u);

    // The engine recovers before the next announcement, which comes once 300 seconds have passed;
    // 301 is just beyond that.
    _engine->Api().SetCompleteActivityAnswer(Platform::JsonValue(), {});
    AdvanceSeconds(301);
    ASSERT_TRUE(RunUntil([&] { return !Rewards.empty(); }));
    EXPECT_EQ(Announced, 2);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(CreditQueueTest, WithoutAConfigurationACreditIsAnnouncedTenTimesFiveMinutesApart)
{
    // Replaces the validating listener with one that merely counts, so no announcement leads to a
    // grant.
    _listener =
        Ads::Credit::CreditAvailable().AddUntilRemoved([this](const std::shared_ptr<Ads::Credit>&) { ++Announced; });
    _queue->AddCredit(Credit("claim-1"));
    EXPECT_EQ(Announced, 1);
    AdvanceSeconds(299);
    EXPECT_EQ(Announced, 1);

    // The first announcement came from AddCredit, so nine ticks bring the count to 10. The tenth
    // tick adds none, and the credit is no longer stored.
    for (int tick = 0; tick < 10; ++tick)
        AdvanceSeconds(300);
    EXPECT_EQ(Announced, 10);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(CreditQueueTest, CreditsOfOneClaimShareAnEntryAndInvalidOnesAreIgnored)
{
    auto invalid = Credit("claim-2");
    // Without a provider payload the credit is not stored, which is why one entry remains from
    // three AddCredit calls.
    invalid->ProviderPayload.reset();
    _queue->AddCredit(invalid);
    _queue->AddCredit(Credit("claim-1"));
    auto later = Credit("claim-1");
    later->SurfaceName = "later";
    _queue->AddCredit(later);

    ASSERT_EQ(Pending(), 1u);
    EXPECT_EQ(PendingCreditStorage::SharedStorage().GetPendingCredits().at("claim-1")->SurfaceName, "later");
}

} // namespace
} // namespace Corvane::Ads::Managed

namespace Corvane::Ads::Managed {
namespace {

TEST_F(CreditQueueTest, ACreditAnnouncedToNobodyKnowsNoQueueAndANewPayloadReplacesTheOld)
{
    _listener.Reset();
    const auto credit = Credit("claim-1");
    // With no listener the credit does not take hold of the queue passed in, so Validate has
    // nothing to send through and calls neither callback.
    credit->InvokeCreditAvailable(_queue);
    credit->Validate([](const std::optional<Reward>&) { FAIL() << "no queue to validate with"; },
                     [](const OptionalText&, const OptionalText&) { FAIL() << "no queue to validate with"; });
    Step(5);
    EXPECT_EQ(_engine->Sent, 0);

    _queue->AddCredit(credit);
    credit->UpdateProviderPayload("payload-2", "sig-2");
    EXPECT_EQ(credit->ProviderPayload, "payload-2");
    EXPECT_EQ(credit->ProviderPayloadSignature, "sig-2");
}

TEST(PendingCreditStorageTest, AStoredNumberOutsideThirtyTwoBitsReadsAsNone)
{
    // Both ids lie outside -2147483648 to 2147483647, one far above and one below, and read as 0
    // instead of being cut to some other id. The record must outlive the call, which gets a
    // pointer into it.
    const Core::Variant record = Core::Json::Deserialize(
        R"({"w2eRewardClaim":"c","lineItemId":1e300,"creativeId":-9000000000,"notificationCount":3})");
    const auto credit = PendingCreditStorage::FromDictionary(record.AsDictionary());
    ASSERT_NE(credit, nullptr);
    EXPECT_EQ(credit->LineItemId, 0);
    EXPECT_EQ(credit->CreativeId, 0);
    EXPECT_EQ(credit->NotificationCount, 3);
}

} // namespace
} // namespace Corvane::Ads::Managed
