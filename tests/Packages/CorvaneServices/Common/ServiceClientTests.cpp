#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Packages/CorvaneServices/Common/JwtLoginProvider.h"
#include "Packages/CorvaneServices/Common/ServiceClient.h"
#include "Packages/CorvaneServices/Common/ServiceClientDecorator.h"
#include "Platform/Crypto/Encoding.h"
#include "Support/LoopTest.h"
#include "tests/Packages/CorvaneServices/ScriptedWebClient.h"

using namespace Corvane::Services;
using Corvane::Core::Snid;
using Corvane::Core::WebError;
using Corvane::Core::WebHeaders;
using Corvane::Core::WebMethod;
using Corvane::Testing::ScriptedWebClient;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view BaseUrl = "https://api.example/";

class ServiceClientTest : public LoopTest
{
protected:
    ~ServiceClientTest() override { _web->CancelUnanswered(); }

    std::shared_ptr<ServicesSettings> MakeSettings(TimeSpan timeout = TimeSpan::FromSeconds(10))
    {
        ServicesSettings::Builder builder;
        builder.CorvaneAppId = "app-7";
        builder.CorvaneServiceUrl = std::string(BaseUrl);
        builder.ServiceTimeoutTimeSpan = timeout;
        builder.ThreadDispatcher = _dispatcher;
        return builder.Build();
    }

    static std::shared_ptr<ServiceSession> SignedIn(std::string token = "secret-token")
    {
        auto session = New<ServiceSession>("", Vyid(12), Snid::Pellacor, Snuid("12"), std::nullopt);
        session->SetToken(std::move(token), DateTime::MaxValue());
        return session;
    }

    static std::string Header(Corvane::Testing::ScriptedRequest& request, std::string_view name)
    {
        const std::string* value = request.Headers().Find(name);
        return value ? *value : "<none>";
    }

    void ReplyExpired(std::string category = "pbr.auth.expired", std::string message = "")
    {
        _web->Last().Reply(403, "{}", WebHeaders{{"ERROR-CATEGORY", category}, {"ERROR-MESSAGE", message}});
    }

    std::shared_ptr<Corvane::Core::NovumThreadDispatcher> _dispatcher = New<Corvane::Core::NovumThreadDispatcher>();
    std::shared_ptr<ScriptedWebClient> _web = New<ScriptedWebClient>();
    std::shared_ptr<ServiceClient> _client =
        ServiceClient::Create(_web, MakeSettings(), New<Corvane::Core::DeviceInfoDefault>());
};

TEST_F(ServiceClientTest, AppendsThePathToTheBaseAddressWithOrWithoutALeadingSlash)
{
    for (const auto& [path, address] :
         std::vector<std::pair<std::string, std::string>>{{"/abc/def", "https://api.example/abc/def"},
                                                          {"abc/def", "https://api.example/abc/def"},
                                                          {"/", "https://api.example/"}}) {
        static_cast<void>(_client->RequestString(path, WebMethod::Get));
        EXPECT_EQ(_web->Last().Url(), address) << path;
    }
}

TEST_F(ServiceClientTest, SendsTheSessionHeadersOnlyWithAToken)
{
    _client->SetSession(New<ServiceSession>("", Vyid(12), Snid::Pellacor, Snuid("12"), std::nullopt));
    static_cast<void>(_client->RequestString("a", WebMethod::Get));
    EXPECT_EQ(Header(_web->Last(), "app-id"), "app-7");
    EXPECT_NE(Header(_web->Last(), "client-id"), "<none>");
    EXPECT_EQ(Header(_web->Last(), "Authorization"), "<none>");
    EXPECT_EQ(Header(_web->Last(), "network-id"), "<none>");

    _client->Session()->SetToken("t1", DateTime::MaxValue());
    _client->SetVtAppLoadId(99);
    static_cast<void>(_client->RequestString("a", WebMethod::Get));
    EXPECT_EQ(Header(_web->Last(), "Authorization"), "token t1");
    EXPECT_EQ(Header(_web->Last(), "network-id"), "48");
    EXPECT_EQ(Header(_web->Last(), "Vt-App-Load-Id"), "99");

    _client->SetInternalAuth();
    EXPECT_FALSE(_client->HasUserAuth());
    static_cast<void>(_client->RequestString("a", WebMethod::Get));
    EXPECT_EQ(Header(_web->Last(), "auth-type"), "app");
    EXPECT_EQ(Header(_web->Last(), "Authorization"), "<none>");
}

TEST_F(ServiceClientTest, GzipsBodiesFromTheThresholdOnlyWhenThatIsShorter)
{
    struct Case
    {
        std::string Body;
        bool Gzipped;
    };
    std::string incompressible;
    for (std::uint32_t state = 1; incompressible.size() < 600;) {
        state = state * 1664525U + 1013904223U;
        incompressible += static_cast<char>(state >> 24);
    }
    for (const auto& [body, gzipped] :
         {Case{std::string(511, 'a'), false}, Case{std::string(512, 'a'), true}, Case{incompressible, false}}) {
        static_cast<void>(_client->RequestString("a", WebMethod::Post, {.Text = body}));
        auto& request = _web->Last();
        EXPECT_EQ(Header(request, "Content-Encoding"), gzipped ? "gzip" : "<none>") << body.size();
        EXPECT_EQ(Header(request, "Content-Type"), "application/json");
        EXPECT_EQ(gzipped ? Platform::Gunzip(*request.Bytes()) : request.Bytes(), body);
    }
    static_cast<void>(_client->RequestString("a", WebMethod::Get, {.Text = "{}"}));
    EXPECT_FALSE(_web->Last().Bytes());
    EXPECT_EQ(Header(_web->Last(), "Content-Type"), "<none>");
}

TEST_F(ServiceClientTest, ConvertsRepliesAndFailures)
{
    auto json = _client->RequestJson("a", WebMethod::Post, {.Params = Corvane::Core::VariantMap{{"k", 1}}});
    EXPECT_EQ(_web->Last().Bytes(), R"({"k":1})");
    _web->Last().Reply(200, R"({"x":2})");
    ASSERT_TRUE(json.Result().IsSuccessful());
    EXPECT_EQ(*json.Result().ResponseValue().Find("x")->AsInteger(), 2);

    auto notObject = _client->RequestJson("a", WebMethod::Get);
    _web->Last().Reply(200, "[1]");
    EXPECT_EQ(notObject.Result().Error(), TransportError::CouldNotDeserializeResponse);

    auto noBody = _client->RequestString("a", WebMethod::Get);
    _web->Last().Reply(200, std::nullopt);
    EXPECT_EQ(noBody.Result().Error(), TransportError::InternalError);
    EXPECT_EQ(noBody.Result().ErrorInfo()->Message(),
              "Response text is null, which is not allowed by ServicesSettings.");

    auto offline = _client->RequestString("a", WebMethod::Get);
    _web->Last().Fail(WebError::NoInternet);
    EXPECT_EQ(offline.Result().Error(), TransportError::InternalError);
    EXPECT_TRUE(offline.Result().IsRetryable());
}

TEST_F(ServiceClientTest, APositiveTimeOutWinsAgainstASilentServerAndZeroNeverTimesOut)
{
    auto timed = _client->RequestString("a", WebMethod::Get);
    AdvanceSeconds(11);
    ASSERT_TRUE(timed.IsCompleted());
    EXPECT_EQ(timed.Result().Error(), TransportError::Timeout);
    EXPECT_TRUE(timed.Result().IsRetryable());
    _web->Last().Reply(200, "late");

    auto patient = ServiceClient::Create(_web, MakeSettings(TimeSpan::Zero()), nullptr);
    auto waiting = patient->RequestString("a", WebMethod::Get);
    AdvanceSeconds(60);
    EXPECT_FALSE(waiting.IsCompleted());
    _web->Last().Reply(200, "ok");
    EXPECT_EQ(waiting.Result().ResponseValue(), "ok");
}

TEST_F(ServiceClientTest, AnExpiredSessionIsReportedOnceUntilTheClientIsReadyAgain)
{
    int expired = 0;
    std::vector<PbrError> failures;
    _client->SessionExpired.AddForEventLifetime([&] { ++expired; });
    _client->AuthenticationFailed().AddForEventLifetime(
        [&](const AuthenticationFailedEventArgs& e) { failures.push_back(e.PbrError); });
    _client->SetSession(SignedIn());

    static_cast<void>(_client->RequestString("a", WebMethod::Get));
    ReplyExpired();
    static_cast<void>(_client->RequestString("a", WebMethod::Get));
    ReplyExpired();
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(failures, std::vector{PbrError::AuthExpired});

    // A request sent before the new token made the client ready says nothing about the new session.
    static_cast<void>(_client->RequestString("a", WebMethod::Get));
    auto& early = _web->Last();
    _client->Session()->SetToken("fresh", DateTime::MaxValue());
    static_cast<void>(_client->SimpleRequestString("a", WebMethod::Get));
    ReplyExpired();
    static_cast<void>(_client->RequestString("a", WebMethod::Get, {.Session = SignedIn()}));
    ReplyExpired();
    early.Reply(403, "{}", WebHeaders{{"ERROR-CATEGORY", "pbr.auth.expired"}});
    static_cast<void>(_client->RequestString("a", WebMethod::Get));
    ReplyExpired("pbr.auth.exception", "other");
    EXPECT_EQ(expired, 1);

    static_cast<void>(_client->RequestString("a", WebMethod::Get));
    ReplyExpired("PBR.AUTH.EXCEPTION", "VYIS.ACCOUNT.ACCOUNTNOTFOUND");
    EXPECT_EQ(expired, 2);
}

TEST_F(ServiceClientTest, WaitersLearnOfReadinessAndOfDisposal)
{
    auto ready = _client->WaitForReady();
    auto session = New<ServiceSession>("", Vyid(3), Snid::Pellacor, Snuid("3"), std::nullopt);
    _client->SetSession(session);
    EXPECT_FALSE(ready.IsCompleted());
    session->SetToken("t", DateTime::MaxValue());
    ASSERT_TRUE(ready.IsCompleted());
    EXPECT_TRUE(ready.Result());

    auto internal = _client->WaitForReadyInternalAuth();
    _client->Dispose();
    EXPECT_TRUE(internal.IsCanceled());
    EXPECT_TRUE(_client->WaitForReady().IsCanceled());
    EXPECT_EQ(_client->RequestString("a", WebMethod::Get).Result().Error(), TransportError::PreconditionFailed);
    EXPECT_FALSE(_client->Settings());
}

TEST_F(ServiceClientTest, ASessionFromAJwtNeedsAWellFormedTokenAndAPlayerId)
{
    for (const std::string jwt : {"JWT", "abcdefgh", ""}) {
        const auto result = _client->SetSessionFromJwt(jwt).Result();
        EXPECT_EQ(result.ErrorInfo()->Message(), "Invalid JWT");
        EXPECT_EQ(result.ErrorValue(), ServiceClientJwtError::Invalid);
    }
    EXPECT_TRUE(_web->Requests.empty());

    auto missing = _client->SetSessionFromJwt("JWT.abc");
    EXPECT_EQ(Header(_web->Last(), "Authorization"), "JWT.abc");
    _web->Last().Reply(200, R"({"networkId":"x"})");
    EXPECT_EQ(missing.Result().ErrorInfo()->Message(), "Invalid Player ID");

    auto signedIn = _client->SetSessionFromJwt("JWT.abc");
    _web->Last().Reply(200, R"({"playerId":77,"expiration":1700000000})");
    EXPECT_TRUE(signedIn.Result().IsSuccessful());
    EXPECT_TRUE(_client->HasUserAuth());
    EXPECT_EQ(_client->Session()->Snid(), Snid::VyisGameAccount);
    EXPECT_EQ(_client->Session()->PlayerId(), Pid(77));
}

TEST_F(ServiceClientTest, TheJwtLoginProviderListensOnceAndStopsAtLogout)
{
    auto provider = New<JwtLoginProvider>(_client);
    int expired = 0;
    provider->SessionExpired.AddForEventLifetime([&] { ++expired; });
    for (int login = 0; login < 2; ++login) {
        auto done = provider->LoginWithJwt("JWT.abc");
        _web->Last().Reply(200, R"({"playerId":5})");
        ASSERT_TRUE(done.Result().IsSuccessful());
    }
    static_cast<void>(_client->RequestString("a", WebMethod::Get));
    ReplyExpired();
    EXPECT_EQ(expired, 1);

    provider->Logout();
    EXPECT_FALSE(_client->Session());
    provider->Dispose();
    const auto refused = provider->LoginWithJwt("JWT.abc").Result();
    EXPECT_EQ(refused.ErrorInfo()->Message(), "Initialization Error");
}

TEST_F(ServiceClientTest, ADecoratorCallsTheWrappedClientWithItsOwnSettings)
{
    ServicesSettings::Builder other(*MakeSettings());
    other.CorvaneServiceUrl = "https://other.example/";
    auto decorator = New<ServiceClientDecorator>(_client, other.Build());
    static_cast<void>(decorator->RequestString("x", WebMethod::Get));
    EXPECT_EQ(_web->Last().Url(), "https://other.example/x");
    decorator->SetSession(SignedIn());
    EXPECT_TRUE(_client->HasUserAuth());
}

TEST_F(ServiceClientTest, TheCurlLineHidesTheTokenAndQuotesEveryItem)
{
    _client->SetSession(SignedIn("s3cr3t"));
    static_cast<void>(_client->RequestString("a?x=1&y=2", WebMethod::Post, {.Text = R"({"n":"it's"})"}));
    const std::string line = CurlCall(_web->Last(), R"({"n":"it's"})", true);
    EXPECT_THAT(line, Not(HasSubstr("s3cr3t")));
    EXPECT_THAT(line, HasSubstr("-H 'Authorization:[Redacted]'"));
    EXPECT_THAT(line, HasSubstr(R"(-d '{"n":"it'\''s"}')"));
    EXPECT_THAT(line, testing::EndsWith(" 'https://api.example/a?x=1&y=2'"));
    EXPECT_THAT(line, testing::StartsWith("curl -i -X POST"));
}

} // namespace
