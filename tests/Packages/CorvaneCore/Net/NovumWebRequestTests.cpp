/*
 * Sends requests through the web client against scripted answers and checks how each one ends: the
 * kind of result, whether it may be repeated, its message and the events on the way. A handler
 * that returns a response ends an attempt, while an empty handler leaves it open until a timeout,
 * a disposal or a later Respond ends it. Low-level failures are repeated inside a single Send, so
 * the fake's count is one of attempts and not of requests. The last tests call the static
 * functions that sort error texts, without sending anything.
 */
#include "Packages/CorvaneCore/Net/NovumWebClient.h"
#include "Packages/CorvaneCore/Net/NovumWebRequest.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Platform/Host/Services.h"
#include "Platform/Net/IHttpClient.h"
#include "Support/FakeHttpClient.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;
using Platform::HttpError;
using Platform::HttpResponse;

namespace {

// Builds the answer of an attempt that failed below HTTP. With the default error code, only the
// text is left to tell what went wrong.
HttpResponse FailedWith(std::string errorText, HttpError error = HttpError::Unknown)
{
    return {.Error = error, .ErrorText = std::move(errorText)};
}

class NovumWebRequestTest : public LoopTest
{
protected:
    // The client is built before the fake is provided, because members are initialized ahead of
    // this body; requests must still find the fake when they are sent.
    NovumWebRequestTest() { Platform::Provide<Platform::IHttpClient>(_http); }

    std::shared_ptr<WebRequestBase> Request(std::string url = "https://api.test/v1/items")
    {
        return _client->CreateRequest(WebMethod::Get, std::move(url), std::nullopt);
    }

    std::shared_ptr<FakeHttpClient> _http = New<FakeHttpClient>();
    std::shared_ptr<NovumThreadDispatcher> _dispatcher = New<NovumThreadDispatcher>();
    std::shared_ptr<NovumWebClient> _client = New<NovumWebClient>(NetSettings::Builder().Build(), _dispatcher);
};

TEST_F(NovumWebRequestTest, AnswersSuccessWithTheResponse)
{
    _http->On("/v1/items", R"({"ok":true})");
    std::vector<std::string> events;
    _client->OnRequestStarted.AddForEventLifetime([&](const WebRequestEventArgs&) { events.push_back("started"); });
    _client->OnSuccess.AddForEventLifetime([&](const WebRequestEventArgs&) { events.push_back("success"); });
    const auto request = Request();
    request->Headers().Set("X-Client", "7");
    const WebResult result = Await(request->Send());
    EXPECT_TRUE(result.IsSuccessful());
    EXPECT_EQ(result.Response()->Status(), 200);
    EXPECT_EQ(result.Response()->Text(), R"({"ok":true})");
    EXPECT_EQ(events, (std::vector<std::string>{"started", "success"}));
    EXPECT_EQ(_http->Last().Method, "GET");
    // The header was set as X-Client, so this lookup also shows that case does not matter.
    EXPECT_EQ(Platform::FindHeader(_http->Last().Headers, "x-client"), "7");
    // The request set no timeout of its own, so the 15 seconds come from the default settings.
    EXPECT_EQ(_http->Last().Timeout, TimeSpan::FromSeconds(15));
}

TEST_F(NovumWebRequestTest, RefusesARequestWithoutAnAddress)
{
    int started = 0;
    _client->OnRequestStarted.AddForEventLifetime([&](const WebRequestEventArgs&) { ++started; });
    // The refusal comes before the start event, so listeners never hear of a request that could
    // not be sent. The result still counts as retryable.
    const WebResult result = Await(Request("")->Send());
    EXPECT_EQ(result.Kind(), WebError::UnknownError);
    EXPECT_TRUE(result.IsRetryable());
    EXPECT_NE(result.ErrorInfo()->Message().find("No URL specified for web request."), std::string::npos);
    EXPECT_EQ(started, 0);
}

TEST_F(NovumWebRequestTest, FailsErrorStatusesWithTheirResponse)
{
    // Both codes end as a Status error and keep the response, but only the 503 may be repeated: a
    // missing page stays missing, a busy server may recover.
    _http->On("/missing", "not here", 404);
    _http->On("/busy", "later", 503);
    const WebResult missing = Await(Request("https://api.test/missing")->Send());
    EXPECT_EQ(missing.Kind(), WebError::Status);
    EXPECT_FALSE(missing.IsRetryable());
    EXPECT_EQ(missing.Response()->Status(), 404);
    EXPECT_EQ(missing.Response()->Text(), "not here");
    const WebResult busy = Await(Request("https://api.test/busy")->Send());
    EXPECT_EQ(busy.Kind(), WebError::Status);
    EXPECT_TRUE(busy.IsRetryable());
}

TEST_F(NovumWebRequestTest, TheHostsOwnTimeOutIsTheKitsTimeOut)
{
    _http->On("/v1/items", [](const auto&) { return FailedWith("Request timeout", HttpError::Timeout); });
    const WebResult result = Await(Request()->Send());
    EXPECT_EQ(result.Kind(), WebError::Timeout);
    EXPECT_TRUE(result.IsRetryable());
    // The message is the request's own, with its timeout of 15 seconds, and not the text that the
    // host gave.
    EXPECT_EQ(result.ErrorInfo()->Message(), "Request timed out after 15 seconds.");
}

TEST_F(NovumWebRequestTest, RepeatsLowLevelFailuresSilently)
{
    // A text with this code belongs to the failures that a request repeats by itself.
    const std::string offline = "-1009, The Internet connection appears to be offline.";
    _http->On("/v1/items", [&](const auto&) { return FailedWith(offline); });
    const auto request = std::static_pointer_cast<NovumWebRequest>(Request());
    std::vector<bool> willRetry;
    request->OnInternalWebError.AddForEventLifetime(
        [&](const InternalWebErrorEventArgs& args) { willRetry.push_back(args.WillRetry); });
    const WebResult result = Await(request->Send());
    EXPECT_EQ(_http->Count(), 4);
    // One first attempt and three repeats make 4 exchanges. The event fires for each failure, and
    // only the last one says that no repeat follows.
    EXPECT_EQ(willRetry, (std::vector{true, true, true, false}));
    EXPECT_EQ(result.Kind(), WebError::NoInternet);
    // The last error text is kept at the end of the message, so the cause is not lost behind the
    // repeats.
    EXPECT_EQ(result.ErrorInfo()->Message(), "Gave up retrying after low-level network error: " + offline);

    _http->On("/dns", [](const auto&) { return FailedWith("java.net.UnknownHostException: api.test"); });
    const WebResult dns = Await(Request("https://api.test/dns")->Send());
    // An unknown host is not repeated inside the Send, hence one exchange, yet the result is
    // retryable: whether to try again is left to the caller.
    EXPECT_EQ(_http->Count("/dns"), 1);
    EXPECT_EQ(dns.Kind(), WebError::NoDns);
    EXPECT_TRUE(dns.IsRetryable());
}

TEST_F(NovumWebRequestTest, ReadsTheStatusFromTheStatusLineWhenTheCodeIsMissing)
{
    _http->On("/v1/items", [](const auto&) {
        // With a code of 0 the status is taken from the STATUS header, here 500 out of "HTTP/1.1
        // 500 Internal Server Error", and the result is then judged like any other 500.
        return HttpResponse{.Status = 0, .Headers = {{"STATUS", "HTTP/1.1 500 Internal Server Error"}}, .Body = "x"};
    });
    const WebResult result = Await(Request()->Send());
    EXPECT_EQ(result.Response()->Status(), 500);
    EXPECT_EQ(result.Kind(), WebError::Status);
}

TEST_F(NovumWebRequestTest, GivesUpOnARequestThatMakesNoProgress)
{
    // An empty handler leaves the exchange open, so the request can only end by its own limits.
    _http->On("/v1/items", FakeHttpClient::Handler());
    const auto request = Request();
    // Shorter than the whole timeout of 15 seconds, so that the lack of progress ends the request
    // first.
    request->SetProgressTimeoutTimeSpan(TimeSpan::FromSeconds(10));
    const Task<WebResult> sent = request->Send();
    // Half a second before the limit the request must still be waiting; the Await below then
    // carries it over the 10 seconds.
    AdvanceSeconds(9.5);
    EXPECT_FALSE(sent.IsCompleted());
    const WebResult result = Await(sent);
    EXPECT_EQ(result.Kind(), WebError::ProgressTimeout);
    EXPECT_EQ(result.ErrorInfo()->Message(), "Request made no progress for 10 seconds and timed out.");
}

TEST_F(NovumWebRequestTest, TimesOutAfterTheWholeTimeout)
{
    _http->On("/v1/items", FakeHttpClient::Handler());
    // The longer wait leaves room for the request's own 15 seconds to run out.
    const WebResult result = Await(Request()->Send(), TimeSpan::FromSeconds(60));
    EXPECT_EQ(result.Kind(), WebError::Timeout);
    EXPECT_TRUE(result.IsRetryable());
    // A timeout uses up the time of the whole request, so no further attempt follows it.
    EXPECT_EQ(_http->Count(), 1);
}

TEST_F(NovumWebRequestTest, GivesEveryAttemptTheWholeTimeoutWhenAsked)
{
    _http->On("/v1/items", [](const auto&) {
        return FailedWith("Cannot connect to destination host.", HttpError::CannotConnectToHost);
    });
    const auto request = Request();
    request->SetTimeoutTimeSpan(TimeSpan::FromSeconds(4));
    // With this set, an attempt does not have to live on what the earlier ones left over: all 4
    // get the full 4 seconds.
    request->SetTimeoutExcludesPreparationTasks(true);
    Await(request->Send());
    // An ASSERT, because the loop below would pass without checking anything if there were no
    // exchanges.
    ASSERT_EQ(_http->Exchanges.size(), 4u);
    for (const auto& exchange : _http->Exchanges)
        EXPECT_EQ(exchange.Request.Timeout, TimeSpan::FromSeconds(4));
}

TEST_F(NovumWebRequestTest, HoldsItsCompletionUntilReleased)
{
    _http->On("/v1/items", "held");
    const auto request = Request();
    request->SetHoldCompletion(true);
    const Task<WebResult> sent = request->Send();
    // Ten steps are ample for the scripted answer to arrive, so only the hold keeps the task open.
    Step(10);
    EXPECT_FALSE(sent.IsCompleted());
    // The answer has been kept meanwhile; releasing the hold delivers it without a new attempt.
    request->SetHoldCompletion(false);
    EXPECT_EQ(Await(sent).Response()->Text(), "held");
}

TEST_F(NovumWebRequestTest, LetsTheLoopRestWhileTheAnswerIsOutAndWakesItWithTheAnswer)
{
    // The frame limits in this test fail if the request asks for a frame after each look instead
    // of sleeping until its answer or a deadline.
    _http->On("/v1/items", FakeHttpClient::Handler());
    const Task<WebResult> sent = Request()->Send();
    // One frame sends it; then nothing is due until the answer.
    EXPECT_LE(RunAsHost(TimeSpan::FromSeconds(5)), 2);
    EXPECT_FALSE(sent.IsCompleted());
    // Comes from outside a frame while the loop rests, so the answer itself has to ask for the
    // frame that completes the task.
    _http->Respond("/v1/items", "late");
    EXPECT_LE(RunAsHost(TimeSpan::FromSeconds(1)), 2);
    ASSERT_TRUE(sent.IsCompleted());
    EXPECT_EQ(sent.Result().Response()->Text(), "late");
}

TEST_F(NovumWebRequestTest, AnAnswerThatComesInAFrameIsReportedInThatFrameWithoutAskingForAnother)
{
    _http->On("/v1/items", FakeHttpClient::Handler());
    const Task<WebResult> sent = Request()->Send();
    // Lets the request go out and the loop come to rest, so that the count below holds only the
    // frame of the answer.
    RunAsHost(TimeSpan::FromSeconds(1));
    // As the host's client answers: in the posted work at the start of a frame.
    MainLoop::Post([&] { _http->Respond("/v1/items", "in a frame"); });
    // Exactly 1: the posted work runs before the request looks, so the same frame reports the
    // answer. A second frame would mean that the answer had asked for one needlessly.
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 1);
    ASSERT_TRUE(sent.IsCompleted());
    EXPECT_EQ(sent.Result().Response()->Text(), "in a frame");

    // After the request has looked in a frame, its answer asks for the next one.
    const Task<WebResult> again = Request()->Send();
    RunAsHost(TimeSpan::FromSeconds(1));
    bool answered = false;
    Subscriptions late;
    late.Add(MainLoop::Current().OnEndOfFrame, [&] {
        // The end of a frame comes after the look, and it comes in every frame; the flag makes
        // sure that the answer is given just once.
        if (!std::exchange(answered, true))
            _http->Respond("/v1/items", "after the look");
    });
    // The loop is at rest, so without this request there might be no frame whose end could give
    // the answer.
    MainLoop::RequestFrame();
    RunAsHost(TimeSpan::FromSeconds(1));
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_EQ(again.Result().Response()->Text(), "after the look");
}

TEST_F(NovumWebRequestTest, CompletesAsCanceledWhenDisposedDuringAnAttempt)
{
    _http->On("/v1/items", FakeHttpClient::Handler());
    const auto request = Request();
    const Task<WebResult> sent = request->Send();
    // Gives the attempt time to start, so that the disposal meets a request under way and not one
    // still to be sent.
    Step(2);
    request->Dispose();
    // The task completes with a result instead of staying open, so whoever awaits a disposed
    // request is released.
    const WebResult result = Await(sent);
    EXPECT_EQ(result.Kind(), WebError::Canceled);
    EXPECT_EQ(result.ErrorInfo()->Message(), "Request canceled.");
}

TEST_F(NovumWebRequestTest, EndsAnAttemptWithAFakeResponse)
{
    _http->On("/v1/items", FakeHttpClient::Handler());
    const auto request = std::static_pointer_cast<NovumWebRequest>(Request());
    const Task<WebResult> sent = request->Send();
    Step(2);
    // The inner request is there only once an attempt has begun, hence the steps before it.
    ASSERT_NE(request->WrappedRequest(), nullptr);
    // Ends the open attempt from inside: text and headers take the same way to the result as those
    // of a real answer.
    request->WrappedRequest()->FakeResponse("", WebHeaders{{"X-Fake", "1"}}, "faked");
    const WebResult result = Await(sent);
    EXPECT_TRUE(result.IsSuccessful());
    EXPECT_EQ(result.Response()->Text(), "faked");
    EXPECT_EQ(result.Response()->GetHeader("x-fake"), "1");
}

TEST_F(NovumWebRequestTest, MasksCredentialsInItsTextForm)
{
    const auto request = _client->CreateRequest(WebMethod::Post, "https://api.test/login", "{\"a\":1}");
    request->Headers().Set("Authorization", "Bearer secret");
    request->Headers().Set("TOKEN", "t0k3n");
    request->Headers().Set("Accept", "application/json");
    // Credential headers keep their name and lose their value, in whatever case the name is
    // written, while Accept is printed in full.
    EXPECT_EQ(request->ToString(), "Post https://api.test/login  Payload: {\"a\":1}\n"
                                   "request.header: Authorization = ***\n"
                                   "request.header: TOKEN = ***\n"
                                   "request.header: Accept = application/json\n");
    // A result and its error info describe the request in their own texts, so the masking has to
    // hold there too.
    const WebResult failed(request, nullptr, false, WebError::Status, "no");
    EXPECT_EQ(failed.ToString().find("secret"), std::string::npos);
    EXPECT_EQ(failed.ErrorInfo()->ToString().find("t0k3n"), std::string::npos);
}

TEST_F(NovumWebRequestTest, EncodesFormParameters)
{
    _http->On("/form", "");
    // This overload takes fields instead of a method and a payload, and always makes a POST.
    const auto request = _client->CreateRequest("https://api.test/form", WebHeaders{{"name", "a b&c"}, {"x", "é"}});
    Await(request->Send());
    EXPECT_EQ(_http->Last().Method, "POST");
    // A space becomes %20 and not a plus sign, the ampersand is escaped so that it does not split
    // the value, and é is written as its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(_http->Last().Body, "name=a%20b%26c&x=%C3%A9");
    EXPECT_EQ(Platform::FindHeader(_http->Last().Headers, "Content-Type"), "application/x-www-form-urlencoded");
}

TEST(NovumWebRequestErrors, MapsErrorTextsToKinds)
{
    // A number before the comma decides when there is one, and unlisted numbers such as -5 end as
    // UnknownError. Other texts are judged by their wording, where small differences matter:
    // "Could not resolve host" means NoDns, but "Cannot resolve destination host" means
    // NoInternet. An absent text is no error at all.
    const std::pair<std::optional<std::string>, WebError> cases[]{
        {std::nullopt, WebError::None},
        {"", WebError::None},
        {"-2000, cannot load", WebError::UnknownError},
        {"-1202, untrusted", WebError::SslError},
        {"-999, cancelled", WebError::UnknownError},
        {"-1009, offline", WebError::NoInternet},
        {"-1003, no host", WebError::NoDns},
        {"-1000, bad url", WebError::BadRequest},
        {"-1001, timed out", WebError::Timeout},
        {"-5, other", WebError::UnknownError},
        {"Could not resolve host: api.test", WebError::NoDns},
        {"Cannot resolve destination host", WebError::NoInternet},
        {"java.net.SocketTimeoutException: read", WebError::Timeout},
        {"Request timeout", WebError::Timeout},
        {"The network connection was lost.", WebError::NetworkingError},
        {"HTTP/1.1 404", WebError::UnknownError},
    };
    for (const auto& [text, kind] : cases)
        EXPECT_EQ(NovumWebRequest::GetWebError(text), kind) << text.value_or("(absent)");
}

TEST(NovumWebRequestErrors, KnowsWhichFailuresToRepeat)
{
    using Code = NovumWebRequestError;
    // Text and code each suffice: a TLS failure in the text is repeated with an unknown code, and
    // SSLCannotConnect is repeated with any text. Timeouts and unknown hosts are not.
    EXPECT_TRUE(NovumWebRequest::IsRetryableLowLevelNetworkError("-1200, tls", Code::Unknown));
    EXPECT_FALSE(NovumWebRequest::IsRetryableLowLevelNetworkError("-1001, timed out", Code::Unknown));
    EXPECT_TRUE(
        NovumWebRequest::IsRetryableLowLevelNetworkError("javax.net.ssl.SSLHandshakeException: x", Code::Unknown));
    EXPECT_TRUE(NovumWebRequest::IsRetryableLowLevelNetworkError("anything", Code::SSLCannotConnect));
    EXPECT_FALSE(NovumWebRequest::IsRetryableLowLevelNetworkError("java.net.UnknownHostException: x", Code::Unknown));
    // Without a text there is no failure to judge, so even a code for a refused connection is not
    // repeated.
    EXPECT_FALSE(NovumWebRequest::IsRetryableLowLevelNetworkError(std::nullopt, Code::CannotConnectToHost));
    // Reads the number up to the first comma; a text that does not begin with a number gives -1.
    EXPECT_EQ(NovumWebRequest::ParseiOSErrorCodeFromErrorString("-1009, x, y"), -1009);
    EXPECT_EQ(NovumWebRequest::ParseiOSErrorCodeFromErrorString("abc, x"), -1);
}

} // namespace
