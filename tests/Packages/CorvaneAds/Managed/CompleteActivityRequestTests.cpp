/*
 * Follows a credit validation from Execute or the credit queue to the handler that ends it,
 * covering a reward, a refusal, no answer, an unusable answer and no credit at all. The fixture
 * supplies the sandbox engine, the scripted client and the report service with its store; the
 * outcome is read from locals that the handlers fill while the loop turns.
 */
#include "Packages/CorvaneAds/Managed/AdEngineRequestFixture.h"

namespace Corvane::Ads::Managed {
namespace {

TEST_F(AdEngineRequestsTest, ACreditIsValidatedByTheEngineAndItsRewardComesBack)
{
    std::optional<CompleteActivityResponse> answer;
    const auto request = std::make_shared<CompleteActivityRequest>(AdEngineEndpoint{_engine, "https://ads.test"});
    request->Execute(
        Credit(), _service, [&](const std::optional<CompleteActivityResponse>& response) { answer = response; },
        [](const auto&, const auto&) { FAIL(); }, 5);
    // The handlers capture locals by reference, so the test has to wait here until one has run
    // before it reads answer or leaves the scope.
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));

    ASSERT_TRUE(answer->reward);
    EXPECT_EQ(answer->reward->type, "coins");
    EXPECT_EQ(answer->reward->value, "10");
    // The whole list is compared, so a success must leave the started event and no further event
    // for the outcome.
    EXPECT_EQ(ReportedTypes(), std::vector<std::string>{"activity_reward_validation_started"});
}

TEST_F(AdEngineRequestsTest, ARefusedCreditIsRetriedAndItsLastErrorsReachTheCaller)
{
    // The engine does answer, but with two errors and no reward. Such an answer is retried, and
    // the errors of the last one go to the failure handler in their order.
    _engine->Api().SetCompleteActivityAnswer(Platform::JsonValue(), {{40964, "Reward already claimed"}, {1, "other"}});
    std::optional<CompleteActivityResponse> refusal;
    bool failed = false;
    const auto request = std::make_shared<CompleteActivityRequest>(AdEngineEndpoint{_engine, "https://ads.test"});
    // The service pointer may be null: the request then runs without reporting.
    request->Execute(
        Credit(), nullptr, [](const auto&) { FAIL(); },
        [&](const std::optional<std::string>&, const std::optional<CompleteActivityResponse>& last) {
            failed = true;
            refusal = last;
        },
        5);
    // The limit is set to 60 seconds because the handler runs only after the fifth attempt, not
    // after the first refusal.
    ASSERT_TRUE(RunUntil([&] { return failed; }, TimeSpan::FromSeconds(60)));

    EXPECT_EQ(_engine->Sent, 5);
    ASSERT_TRUE(refusal);
    ASSERT_EQ(refusal->errors.size(), 2u);
    EXPECT_EQ(refusal->errors[0].code, 40964);
    EXPECT_EQ(refusal->errors[0].description, "Reward already claimed");
}

TEST_F(AdEngineRequestsTest, ACreditValidationThatNeverGotAnAnswerHasNoErrorsToPassOn)
{
    _http->On("completeActivity", Platform::HttpError::CannotResolveHost);
    std::optional<std::optional<CompleteActivityResponse>> refusal;
    const auto request = std::make_shared<CompleteActivityRequest>(AdEngineEndpoint{_http, "https://ads.test"});
    request->Execute(
        Credit(), nullptr, [](const auto&) { FAIL(); },
        [&](const std::optional<std::string>&, const std::optional<CompleteActivityResponse>& last) { refusal = last; },
        1);
    ASSERT_TRUE(RunUntil([&] { return refusal.has_value(); }));
    EXPECT_FALSE(refusal->has_value());
}

TEST_F(AdEngineRequestsTest, AValidationAnsweredWithoutAnObjectOrARewardFailsWithItsOwnText)
{
    struct Case
    {
        const char* Body;
        const char* Refusal;
    };
    // A body of null and the array [1] are no JSON object and share one text. The body {} is an
    // object and passes that check, so it fails for want of a reward, and its text names the
    // credit's impression, imp-1. The leading 0 is the code, which the handler below joins to the
    // message.
    for (const Case& test :
         {Case{"null", "0 Null reponse for complete activity"}, Case{"", "0 Null reponse for complete activity"},
          Case{"[1]", "0 Null reponse for complete activity"},
          Case{"{}", "0 No reward available in reponse for imp-1"}}) {
        SCOPED_TRACE(test.Body);
        const auto http = std::make_shared<FakeHttpClient>();
        http->On("completeActivity", test.Body);
        const auto queue =
            std::make_shared<IncentivizedCreditQueue>(nullptr, _service, AdEngineEndpoint{http, "https://ads.test"});
        std::optional<std::string> refusal;
        queue->ValidateCredit(
            Credit(), [](const auto&) { FAIL(); },
            [&](const OptionalText& code, const OptionalText& message) {
                refusal = code.value_or("") + " " + message.value_or("");
            });
        ASSERT_TRUE(RunUntil([&] { return refusal.has_value(); }));
        EXPECT_EQ(*refusal, test.Refusal);
        EXPECT_EQ(ReportedTypes().back(), "activity_reward_validation_failed");
    }
}

TEST_F(AdEngineRequestsTest, TheActivityPayloadCarriesTheCreditInOrder)
{
    // A reward with just a type is enough to reach the success handler; no value is needed.
    _http->On("completeActivity", R"({"reward":{"type":"gems"}})");
    const auto request = std::make_shared<CompleteActivityRequest>(AdEngineEndpoint{_http, "https://ads.test"});
    bool done = false;
    request->Execute(Credit(), nullptr, [&](const auto&) { done = true; }, [](const auto&, const auto&) {}, 5);
    ASSERT_TRUE(RunUntil([&] { return done; }));

    // Comparing the serialized text fixes the order of the members as well as their values, and
    // shows that unset texts are sent as null and not left out.
    EXPECT_EQ(Core::Json::Serialize(*Body("completeActivity").AsDictionary()->Find("activityPayload")),
              R"({"impressionId":"imp-1","name":"rewarded-slot","surfaceName":"shop","notificationCount":2,)"
              R"("w2eRewardClaim":"claim","w2eRewardClaimSignature":"claim-sig","w2eProviderPayload":null,)"
              R"("w2eProviderPayloadSignature":null,"lineItemId":12,"creativeId":34})");
}

TEST_F(AdEngineRequestsTest, WithoutACreditNothingIsSentOrReported)
{
    std::optional<std::string> why;
    std::make_shared<CompleteActivityRequest>(AdEngineEndpoint{_http, "https://ads.test"})
        ->Execute(nullptr, _service, [](const auto&) {}, [&](const auto& text, const auto&) { why = text; }, 5);
    std::optional<std::string> grantWhy;
    std::make_shared<RewardGrantVerificationRequest>(AdEngineEndpoint{_http, "https://ads.test"}, "p-1")
        ->Execute(nullptr, "unit", [] {}, [&](const auto& text) { grantWhy = text; }, 5);
    Step(3);

    EXPECT_EQ(why, "Credit is null, unable to execute request.");
    EXPECT_EQ(grantWhy, "Credit is null, unable to execute request.");
    // Counts the sends to all paths, so it covers both requests above.
    EXPECT_EQ(_http->Count(), 0);
    EXPECT_TRUE(_store->Added.empty());
}

} // namespace
} // namespace Corvane::Ads::Managed
