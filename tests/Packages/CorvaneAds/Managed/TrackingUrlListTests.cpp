/*
 * Checks which tracking addresses are requested, in what order, and how the outcome of a request
 * is classified. A fake HTTP client records each exchange, so the tests compare what was actually
 * sent. The test of the outcomes needs no client and builds its responses directly.
 */
#include "Packages/CorvaneAds/Managed/TrackingUrlList.h"

#include "Packages/CorvaneAds/Managed/NovumWebRequestHelper.h"
#include "Runtime/Console.h"
#include "Support/FakeHttpClient.h"
#include "Support/LoopTest.h"

namespace Corvane::Ads::Managed {
namespace {

class TrackingUrlListTest : public LoopTest
{
protected:
    std::shared_ptr<FakeHttpClient> _http = std::make_shared<FakeHttpClient>();
};

TEST_F(TrackingUrlListTest, OnlyWebAddressesAreRequestedEachOnceInOrderPastAFailure)
{
    _http->On("/a", "ok-a");
    _http->On("/b", Platform::HttpError::Timeout);
    _http->On("/c", "ok-c");
    // Three of the six entries pass: those with the scheme http or https, in upper or lower case.
    // The file, ftp and javascript entries are dropped without a request. The time-out of /b sits
    // in the middle so that the request for /c proves the list goes on after a failure.
    const TrackingUrlList list(std::vector<std::string>{"https://t.example/a", "file:///etc/passwd",
                                                        "http://t.example/b", "ftp://t.example/x",
                                                        "javascript:alert(1)", "HTTPS://T.EXAMPLE/c"},
                               _http);

    const Task<> done = list.RequestUrls();
    ASSERT_TRUE(RunUntil([&] { return done.IsCompleted(); }));

    std::vector<std::string> requested;
    for (const auto& exchange : _http->Exchanges)
        requested.push_back(exchange.Request.Url);
    EXPECT_EQ(requested,
              (std::vector<std::string>{"https://t.example/a", "http://t.example/b", "HTTPS://T.EXAMPLE/c"}));
    for (const auto& exchange : _http->Exchanges)
        EXPECT_EQ(exchange.Request.Method, "GET");
}

TEST_F(TrackingUrlListTest, NoListAndNoManagerRequestNothing)
{
    // Without a list the task is already complete when it is returned, with no turn of the loop.
    EXPECT_TRUE(TrackingUrlList(std::nullopt, _http).RequestUrls().IsCompleted());
    TrackingUrlList(std::vector<std::string>{"https://t.example/a"}, _http).PingUrls();
    // Gives a request that was only queued the chance to show up before the count is checked.
    Step(3);
    EXPECT_EQ(_http->Count(), 0);
}

TEST_F(TrackingUrlListTest, RequestOutcomesAreToldApart)
{
    const auto ok = Platform::HttpResponse::Answered(200, "x");
    const auto refused = Platform::HttpResponse::Answered(404, "x");
    const auto unreachable = Platform::HttpResponse::Failed(Platform::HttpError::CannotConnectToHost);

    // A null response is neither kind of error. An answer of 404 is a protocol error only, since
    // the host did respond; a host that cannot be reached is a connection error.
    EXPECT_FALSE(NovumWebRequestHelper::IsConnectionError(nullptr));
    EXPECT_FALSE(NovumWebRequestHelper::IsProtocolError(nullptr));
    EXPECT_FALSE(NovumWebRequestHelper::IsConnectionError(&ok));
    EXPECT_FALSE(NovumWebRequestHelper::IsProtocolError(&ok));
    EXPECT_TRUE(NovumWebRequestHelper::IsProtocolError(&refused));
    EXPECT_FALSE(NovumWebRequestHelper::IsConnectionError(&refused));
    EXPECT_TRUE(NovumWebRequestHelper::IsConnectionError(&unreachable));
}

} // namespace
} // namespace Corvane::Ads::Managed
