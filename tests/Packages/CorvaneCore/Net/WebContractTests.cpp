/*
 * Checks the small parts that the web clients share: status codes and their categories, a plain
 * response and its text form, a request whose outcome the test sets, and a client that fails
 * everything. The manual request and the failing client finish within the call that decides their
 * outcome, so these tests read results directly and never run the loop. Some expected values are
 * exact texts, so a change in formatting fails here.
 */
#include "Packages/CorvaneCore/Net/BasicWebResponse.h"
#include "Packages/CorvaneCore/Net/WebClientNoOp.h"
#include "Packages/CorvaneCore/Net/WebRequestManual.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;

namespace {

TEST(HtmlStatusUtils, MapsCodesToStatusesAndCategories)
{
    EXPECT_EQ(HtmlStatusUtils::ToHtmlStatus(429), HtmlStatus::TooManyRequests);
    EXPECT_EQ(HtmlStatusUtils::ToHtmlStatus(226), HtmlStatus::ImUsed);
    // 430 and 209 lie in the ranges of client errors and successes but name no status, so they
    // give Undefined and not a neighbour.
    EXPECT_EQ(HtmlStatusUtils::ToHtmlStatus(430), HtmlStatus::Undefined);
    EXPECT_EQ(HtmlStatusUtils::ToHtmlStatus(209), HtmlStatus::Undefined);
    // Code 0 stands apart as Empty, while negative codes and those outside the known hundreds,
    // such as 99 and 650, are Undefined.
    const std::pair<int, HtmlStatusCategory> categories[]{
        {0, HtmlStatusCategory::Empty},         {-5, HtmlStatusCategory::Undefined},
        {99, HtmlStatusCategory::Undefined},    {404, HtmlStatusCategory::ClientError},
        {599, HtmlStatusCategory::ServerError}, {650, HtmlStatusCategory::Undefined}};
    for (const auto& [code, category] : categories)
        EXPECT_EQ(HtmlStatusUtils::ToHtmlStatusCategory(code), category) << code;
    // Being a server error is not enough: 500 and 501 are not repeated, nor is 429, while the
    // gateway and availability codes 502 to 504 are.
    for (const int code : {500, 501, 429})
        EXPECT_FALSE(HtmlStatusUtils::IsRetryable(HtmlStatusUtils::ToHtmlStatus(code))) << code;
    for (const int code : {502, 503, 504})
        EXPECT_TRUE(HtmlStatusUtils::IsRetryable(HtmlStatusUtils::ToHtmlStatus(code))) << code;
    EXPECT_EQ(WireName(WebMethod::Delete), "DELETE");
}

TEST(BasicWebResponse, FindsHeadersInAnyCaseAndMakesBytesFromText)
{
    // No bytes are given, so Bytes falls back to the text.
    const BasicWebResponse response(200, "abc", std::nullopt, WebHeaders{{"Content-Type", "text/plain"}});
    EXPECT_EQ(response.GetHeader("content-type"), "text/plain");
    EXPECT_EQ(response.GetHeader("Accept"), std::nullopt);
    EXPECT_EQ(response.Bytes(), "abc");
    EXPECT_EQ(response.ToString(),
              "response.header: Content-Type = text/plain\nresponse.Status = 200\nresponse.Text = abc\n");
    // With neither text nor bytes there is nothing to fall back to, and the result stays absent.
    EXPECT_FALSE(BasicWebResponse(0, std::nullopt, std::nullopt, std::nullopt).Bytes());
}

TEST(BasicWebResponse, ShowsTheStartOfAnImage)
{
    std::string image(600, '\x0f');
    image[0] = '\xab';
    // The type is written in mixed case on purpose: it must still be taken for an image.
    const BasicWebResponse response(200, std::nullopt, image, WebHeaders{{"Content-Type", "Image/PNG"}});
    const std::string text = response.ToString();
    EXPECT_NE(text.find("response.BytesCount = 600\n"), std::string::npos);
    EXPECT_NE(text.find("response.Bytes = [AB-0F-0F"), std::string::npos);
    EXPECT_TRUE(text.ends_with("-0F . . . ]\n"));
    // The first 512 of the 600 bytes are shown, which takes 511 dashes between them; the one more
    // is in the name Content-Type.
    EXPECT_EQ(std::ranges::count(text, '-'), 511 + 1);
}

// Adds nothing to the loop fixture but a name for this group of tests.
class WebRequestManualTest : public LoopTest
{};

TEST_F(WebRequestManualTest, CompletesWithTheOutcomeSetBeforeOrAfterSending)
{
    const auto request = New<WebRequestManual>(WebMethod::Get, "https://x.test/", std::nullopt);
    std::vector<std::string> events;
    request->OnRequestStarted.AddForEventLifetime([&](const WebRequestEventArgs& args) {
        // A request that has just started has no result yet, so listeners to the start event must
        // not read one.
        EXPECT_FALSE(args.Result);
        events.push_back("started");
    });
    request->OnSuccess.AddForEventLifetime([&](const WebRequestEventArgs&) { events.push_back("success"); });
    const Task<WebResult> sent = request->Send();
    EXPECT_FALSE(sent.IsCompleted());
    EXPECT_EQ(request->Progress(), 0.0f);
    // Completes the task inside this call; progress jumps from 0 to 1 with it.
    request->SetSuccess(New<BasicWebResponse>(200, "ok", std::nullopt, std::nullopt));
    ASSERT_TRUE(sent.IsCompleted());
    EXPECT_TRUE(sent.Result().IsSuccessful());
    EXPECT_EQ(sent.Result().Request(), request);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "success"}));
    EXPECT_EQ(request->Progress(), 1.0f);

    const auto disposed = New<WebRequestManual>(WebMethod::Post, "https://x.test/", "body");
    EXPECT_EQ(disposed->Text(), "body");
    // The outcome is set before the request is sent. It is kept, so the Send that follows returns
    // a finished task whose result can be read at once.
    disposed->Dispose();
    const WebResult result = disposed->Send().Result();
    EXPECT_EQ(result.Kind(), WebError::Canceled);
    EXPECT_EQ(result.ErrorInfo()->Message(), "disposing");
}

TEST_F(WebRequestManualTest, NoOpClientFailsEveryRequestWithNoInternet)
{
    const auto client = New<WebClientNoOp>();
    std::vector<std::string> events;
    client->OnRequestStarted.AddForEventLifetime(
        [&](const WebRequestEventArgs&) { events.push_back("client started"); });
    client->OnError.AddForEventLifetime(
        [&](const WebRequestEventArgs&) { throw std::runtime_error("a failing listener"); });
    client->OnError.AddForEventLifetime([&](const WebRequestEventArgs&) { events.push_back("client error"); });
    const auto request = client->CreateRequest("https://x.test/form", WebHeaders{{"a", "1 2"}, {"b", "&"}});
    request->OnError.AddForEventLifetime([&](const WebRequestEventArgs&) { events.push_back("request error"); });
    // The text form of the fields is left unescaped here, although the content type is that of an
    // encoded form.
    EXPECT_EQ(request->Text(), "a=1 2&b=&");
    EXPECT_EQ(*request->Headers().Find("Content-Type"), "application/x-www-form-urlencoded");
    const WebResult result = request->Send().Result();
    EXPECT_EQ(result.Kind(), WebError::NoInternet);
    EXPECT_FALSE(result.IsRetryable());
    // The client's listeners hear of the error before those of the request itself.
    EXPECT_EQ(events, (std::vector<std::string>{"client started", "client error", "request error"}));
    EXPECT_TRUE(result.ToString().starts_with("Error - Error Info: "));
}

} // namespace
