#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneCore/Net/BasicWebResponse.h"
#include "Packages/CorvaneServices/Common/CorvaneServiceResponse.h"
#include "Packages/CorvaneServices/Common/CorvaneServicesUrls.h"
#include "Packages/CorvaneServices/Common/ServiceSession.h"
#include "Packages/CorvaneServices/Common/ServiceUtils.h"
#include "Packages/CorvaneServices/Common/ServicesMultiPreconditions.h"
#include "Packages/CorvaneServices/Common/ServicesPreconditions.h"
#include "Packages/CorvaneServices/Common/ServicesSettings.h"
#include "Support/LoopTest.h"
#include "tests/Packages/CorvaneServices/ScriptedWebClient.h"

using namespace Corvane::Services;
using Corvane::Core::BasicWebResponse;
using Corvane::Core::Json;
using Corvane::Core::JsonReader;
using Corvane::Core::Snid;
using Corvane::Core::VariantMap;
using Corvane::Core::WebHeaders;
using testing::HasSubstr;
using testing::Not;

namespace {

enum class SampleError { Unknown = 0, Internal = 1, NotFound = -103, Payload = -5, PayloadAssign = -6 };
QUADREL_ENUM(SampleError, Unknown, Internal, NotFound, Payload, PayloadAssign)

TEST(ServicesSettingsTest, AnEmptyAddressIsTheEnvironmentsAndAnyOtherStandsAsGiven)
{
    ServicesSettings::Builder builder;
    builder.CorvaneAppId = "";
    builder.CorvaneServicesEnvironment = CorvaneServicesEnvironment::Staging;
    EXPECT_EQ(builder.Build()->CorvaneServiceUrl(), CorvaneServicesUrls::For(CorvaneServicesEnvironment::Staging));
    builder.CorvaneServiceUrl = "http://stand-in/";
    builder.ServiceTimeoutTimeSpan = TimeSpan::FromSeconds(-1);
    const auto settings = builder.Build();
    EXPECT_EQ(settings->CorvaneServiceUrl(), "http://stand-in/");
    EXPECT_EQ(settings->ServiceTimeoutTimeSpan(), TimeSpan::FromSeconds(-1));
    EXPECT_EQ(ServicesSettings::Builder(*settings).MinimumCompressionLength, 512U);
    for (const auto& [environment, address] : CorvaneServicesUrls::Table())
        EXPECT_EQ(address.back(), '/') << EnumName(environment);
}

TEST(IdentifiersTest, InvalidInputFallsBackToNone)
{
    EXPECT_EQ(Vyid(0).Value(), 0);
    EXPECT_EQ(Vyid(-5).Value(), 0);
    EXPECT_EQ(Vyid("seven").Value(), 0);
    EXPECT_EQ(Vyid("42").Value(), 42);
    EXPECT_EQ(Pid(7).ToVyid(), Vyid(7));
    EXPECT_EQ(Pid::FromVyid(Vyid(9)), Pid(9));
    for (const char* invalid : {"0", "1", ""})
        EXPECT_EQ(Snuid(invalid).ToString(), "not set") << invalid;
    EXPECT_EQ(Snuid("01").ToString(), "01");
    EXPECT_EQ(AccountTypeConverter::FromString("MULTI"), AccountType::MultiType);
    EXPECT_THROW(AccountTypeConverter::FromString("single"), ArgumentException);
    EXPECT_EQ((PidInfo{Snid::Facebook, Pid(3)}.ToString()), "snid = " + Snid::Facebook.ToString() + ", pid = 3");
}

TEST(ServiceSessionTest, RefusesADefaultUserAndRaisesOnlyOnChange)
{
    const auto empty = New<ServiceSession>("", Vyid(), Snid::Pellacor, Snuid("5"), std::nullopt);
    EXPECT_FALSE(empty->HasToken());
    EXPECT_FALSE(empty->Snuid().IsSet());

    const auto session = New<ServiceSession>("", Vyid(5), Snid::Pellacor, Snuid("5"), 11);
    int tokens = 0;
    int pids = 0;
    session->TokenSet.AddForEventLifetime([&] { ++tokens; });
    session->PidChanged.AddForEventLifetime([&] { ++pids; });
    session->SetToken(std::nullopt, DateTime::MaxValue());
    session->SetToken("a", DateTime::MaxValue());
    session->SetToken("a", DateTime::MaxValue());
    session->SetPlayerId(Pid(4));
    session->SetPlayerId(Pid(4));
    EXPECT_EQ(tokens, 2);
    EXPECT_EQ(pids, 1);
    EXPECT_TRUE(session->Ready());
}

TEST(PbrErrorTest, ClassifiesCategoriesExactlyAndHeadersIgnoringCase)
{
    EXPECT_EQ(PbrErrorUtils::GetPbrError(std::optional<std::string>("pbr.auth.expired")), PbrError::AuthExpired);
    EXPECT_EQ(PbrErrorUtils::GetPbrError(std::optional<std::string>("PBR.AUTH.EXPIRED")), PbrError::None);
    EXPECT_EQ(PbrErrorUtils::GetPbrError(std::optional<std::string>("pbr.Auth.Expired")), PbrError::Undefined);
    EXPECT_EQ(PbrErrorUtils::GetPbrError(std::optional<std::string>("auth.expired")), PbrError::None);
    EXPECT_EQ(PbrErrorUtils::GetPbrError(std::nullopt), PbrError::None);
    const auto response =
        New<BasicWebResponse>(403, "{}", std::nullopt, WebHeaders{{"ERROR-CATEGORY", "PBR.AUTH.EXPIRED"}});
    EXPECT_EQ(PbrErrorUtils::GetPbrError(*response), PbrError::AuthExpired);
    EXPECT_FALSE(PbrErrorUtils::IsRetryable(PbrError::AuthExpired));
    EXPECT_TRUE(PbrErrorUtils::IsRetryable(PbrError::Timeout));
}

TEST(ServiceUtilsTest, TheEnvelopeTakesTheDataBranchOnlyFor2xx)
{
    const auto branch = [](std::string text) {
        JsonReader reader(text);
        const auto envelope = CorvaneServiceResponse<std::string, std::string>::Parse(
            reader, [](JsonReader* data) { return data ? data->ReadString()->ToString() : "no data"; },
            [](JsonReader* error) { return error ? error->ReadString()->ToString() : "no error"; });
        return envelope->Result.Match([](const std::string& data) { return "data:" + data; },
                                      [](const std::string& error) { return "error:" + error; });
    };
    EXPECT_EQ(branch(R"({"data":"d","other":[1,{}]})"), "error:no error");
    EXPECT_EQ(branch(R"({"http_code":299,"data":"d","success":true})"), "data:d");
    EXPECT_EQ(branch(R"({"http_code":300,"data":"d","error_data":"e"})"), "error:e");
    EXPECT_EQ(branch(R"({"http_code":199,"error_data":"e"})"), "error:e");
}

TEST(ServiceUtilsTest, ReadsErrorObjectsAndStatuses)
{
    const auto known = ServiceUtils::GetErrorInfo(
        Json::Deserialize(R"({"error":{"code":103,"message":"x"}})").AsDictionary()[0], SampleError::Unknown);
    EXPECT_EQ(known->Error(), SampleError::NotFound);
    const auto unknown = ServiceUtils::GetErrorInfo(
        Json::Deserialize(R"({"error_data":{"code":7,"message":"y"}})").AsDictionary()[0], SampleError::Unknown);
    EXPECT_EQ(unknown->Error(), SampleError::Unknown);
    EXPECT_EQ(unknown->Message(), "[Unknown Error Code: -7] y");

    const auto status = [](std::string text) {
        const auto result = ServiceUtils::CheckStatus(*Json::Deserialize(text).AsDictionary(), SampleError::Unknown,
                                                      SampleError::Internal);
        return result.IsSuccessful() ? std::string("ok") : result.ErrorInfo()->Message();
    };
    EXPECT_EQ(status(R"({"status":0})"), "ok");
    EXPECT_EQ(status(R"({"status_code":0})"), "ok");
    EXPECT_EQ(status("{}"), "Unable to parse status/status_code from response data.");
    EXPECT_EQ(status(R"({"status":5})"), "Unable to parse error info");
    EXPECT_EQ(status(R"({"status":5,"error":{"code":-103,"message":"gone"}})"), "gone");
}

TEST(ServiceUtilsTest, HeaderClassificationPrefersTheFirstMatchingRow)
{
    static constexpr std::pair<std::string_view, SampleError> rows[] = {
        {"INVALID_PAYLOAD_ASSIGN", SampleError::PayloadAssign},
        {"INVALID_PAYLOAD", SampleError::Payload},
        {"accountNotFound", SampleError::NotFound},
    };
    const auto classify = [](WebHeaders headers) {
        auto request = New<Corvane::Testing::ScriptedRequest>(Corvane::Core::WebMethod::Get, "u", std::nullopt);
        const ServiceTextResult failed(TransportError::InternalError, request,
                                       New<BasicWebResponse>(400, "{}", std::nullopt, std::move(headers)), "e", nullptr,
                                       false);
        auto out = ServiceUtils::ExtractResponse<Corvane::Core::Result<int, SampleError>, ResponseText, SampleError>(
            failed, rows, SampleError::Unknown, SampleError::Internal,
            [](const ResponseText&) { return Corvane::Core::Result<int, SampleError>::Success(1); },
            [](Corvane::Core::TypedErrorInfoPtr<SampleError> e) {
                return Corvane::Core::Result<int, SampleError>::Error(e);
            });
        return out.ErrorValue();
    };
    EXPECT_EQ(classify({{"ERROR-CATEGORY", "INVALID_PAYLOAD_ASSIGN_MULTI"}}), SampleError::PayloadAssign);
    EXPECT_EQ(classify({{"ERROR-CATEGORY", "INVALID_PAYLOAD"}}), SampleError::Payload);
    EXPECT_EQ(classify({{"ERROR-CATEGORY", "pbr.auth.exception"}, {"ERROR-MESSAGE", "vyis.account.accountNotFound"}}),
              SampleError::NotFound);
    EXPECT_EQ(classify({{"ERROR-CATEGORY", "something"}}), SampleError::Unknown);
    EXPECT_EQ(classify({}), SampleError::Internal);
}

TEST(ServiceUtilsTest, LogRecordsAndResultTextsShowNoSecret)
{
    auto request = New<Corvane::Testing::ScriptedRequest>(Corvane::Core::WebMethod::Post, "https://x/", std::nullopt);
    request->Headers().Set("Authorization", "token tok-1");
    request->Headers().Set("Content-Type", "application/json");
    request->SetText(R"({"nested":{"token":"tok-2"},"external_logins":[{"refresh_token":"tok-3","secret":"tok-4"}],)"
                     R"("password":"tok-5","pin":"tok-6","auth_code":"tok-7","name":"visible"})");
    const std::string logged = Json::Serialize(ServiceUtils::SanitizedLoggableData(*request));
    EXPECT_THAT(logged, HasSubstr("visible"));
    for (int i = 1; i <= 7; ++i)
        EXPECT_THAT(logged, Not(HasSubstr("tok-" + std::to_string(i))));

    const ServiceTextResult success(std::optional<std::string>(R"({"sso_token":"tok-8"})"), request,
                                    New<BasicWebResponse>(200, "{}", std::nullopt, WebHeaders{}));
    EXPECT_THAT(success.ToString(), Not(HasSubstr("tok-")));
    const ServiceTextResult failure(TransportError::Timeout, request, nullptr, std::nullopt, nullptr, true);
    EXPECT_THAT(failure.ToString(), Not(HasSubstr("tok-")));
    EXPECT_THAT(failure.ToString(), HasSubstr("IsRetryable=True"));
}

class FakeAuthClient : public ServiceClientBase
{
public:
    bool User = false;
    bool Internal = false;

    Task<ServiceJsonResult> RequestJson(std::string, Corvane::Core::WebMethod, ServiceRequestOptions) override
    {
        return nullptr;
    }
    Task<ServiceTextResult> RequestString(std::string, Corvane::Core::WebMethod, ServiceRequestOptions) override
    {
        return nullptr;
    }
    Task<ServiceTextResult> SimpleRequestString(std::string, Corvane::Core::WebMethod, ServiceRequestOptions) override
    {
        return nullptr;
    }
    Task<ServiceJsonResult> SimpleRequestJson(std::string, Corvane::Core::WebMethod, ServiceRequestOptions) override
    {
        return nullptr;
    }
    Task<bool> WaitForReady() override { return nullptr; }
    Task<bool> WaitForReadyInternalAuth() override { return nullptr; }
    void SetInternalAuth() override {}
    void SetSession(std::shared_ptr<ServiceSession>) override {}
    void SetVtAppLoadId(std::optional<std::int64_t>) override {}
    bool HasUserAuth() const override { return User; }
    bool HasInternalAuth() const override { return Internal; }
    std::shared_ptr<ServiceSession> Session() const override { return nullptr; }
    std::shared_ptr<ServicesSettings> Settings() const override { return nullptr; }
    Event<>& Ready() override { return _event; }
    Event<>& ReadyInternalAuth() override { return _event; }
    Event<const AuthenticationFailedEventArgs&>& AuthenticationFailed() override { return _failed; }
    void Dispose() override {}

private:
    Event<> _event;
    Event<const AuthenticationFailedEventArgs&> _failed;
};

TEST(ServicesPreconditionsTest, AnIdNamesThePlayerOnlyUnderInternalAuthentication)
{
    FakeAuthClient user;
    user.User = true;
    FakeAuthClient app;
    app.Internal = true;
    EXPECT_FALSE(ServicesPreconditions::HasUserOrInternalAuth(&user, std::optional<Pid>(Pid(5))));
    EXPECT_TRUE(ServicesPreconditions::HasUserOrInternalAuth(&app, std::optional<Pid>(Pid(5))));
    EXPECT_TRUE(ServicesPreconditions::HasUserOrInternalAuth(&user, std::optional<Pid>()));
    EXPECT_FALSE(ServicesPreconditions::HasUserOrInternalAuth(&app, std::optional<Vyid>()));
    const auto none = ServicesPreconditions::HasUserOrInternalAuth(nullptr);
    EXPECT_THAT(*none.ErrorMessage(), HasSubstr("serviceClient"));
    Corvane::Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserAuth(checks, &app);
    ServicesMultiPreconditions::HasInternalAuth(checks, &app);
    EXPECT_THAT(checks.ErrorMessage(), HasSubstr("serviceClient has user auth."));
    EXPECT_THAT(checks.ErrorMessage(), Not(HasSubstr("internal auth")));
}

} // namespace
