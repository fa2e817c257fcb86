/*
 * Runs the ad engine requests end to end against a sandbox engine or a scripted HTTP client, and
 * checks what went out and what came back. The usual path is to prepare one of the two fakes, call
 * Execute with a success and a failure handler, and turn the loop with RunUntil until a handler
 * has stored its result in a local. Sent bodies are read back from _http, and the events passed to
 * _service are read from _store. A handler that must not run calls FAIL, so a wrong outcome shows
 * directly.
 */
#include "MemoryStore.h"

#include "Packages/CorvaneAds/Context/ClientParameters.h"
#include "Packages/CorvaneAds/Managed/CompleteActivityRequest.h"
#include "Packages/CorvaneAds/Managed/IncentivizedCreditQueue.h"
#include "Packages/CorvaneAds/Managed/ReportRequest.h"
#include "Packages/CorvaneAds/Managed/ReportService.h"
#include "Packages/CorvaneAds/Managed/RewardGrantVerificationRequest.h"
#include "Packages/CorvaneAds/Managed/SelectAdsRequest.h"
#include "Packages/CorvaneCore/Json/Json.h"
#include "SandboxAdEngine.h"
#include "Support/FakeHttpClient.h"
#include "Support/LoopTest.h"

namespace Corvane::Ads::Managed {
namespace {

using Testing::MemoryStore;
using Testing::SandboxAdEngine;

class TestCredit final : public UniZuvaCredit
{
public:
    void Validate(SuccessHandler, FailureHandler) override {}
    void NotifyGranted() override {}
};

// Gives the fields distinct values, so that a mix-up shows in the payload. The provider payload
// and its signature stay unset and must be sent as null.
std::shared_ptr<TestCredit> Credit()
{
    auto credit = std::make_shared<TestCredit>();
    credit->ImpressionId = "imp-1";
    credit->SlotName = "rewarded-slot";
    credit->SurfaceName = "shop";
    credit->RewardClaim = "claim";
    credit->RewardClaimSignature = "claim-sig";
    credit->NotificationCount = 2;
    credit->LineItemId = 12;
    credit->CreativeId = 34;
    return credit;
}

class AdEngineRequestsTest : public LoopTest
{
protected:
    AdEngineRequestsTest() { _service->Start(); }

    /// The body of the last request to the path.
    Core::Variant Body(std::string_view path) { return Core::Json::Deserialize(_http->Last(path).Body); }

    // Lists types in the order the events were added. An event must hold a JSON object with a text
    // member named type, because both lookups are dereferenced unchecked.
    std::vector<std::string> ReportedTypes()
    {
        std::vector<std::string> types;
        for (const ReportEvent& event : _store->Added)
            types.push_back(*event.ToDictionary()->Find("type")->AsString());
        return types;
    }

    std::shared_ptr<SandboxAdEngine> _engine = std::make_shared<SandboxAdEngine>();
    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
    std::shared_ptr<MemoryStore> _store = std::make_shared<MemoryStore>();
    // Must stay below _store: members are initialised in declaration order, and this one takes the
    // _store pointer. Above it, the service would read a pointer not yet constructed.
    std::shared_ptr<ReportService> _service = std::make_shared<ReportService>(nullptr, _store, AdEngineEndpoint{});
};

TEST_F(AdEngineRequestsTest, ACreditIsValidatedByTheEngineAndItsRewardComesBack)
{
    std::optional<CompleteActivityResponse> answer;
    const auto request = std::make_shared<CompleteActivityRequest>(AdEngineEndpoint{_engine, "https://ads.test"});
    request->Execute(
        Credit(), _service, [&](const std::optional<CompleteActivityResponse>& response) { answer = response; },
        [](const auto&, const auto&) { FAIL(); }, 5);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));

    ASSERT_TRUE(answer->reward);
    EXPECT_EQ(answer->reward->type, "coins");
    EXPECT_EQ(answer->reward->value, "10");
    EXPECT_EQ(ReportedTypes(), std::vector<std::string>{"activity_reward_validation_started"});
}

TEST_F(AdEngineRequestsTest, ARefusedCreditIsRetriedAndItsLastErrorsReachTheCaller)
{
    _engine->Api().SetCompleteActivityAnswer(Platform::JsonValue(), {{40964, "Reward already claimed"}, {1, "other"}});
    std::optional<CompleteActivityResponse> refusal;
    bool failed = false;
    const auto request = std::make_shared<CompleteActivityRequest>(AdEngineEndpoint{_engine, "https://ads.test"});
    request->Execute(
        Credit(), nullptr, [](const auto&) { FAIL(); },
        [&](const std::optional<std::string>&, const std::optional<CompleteActivityResponse>& last) {
            failed = true;
            refusal = last;
        },
        5);
    ASSERT_TRUE(RunUntil([&] { return failed; }, TimeSpan::FromSeconds(60)));

    // The last argument of Execute counts attempts in all, not retries after the first: 5 gives 5
    // sends, not 6.
    EXPECT_EQ(_engine->Sent, 5);
    ASSERT_TRUE(refusal);
    ASSERT_EQ(refusal->errors.size(), 2u);
    EXPECT_EQ(refusal->errors[0].code, 40964);
    EXPECT_EQ(refusal->errors[0].description, "Reward already claimed");
}

TEST_F(AdEngineRequestsTest, ACreditValidationThatNeverGotAnAnswerHasNoErrorsToPassOn)
{
    _http->On("completeActivity", Platform::HttpError::CannotResolveHost);
    // The outer optional says whether the failure handler ran, the inner one whether it was given
    // a response. With a single level, a call without a response would look like no call, and the
    // wait below would time out.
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
    for (const Case& test :
         {Case{"null", "0 Null reponse for complete activity"}, Case{"", "0 Null reponse for complete activity"},
          Case{"[1]", "0 Null reponse for complete activity"},
          Case{"{}", "0 No reward available in reponse for imp-1"}}) {
        SCOPED_TRACE(test.Body);
        // Client and queue are new for each case, but _service and _store carry on, so the check
        // at the end of the loop looks only at the newest event.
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
    _http->On("completeActivity", R"({"reward":{"type":"gems"}})");
    const auto request = std::make_shared<CompleteActivityRequest>(AdEngineEndpoint{_http, "https://ads.test"});
    bool done = false;
    request->Execute(Credit(), nullptr, [&](const auto&) { done = true; }, [](const auto&, const auto&) {}, 5);
    ASSERT_TRUE(RunUntil([&] { return done; }));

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
    // Turns the loop before counting, so that a send or report put off to a later turn would show
    // up.
    Step(3);

    EXPECT_EQ(why, "Credit is null, unable to execute request.");
    EXPECT_EQ(grantWhy, "Credit is null, unable to execute request.");
    EXPECT_EQ(_http->Count(), 0);
    // The first request was given _service, so an empty store shows that the credit is checked
    // before the started event is reported.
    EXPECT_TRUE(_store->Added.empty());
}

TEST_F(AdEngineRequestsTest, TheRewardGrantNeedsAWholeNumberAppId)
{
    _http->On("rewardedAdComplete", "ignored");
    // ClientParameters is one shared instance, so this id would be visible to later tests in the
    // process; the reset at the end clears it.
    ClientParameters::Instance().AppId = "4711";
    bool done = false;
    // The test's pointer to the request is dropped at the end of this statement, before the answer
    // arrives. Whatever waits for the answer has to keep the needed state alive.
    std::make_shared<RewardGrantVerificationRequest>(AdEngineEndpoint{_http, "https://ads.test"}, "p-1")
        ->Execute(Credit(), "unit-7", [&] { done = true; }, [](const auto&) { FAIL(); }, 5);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    const Core::VariantMap data = *Body("rewardedAdComplete").AsDictionary()->Find("customData")->AsDictionary();
    // AppId is set as the text 4711 but is sent as an integer.
    EXPECT_EQ(*data.Find("appId")->AsInteger(), 4711);
    EXPECT_EQ(*data.Find("playerId")->AsString(), "p-1");
    EXPECT_EQ(*data.Find("adUnitId")->AsString(), "unit-7");
    // Tells milliseconds from seconds since 1970: a present-day count in seconds is far below this
    // bound.
    EXPECT_GT(*data.Find("timestamp")->AsInteger(), 1'600'000'000'000);

    ClientParameters::Instance().AppId = "app";
    std::optional<std::string> why;
    std::make_shared<RewardGrantVerificationRequest>(AdEngineEndpoint{_http, "https://ads.test"}, "p-1")
        ->Execute(Credit(), "unit-7", [] { FAIL(); }, [&](const auto& text) { why = text; }, 5);
    // No loop turn lies between Execute and this check, so an id that is not a number must be
    // refused inside Execute itself. The count of 1 below is the send from the first half.
    EXPECT_TRUE(why.has_value());
    EXPECT_EQ(_http->Count("rewardedAdComplete"), 1);
    ClientParameters::Instance().AppId.reset();
}

TEST_F(AdEngineRequestsTest, TheSandboxTakesARewardGrant)
{
    ClientParameters::Instance().AppId = "4711";
    bool done = false;
    std::make_shared<RewardGrantVerificationRequest>(AdEngineEndpoint{_engine, "https://ads.test", true}, "p-1")
        ->Execute(Credit(), "unit-7", [&] { done = true; }, [](const auto&) { FAIL(); }, 5);
    EXPECT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(_engine->Api().Received().Matching("adEngine/rewardedAdComplete").size(), 1u);
    ClientParameters::Instance().AppId.reset();
}

TEST_F(AdEngineRequestsTest, SelectAdsAsksForTheSlotsAndReportsItsTimings)
{
    // Valid JSON but not an object: the request still completes through the success handler, with
    // no ResponseDictionary.
    _http->On("selectAds", "[1, 2]");
    // Its requestId collides with the req-9 passed to Execute. The consent entry wins in the sent
    // context, while the response given to the caller keeps req-9.
    const Core::VariantMap consent{{"requestId", "consent-wins"}, {"gdpr", 1}};
    std::optional<SelectAdsResponse> answer;
    std::make_shared<SelectAdsRequest>(AdEngineEndpoint{_http, "https://ads.test"})
        ->Execute(
            {"a", "b"}, 3, "req-9", _service, [&](const SelectAdsResponse& r) { answer = r; },
            [](const auto&) { FAIL(); }, 5, &consent);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));

    EXPECT_EQ(answer->RequestId, "req-9");
    EXPECT_FALSE(answer->ResponseDictionary) << "an array is no answer";
    // A named copy, because context below is a reference into it and would dangle if taken from
    // the temporary that Body returns.
    const Core::VariantMap body = *Body("selectAds").AsDictionary();
    EXPECT_EQ(Core::Json::Serialize(*body.Find("adSlotNames")), R"(["a","b"])");
    const Core::VariantMap& context = *body.Find("context")->AsDictionary();
    EXPECT_EQ(*context.Find("client.maxWaterfallLineItems")->AsInteger(), 3);
    EXPECT_EQ(*context.Find("requestId")->AsString(), "consent-wins");
    EXPECT_EQ(ReportedTypes(), std::vector<std::string>{"selectAdsCompleted"});
}

TEST_F(AdEngineRequestsTest, AFailedSelectAdsIsReportedWithItsCause)
{
    _http->On("selectAds", "down", 503);
    std::optional<std::optional<std::string>> why;
    std::make_shared<SelectAdsRequest>(AdEngineEndpoint{_http, "https://ads.test"})
        ->Execute({"a"}, 3, "req-9", _service, [](const auto&) { FAIL(); }, [&](const auto& text) { why = text; }, 1);
    ASSERT_TRUE(RunUntil([&] { return why.has_value(); }));

    // The cause is built from the status 503, not from the body text, and the report carries the
    // same words as the handler.
    EXPECT_EQ(*why, "HTTP/1.1 503");
    EXPECT_EQ(ReportedTypes(), std::vector<std::string>{"selectAdsFailed"});
    const auto fields = _store->Added.back().ToDictionary().value();
    EXPECT_EQ(*fields.Find("cause")->AsString(), "HTTP/1.1 503");
}

TEST_F(AdEngineRequestsTest, AReportSendsEachEventAsAnObjectOrNull)
{
    _http->On("report", "{}");
    ReportEvent good;
    good.CustomFields = R"({"type":"a"})";
    ReportEvent bad;
    // Parses as JSON but is not an object, so it is sent as null. It keeps its place in the list:
    // two events in, two entries out.
    bad.CustomFields = "[1]";
    int successes = 0;
    std::make_shared<ReportRequest>(AdEngineEndpoint{_http, "https://ads.test"})
        ->Execute(ReportEvents{good, bad}, [&] { ++successes; }, [](const auto&) { FAIL(); }, 0);
    // An empty batch is still sent and still succeeds, with events as an empty array.
    std::make_shared<ReportRequest>(AdEngineEndpoint{_http, "https://ads.test"})
        ->Execute(ReportEvents{}, [&] { ++successes; }, [](const auto&) { FAIL(); }, 0);
    ASSERT_TRUE(RunUntil([&] { return successes == 2; }));

    // Body returns the last request to the path, here the empty batch, so the first one is fetched
    // by its position in Exchanges.
    EXPECT_EQ(Core::Json::Serialize(
                  *Core::Json::Deserialize(_http->Exchanges[0].Request.Body).AsDictionary()->Find("events")),
              R"([{"type":"a"},null])");
    EXPECT_EQ(Core::Json::Serialize(*Body("report").AsDictionary()->Find("events")), "[]");
}

} // namespace
} // namespace Corvane::Ads::Managed
