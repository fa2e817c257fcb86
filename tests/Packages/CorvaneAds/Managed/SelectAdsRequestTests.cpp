/*
 * Sends slot requests through a scripted HTTP client and checks what the callbacks receive, what
 * the body holds and which single report each request leaves in the store.
 */
#include "Packages/CorvaneAds/Managed/AdEngineRequestFixture.h"

namespace Corvane::Ads::Managed {
namespace {

TEST_F(AdEngineRequestsTest, SelectAdsAsksForTheSlotsAndReportsItsTimings)
{
    // An array is valid JSON but no object, so the request still succeeds and is reported as
    // completed, only without a dictionary.
    _http->On("selectAds", "[1, 2]");
    // The consent values are merged into the context and win there: the body carries
    // "consent-wins", while the response keeps "req-9".
    const Core::VariantMap consent{{"requestId", "consent-wins"}, {"gdpr", 1}};
    std::optional<SelectAdsResponse> answer;
    std::make_shared<SelectAdsRequest>(AdEngineEndpoint{_http, "https://ads.test"})
        ->Execute(
            {"a", "b"}, 3, "req-9", _service, [&](const SelectAdsResponse& r) { answer = r; },
            [](const auto&) { FAIL(); }, 5, &consent);
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));

    EXPECT_EQ(answer->RequestId, "req-9");
    EXPECT_FALSE(answer->ResponseDictionary) << "an array is no answer";
    const Core::VariantMap body = *Body("selectAds").AsDictionary();
    EXPECT_EQ(Core::Json::Serialize(*body.Find("adSlotNames")), R"(["a","b"])");
    const Core::VariantMap& context = *body.Find("context")->AsDictionary();
    EXPECT_EQ(*context.Find("client.maxWaterfallLineItems")->AsInteger(), 3);
    EXPECT_EQ(*context.Find("requestId")->AsString(), "consent-wins");
    EXPECT_EQ(ReportedTypes(), std::vector<std::string>{"selectAdsCompleted"});
}

TEST_F(AdEngineRequestsTest, AFailedSelectAdsIsReportedWithItsCause)
{
    // The cause is made from the status, as "HTTP/1.1 503"; the body "down" does not appear in it.
    _http->On("selectAds", "down", 503);
    // The outer optional tells whether the callback ran, the inner one is its text, which may be
    // absent.
    std::optional<std::optional<std::string>> why;
    std::make_shared<SelectAdsRequest>(AdEngineEndpoint{_http, "https://ads.test"})
        ->Execute({"a"}, 3, "req-9", _service, [](const auto&) { FAIL(); }, [&](const auto& text) { why = text; }, 1);
    ASSERT_TRUE(RunUntil([&] { return why.has_value(); }));

    EXPECT_EQ(*why, "HTTP/1.1 503");
    EXPECT_EQ(ReportedTypes(), std::vector<std::string>{"selectAdsFailed"});
    const auto fields = _store->Added.back().ToDictionary().value();
    EXPECT_EQ(*fields.Find("cause")->AsString(), "HTTP/1.1 503");
}

} // namespace
} // namespace Corvane::Ads::Managed
