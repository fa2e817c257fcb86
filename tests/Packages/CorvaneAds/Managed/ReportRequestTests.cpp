/*
 * Checks the "events" array in the body of a report upload, where stored event text is sent as
 * JSON objects.
 */
#include "Packages/CorvaneAds/Managed/AdEngineRequestFixture.h"

namespace Corvane::Ads::Managed {
namespace {

TEST_F(AdEngineRequestsTest, AReportSendsEachEventAsAnObjectOrNull)
{
    _http->On("report", "{}");
    ReportEvent good;
    good.CustomFields = R"({"type":"a"})";
    ReportEvent bad;
    // This is valid JSON but an array, not an object. It is sent as null, so the batch keeps its
    // length and the good event still goes out.
    bad.CustomFields = "[1]";
    int successes = 0;
    std::make_shared<ReportRequest>(AdEngineEndpoint{_http, "https://ads.test"})
        ->Execute(ReportEvents{good, bad}, [&] { ++successes; }, [](const auto&) { FAIL(); }, 0);
    // An empty batch is sent too, with "[]" as its events, and counts as a success.
    std::make_shared<ReportRequest>(AdEngineEndpoint{_http, "https://ads.test"})
        ->Execute(ReportEvents{}, [&] { ++successes; }, [](const auto&) { FAIL(); }, 0);
    ASSERT_TRUE(RunUntil([&] { return successes == 2; }));

    EXPECT_EQ(Core::Json::Serialize(
                  *Core::Json::Deserialize(_http->Exchanges[0].Request.Body).AsDictionary()->Find("events")),
              R"([{"type":"a"},null])");
    EXPECT_EQ(Core::Json::Serialize(*Body("report").AsDictionary()->Find("events")), "[]");
}

} // namespace
} // namespace Corvane::Ads::Managed
