/*
 * Checks what the web service sends and how it sorts answers into a reply or an error. Small
 * request types let each test pick the method, encoding, address and flags, and the fixture's
 * scripted HTTP client answers them and records what was sent. Answers are scripted by path before
 * the request goes out, and the recorded request is read afterwards. Uploads use their own
 * callbacks, because they report a yes or no instead of a mapped record.
 */
#include "WebServiceTest.h"

#include "Core/Fakes/LoggedDuring.h"
#include "Core/Logging/Logger.h"
#include "Core/Remote/Web/UploadFileRequest.h"
#include "Core/Remote/Web/WebRequest.h"
#include "Platform/Crypto/Encoding.h"
#include "Platform/Host/Settings.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <mutex>

using namespace Quadrel::Core;

namespace {

/// A request whose shape each test chooses.
class ScriptedRequest final : public WebRequest
{
public:
    ScriptedRequest(HttpMethod method, ParameterEncoding encoding, std::string endPoint) :
        _method(method), _encoding(encoding), _endPoint(std::move(endPoint))
    {}

    using WebRequest::AddParameter;

    HttpMethod Method() const override { return _method; }
    ParameterEncoding Encoding() const override { return _encoding; }
    std::string EndPoint() const override { return _endPoint; }
    bool ShouldLogResponse() const override { return LogResponse; }
    bool ShouldAcceptIfResponseIsEmpty() const override { return AcceptEmpty; }

    // The overrides above read both flags when asked, so a test can still change them after the
    // request is made and before it is sent.
    bool LogResponse = true;
    bool AcceptEmpty = false;

private:
    HttpMethod _method;
    ParameterEncoding _encoding;
    std::string _endPoint;
};

std::shared_ptr<ScriptedRequest> Get(std::string endPoint)
{
    return New<ScriptedRequest>(HttpMethod::Get, ParameterEncoding::UrlEncode, std::move(endPoint));
}

// The defaults matter: an accepted empty body yields a record whose Value is still 0.
struct Reply
{
    int Value = 0;
    std::string Name;
    void MapJson(Platform::JsonFields& json)
    {
        json("value", Value);
        json("name", Name);
    }
};

// The end point is a whole address here, and the upload uses it as it stands, with neither the
// base address nor the common query added.
class Upload final : public UploadFileRequest
{
public:
    explicit Upload(std::string url) : _url(std::move(url)) {}
    HttpMethod Method() const override { return HttpMethod::Put; }
    ParameterEncoding Encoding() const override { return ParameterEncoding::UrlEncode; }
    std::string EndPoint() const override { return _url; }
    std::string ContentType() const override { return "image/jpeg"; }
    std::string Payload() const override { return "JPEGBYTES"; }

private:
    std::string _url;
};

TEST(WebUrlBuilderTest, ComposesTheAddressAsSent)
{
    const WebClientInfo client{.BuildNumber = 120};
    struct Case
    {
        std::string EndPoint;
        std::string Expected;
    };
    // A trailing slash of the end point is dropped before the query, but a leading one is kept, so
    // "/gift/by_link/collect" gives two slashes after the host.
    for (const auto& [endPoint, expected] : std::vector<Case>{
             {"user/features/", "https://h/user/features?novum=1&client_platform=android&client_version=120"},
             {"/gift/by_link/collect",
              "https://h//gift/by_link/collect?novum=1&client_platform=android&client_version=120"},
         }) {
        EXPECT_EQ(WebUrlBuilder("https://h", endPoint).WithClient(client).Build(), expected);
    }
    // A space turns into a plus sign, and é into its two UTF-8 bytes, %C3%A9. The tilde is escaped
    // too, while the marks in the next check pass unchanged.
    EXPECT_EQ(WebUrlBuilder::UrlEncode("a b&c=d/é~"), "a+b%26c%3Dd%2F%C3%A9%7E");
    EXPECT_EQ(WebUrlBuilder::UrlEncode("-_.!*()"), "-_.!*()");
}

TEST_F(WebServiceTest, AGetCarriesTheCommonQueryThenItsParametersAndDropsARepeatedName)
{
    _http->On("/vip", R"({"value":7,"name":"x"})");
    const auto request = Get("vip");
    request->AddParameter("uid", std::string("10 01"));
    request->AddParameter("all", true);
    // The common query already holds client_version=120, so this later value is dropped: the first
    // of a repeated name wins, and a request can't override the build number.
    request->AddParameter("client_version", std::string("999"));
    const auto [reply, error] = Send<Reply>(request);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->Value, 7);
    EXPECT_EQ(_http->Last().Method, "GET");
    EXPECT_EQ(_http->Last().Url,
              "https://api.test/vip?novum=1&client_platform=android&client_version=120&uid=10+01&all=true");
    EXPECT_TRUE(_http->Last().Body.empty());
}

TEST_F(WebServiceTest, AFormRequestIsAPostWhateverItDeclaresAndJsonKeepsItsMethod)
{
    _http->On("/form", "{}");
    _http->On("/json", "{}");
    // Declared as PUT, yet a form body goes out as POST. The JSON request below declares PUT too
    // and keeps it.
    const auto form = New<ScriptedRequest>(HttpMethod::Put, ParameterEncoding::UrlEncode, "form");
    form->AddParameter("a", std::string("x&y"));
    // This is 2^53 + 1, which a double can't hold: a detour through floating point would send
    // 9007199254740992.
    form->AddParameter("n", std::int64_t{9007199254740993});
    Send<Reply>(form);
    EXPECT_EQ(_http->Last("/form").Method, "POST");
    EXPECT_EQ(_http->Last("/form").Body, "a=x%26y&n=9007199254740993");
    // The parameters are in the body, so the address ends with the common query.
    EXPECT_THAT(_http->Last("/form").Url,
                testing::EndsWith("/form?novum=1&client_platform=android&client_version=120"));

    const auto json = New<ScriptedRequest>(HttpMethod::Put, ParameterEncoding::JsonEncode, "json");
    json->AddParameter("count", 3);
    json->AddParameter("ok", false);
    json->AddParameter("name", std::string("q"));
    Send<Reply>(json);
    EXPECT_EQ(_http->Last("/json").Method, "PUT");
    // Numbers and booleans stay bare in the JSON, and the fields keep the order in which they were
    // added.
    EXPECT_EQ(_http->Last("/json").Body, R"({"count":3,"ok":false,"name":"q"})");
    EXPECT_EQ(Platform::FindHeader(_http->Last("/json").Headers, "content-type"), "application/json");
}

TEST_F(WebServiceTest, SendsTheTokenAndExperimentsHeadersOnlyOnceSet)
{
    _http->On("", "{}");
    Send<Reply>(Get("a"));
    // Before anything is set, the headers are absent, not present with an empty value.
    EXPECT_FALSE(Platform::FindHeader(_http->Last().Headers, "token"));
    EXPECT_FALSE(Platform::FindHeader(_http->Last().Headers, "dravex"));

    _service->SetWebToken("w-token");
    _service->SetExperimentsInfo(IWebService::ExperimentVariants{{"exp1", "A"}, {"exp2", "B"}});
    Send<Reply>(Get("b"));
    EXPECT_EQ(Platform::FindHeader(_http->Last().Headers, "token"), "w-token");
    // The header is Base64 over a JSON array with one object for each experiment, so two variants
    // give two objects and not one merged object.
    EXPECT_EQ(Platform::FromBase64(*Platform::FindHeader(_http->Last().Headers, "dravex")),
              R"([{"exp1":"A"},{"exp2":"B"}])");

    // Setting an empty collection takes the header away again instead of sending an encoded empty
    // list.
    _service->SetExperimentsInfo(IWebService::ExperimentVariants{});
    Send<Reply>(Get("c"));
    EXPECT_FALSE(Platform::FindHeader(_http->Last().Headers, "dravex"));
}

TEST_F(WebServiceTest, OnlyAnExact200WithABodyOrAnAcceptedEmptyBodySucceeds)
{
    _http->On("/created", "{}", 201);
    _http->On("/missing", "not here", 404);
    _http->On("/empty", "");
    _http->On("/broken", "{not json");
    _http->On("/offline", Platform::HttpError::CannotResolveHost);

    // The body would map without trouble, so it is the 201 alone that makes this an error. The
    // title carries the full address, query included.
    auto [created, createdError] = Send<Reply>(Get("created"));
    ASSERT_TRUE(createdError);
    EXPECT_EQ(createdError->Type(), ErrorType::RestError);
    EXPECT_EQ(createdError->ErrorTitle(), "Send Request Error. Url : https://api.test/created?novum=1&client_platform="
                                          "android&client_version=120");

    auto [missing, missingError] = Send<Reply>(Get("missing"));
    ASSERT_TRUE(missingError);
    // For a refused request the reply's body becomes the error message.
    EXPECT_EQ(missingError->ErrorMessage(), "not here");

    auto [empty, emptyError] = Send<Reply>(Get("empty"));
    ASSERT_TRUE(emptyError);
    EXPECT_THAT(emptyError->ErrorMessage(), testing::HasSubstr("ShouldAcceptIfResponseIsEmpty flag is false"));
    // The same scripted answer now succeeds, as the flag is the one thing that differs from the
    // request before.
    const auto accepting = Get("empty");
    accepting->AcceptEmpty = true;
    auto [accepted, acceptedError] = Send<Reply>(accepting);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->Value, 0);

    auto [broken, brokenError] = Send<Reply>(Get("broken"));
    EXPECT_FALSE(broken);
    EXPECT_TRUE(brokenError);

    auto [offline, offlineError] = Send<Reply>(Get("offline"));
    ASSERT_TRUE(offlineError);
    // A failed name lookup has no reply body to quote, so the message is a fixed key.
    EXPECT_EQ(offlineError->ErrorMessage(), "no_internet_connection");
}

TEST_F(WebServiceTest, UploadsOnlyToWebAddressesWithoutTheGameHeaders)
{
    _service->SetWebToken("w-token");
    _service->SetExperimentsInfo(IWebService::ExperimentVariants{{"exp1", "A"}});
    // Unlike SendRequest, an upload takes 201 as success, even with no body. The 200 with the body
    // "false" also reaches the success callback, but with false.
    _http->On("/created", "", 201);
    _http->On("/refused", "false", 200);
    std::vector<std::string> outcomes;
    const auto upload = [&](std::string url) {
        _service->UploadFileAsync(
            New<Upload>(std::move(url)), [&](bool accepted) { outcomes.push_back(accepted ? "true" : "false"); },
            [&](const WebError&) { outcomes.push_back("failed"); });
        // The count is taken after the upload was started, so the wait relies on the outcome
        // coming in a later frame and not inside UploadFileAsync.
        RunUntil([&, count = outcomes.size()] { return outcomes.size() > count; });
    };
    upload("https://bucket.test/created");
    upload("https://bucket.test/refused");
    upload("file:///tmp/overwritten");
    upload("http://bucket.test/plain");
    EXPECT_THAT(outcomes, testing::ElementsAre("true", "false", "failed", "failed"));
    // Four uploads but two requests: the file and plain http addresses fail before anything
    // reaches the HTTP client.
    ASSERT_EQ(_http->Count(), 2);
    const auto& sent = _http->Last("/created");
    EXPECT_EQ(sent.Method, "PUT");
    EXPECT_EQ(sent.Url, "https://bucket.test/created");
    EXPECT_EQ(sent.Body, "JPEGBYTES");
    EXPECT_EQ(sent.Timeout, WebService::UploadTimeout);
    EXPECT_EQ(Platform::FindHeader(sent.Headers, "content-type"), "image/jpeg");
    // Both values were set on the service above, so their absence shows that uploads to other
    // hosts don't carry them.
    EXPECT_FALSE(Platform::FindHeader(sent.Headers, "token"));
    EXPECT_FALSE(Platform::FindHeader(sent.Headers, "dravex"));
}

} // namespace

namespace {

using Testing::LoggedDuring;

TEST_F(WebServiceTest, AnUnreadableReplyReachesTheLogOnlyWhenTheRequestAllowsIt)
{
    // The text in "value" can't be mapped to the int in Reply, so this 200 answer ends as an
    // error. The second field marks the body, so the test can tell whether it was logged.
    _http->On("/secret", R"({"value":"not a number","token":"s3cr3t-reply"})");
    _service->SetWebToken("w3b-t0ken");
    for (const bool logResponse : {false, true}) {
        const auto lines = LoggedDuring([&] {
            const auto request = Get("secret");
            request->LogResponse = logResponse;
            const auto [reply, error] = Send<Reply>(request);
            EXPECT_TRUE(error);
        });
        // The error itself is logged in both runs, with the web token masked each time. The
        // request's flag decides just whether the reply's body is added.
        EXPECT_THAT(lines, testing::HasSubstr("Web error: "));
        EXPECT_THAT(lines, testing::HasSubstr(R"("token":"<hidden>")"));
        EXPECT_THAT(lines, testing::Not(testing::HasSubstr("w3b-t0ken")));
        if (logResponse)
            EXPECT_THAT(lines, testing::HasSubstr("s3cr3t-reply"));
        else
            EXPECT_THAT(lines, testing::Not(testing::HasSubstr("s3cr3t-reply")));
    }
}

} // namespace
