#include "Packages/CorvaneServices/Identity/IdentityService.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"
#include "tests/Packages/CorvaneServices/ServiceClientFixture.h"

#include <functional>

using namespace Corvane::Services;
using Corvane::Core::Json;

namespace {

class IdentityServiceTest : public Corvane::Testing::ServiceClientFixture
{
protected:
    void SetUp() override { SignIn(12); }

    std::string LastJson() { return Json::Serialize(LastBody()); }

    static InstallCredentials Install() { return InstallCredentials{5, "s"}; }

    std::shared_ptr<IdentityService> _identity = New<IdentityService>(_client, ServiceEnvironment::Staging);
};

/// An identity service that has none of the later operations.
class OlderIdentityService final : public IdentityServiceBase
{
public:
    template <class T> static IdentityTask<T> Nothing() { return IdentityTask<T>::Canceled(); }
    IdentityTask<AccountCreated> Create(std::optional<LoginCredentials>, std::optional<std::string>,
                                        std::optional<bool>, std::optional<AdvertisingIds>,
                                        std::optional<SecurityLoginCredentials>,
                                        std::optional<CustomAttributes>) override
    {
        return Nothing<AccountCreated>();
    }
    IdentityTask<AccountCreated> PreauthAccountCreate(std::optional<std::string>) override
    {
        return Nothing<AccountCreated>();
    }
    IdentityTask<AccountCreated> Recover(std::optional<LoginCredentials>, std::optional<std::string>,
                                         std::optional<bool>, std::optional<AdvertisingIds>,
                                         std::optional<SecurityLoginCredentials>,
                                         std::optional<CustomAttributes>) override
    {
        return Nothing<AccountCreated>();
    }
    IdentityTask<AccountUpdated> Attach(std::optional<InstallCredentials>, std::optional<LoginCredentials>,
                                        std::optional<std::string>, std::optional<bool>,
                                        std::optional<SecurityLoginCredentials>,
                                        std::optional<CustomAttributes>) override
    {
        return Nothing<AccountUpdated>();
    }
    IdentityTask<AccountUpdated> RefreshToken(std::optional<InstallCredentials>, std::optional<VyisToken>,
                                              std::optional<SecurityLoginCredentials>, std::optional<SsoToken>,
                                              std::optional<CustomAttributes>) override
    {
        return Nothing<AccountUpdated>();
    }
    IdentityTask<AccountImpersonated> Impersonate(Pid) override { return Nothing<AccountImpersonated>(); }
    IdentityTask<VerificationMethod> RequestAuthCode(std::optional<LoginCredentials>, std::optional<std::string>,
                                                     std::optional<AuthContext>) override
    {
        return Nothing<VerificationMethod>();
    }
    IdentityTask<VerificationMethod> VerifyAccount(std::optional<LoginCredentials>, std::optional<std::string>,
                                                   std::optional<SsoToken>) override
    {
        return Nothing<VerificationMethod>();
    }
    IdentityTask<AccountInfo> Info(std::optional<LoginCredentials>, std::optional<CustomAttributes>) override
    {
        return Nothing<AccountInfo>();
    }
    IdentityTask<bool> UserAccountExists(std::optional<LoginCredentials>) override { return Nothing<bool>(); }
    IdentityTask<bool> GameAccountExists(std::optional<LoginCredentials>) override { return Nothing<bool>(); }
    IdentityTask<GameAccountsByLogin>
    GameAccountsFromLoginCredentials(std::optional<std::vector<LoginCredentials>>) override
    {
        return Nothing<GameAccountsByLogin>();
    }
    Task<IdentityStatus> UpdateEmail(std::optional<LoginCredentials>, std::optional<InstallCredentials>) override
    {
        return Task<IdentityStatus>::Canceled();
    }
    IdentityTask<AccountUpdated> ConfirmUpdateEmail(std::optional<LoginCredentials>, std::optional<InstallCredentials>,
                                                    std::optional<CustomAttributes>) override
    {
        return Nothing<AccountUpdated>();
    }
    IdentityTask<AccountCreated> Migrate(std::optional<LoginCredentials>, std::optional<std::string>,
                                         std::vector<LoginCredentials>, bool, std::optional<SecurityLoginCredentials>,
                                         std::optional<CustomAttributes>) override
    {
        return Nothing<AccountCreated>();
    }
    IdentityTask<Brelin5Account> RollbackVYISToBrelin5(std::optional<VyisToken>, std::optional<std::string>) override
    {
        return Nothing<Brelin5Account>();
    }
    IdentityTask<AccountCreated> RecoverAndMigrate(std::optional<LoginCredentials>, std::optional<std::string>,
                                                   std::optional<SecurityLoginCredentials>,
                                                   std::optional<CustomAttributes>) override
    {
        return Nothing<AccountCreated>();
    }
    IdentityTask<AccountCreated> RecoverWithCredentials(std::optional<InstallCredentials>,
                                                        std::optional<CustomAttributes>) override
    {
        return Nothing<AccountCreated>();
    }
};

TEST_F(IdentityServiceTest, PathsAndBodiesFollowTheServicesForms)
{
    static_cast<void>(_identity->Impersonate(Pid(123)));
    EXPECT_EQ(_web->Last().Url(), "https://api.example/vyis-staging/v1/token/impersonate");
    EXPECT_EQ(LastJson(), R"({"app_id":"app-7","vyid":"123"})");

    static_cast<void>(_identity->DetachLogin(9, AuthenticationMethod::LegacyAnon, Install(), "tr"));
    EXPECT_EQ(_web->Last().Url(), "https://api.example/vyis-staging/v2/app/app-7/account/9/detachLogin");
    EXPECT_EQ(LastJson(), "{}");
    static_cast<void>(_identity->DetachLogin(9, AuthenticationMethod::Facebook, Install(), "tr"));
    EXPECT_EQ(LastJson(), R"({"login_type":"FB","install_credentials":{"id":"5","secret":"s"},"locale":"tr"})");

    static_cast<void>(_identity->InitEmailAuth("p@x.io", "en", std::nullopt, AuthContext::AttributeEmail, false));
    EXPECT_EQ(LastJson(), R"({"email":"p@x.io","locale":"en","context":"SECURITY_CHALLENGE"})");

    static_cast<void>(_identity->AttributeEmail(4, "", "en"));
    EXPECT_THAT(_web->Last().Url(), testing::EndsWith("/vyis-staging/v2/app/app-7/user_account/email/attribute"));
    EXPECT_EQ(LastJson(), R"({"game_account_id":4,"locale":"en"})");
    const auto requests = _web->Requests.size();
    EXPECT_EQ(_identity->AttributeEmail(4, std::nullopt, "en").Result().ErrorValue().Category,
              IdentityServiceErrorCategory::PreconditionFailure);
    EXPECT_EQ(
        _identity->GameAccountsFromLoginCredentials(std::vector<LoginCredentials>{}).Result().ErrorValue().Category,
        IdentityServiceErrorCategory::PreconditionFailure);
    EXPECT_EQ(_identity->Recover(std::nullopt, "en", std::nullopt, std::nullopt, std::nullopt, std::nullopt)
                  .Result()
                  .ErrorValue()
                  .Code,
              1);
    EXPECT_EQ(_web->Requests.size(), requests) << "unmet preconditions send nothing";

    static_cast<void>(_identity->Create(LoginCredentials{AuthenticationMethod::CorvaneEmailAuthCode, "p@x.io", "c", {}},
                                        "en", true,
                                        AdvertisingIds{{AdvertisementIdentitifer::GoogleAdvertisingId, "g"}},
                                        std::nullopt, CustomAttributes{{"k", "v"}}));
    EXPECT_EQ(LastJson(), R"({"login":{"type":"EMAIL_AUTHCODE","id":"p@x.io","secret":"c"},"locale":"en",)"
                          R"("marketing_opt_in":true,"adv_metadata":[{"type":"goog_adv_id","id":"g"}],)"
                          R"("custom_attributes":{"k":"v"}})");
}

TEST_F(IdentityServiceTest, AnswersBecomeRecordsOrTheServicesErrors)
{
    auto created = _identity->RecoverWithCredentials(Install(), std::nullopt);
    _web->Last().Reply(200, R"({"http_code":200,"data":{"install_credentials":{"id":"5","secret":"s"}}})");
    ASSERT_TRUE(RunUntil([&] { return created.IsCompleted(); }));
    ASSERT_TRUE(created.Result().IsSuccessful());
    EXPECT_EQ(created.Result().SuccessValue()->Credentials, Install());

    auto refused = _identity->Info(LoginCredentials{}, std::nullopt);
    _web->Last().Reply(404, R"({"http_code":404,"error_data":{"code":7,"category":"vyis.account.accountNotFound",)"
                            R"("message":"m"}})");
    ASSERT_TRUE(RunUntil([&] { return refused.IsCompleted(); }));
    const IdentityServiceError error = refused.Result().ErrorValue();
    EXPECT_EQ(error.Code, 7);
    EXPECT_EQ(error.Category, IdentityServiceErrorCategory::NotFound);
    EXPECT_EQ(error.Message, "m");
    EXPECT_FALSE(IsRetryable(error.Category));

    auto offline = _identity->UserAccountExists(LoginCredentials{});
    _web->Last().Fail(Corvane::Core::WebError::NoInternet);
    ASSERT_TRUE(RunUntil([&] { return offline.IsCompleted(); }));
    EXPECT_EQ(offline.Result().ErrorValue().Category, IdentityServiceErrorCategory::NoConnection);
    EXPECT_TRUE(IsRetryable(offline.Result().ErrorValue().Category));

    auto exists = _identity->GameAccountExists(LoginCredentials{});
    _web->Last().Reply(200, R"({"http_code":200,"data":{"game_account_exists":true}})");
    ASSERT_TRUE(RunUntil([&] { return exists.IsCompleted(); }));
    EXPECT_EQ(exists.Result().SuccessValue(), true);

    auto accounts = _identity->GameAccountsFromLoginCredentials(std::vector<LoginCredentials>{
        {AuthenticationMethod::Facebook, "f1", {}, {}}, {AuthenticationMethod::Steam, "s1", {}, {}}});
    EXPECT_EQ(LastJson(), R"({"logins":[{"type":"FB","id":"f1"},{"type":"STEAM","id":"s1"}]})");
    _web->Last().Reply(200, R"({"http_code":200,"data":[null]})");
    ASSERT_TRUE(RunUntil([&] { return accounts.IsCompleted(); }));
    const auto& byLogin = *accounts.Result().SuccessValue();
    ASSERT_EQ(byLogin.size(), 1u) << "fewer answers leave the later logins out";
    EXPECT_EQ(byLogin[0].second, std::nullopt);

    auto empty = _identity->RequestLinkingCode();
    _web->Last().Reply(200, std::nullopt);
    ASSERT_TRUE(RunUntil([&] { return empty.IsCompleted(); }));
    EXPECT_EQ(empty.Result().ErrorValue().Category, IdentityServiceErrorCategory::RequestParseException);
}

TEST_F(IdentityServiceTest, TheContractsDefaultsAnswerWithoutARequest)
{
    const auto older = New<OlderIdentityService>();
    const auto answer = older->InitEmailAuth("p@x.io", "en", std::nullopt, std::nullopt, true).Result();
    ASSERT_FALSE(answer.IsSuccessful());
    EXPECT_EQ(answer.ErrorInfo()->Message(),
              "InitEmailAuth, defined in the base class for backwards compatibility, is not truly implemented in the "
              "base class");
    EXPECT_THAT(older->WebAuthInitialize({}, {}, {}, {}, {}, {}).Result().ErrorInfo()->Message(),
                testing::StartsWith("WebAuthInitialize defined in the base class"));
    EXPECT_TRUE(_web->Requests.empty());
}

} // namespace

TEST_F(IdentityServiceTest, EachBodyWritesItsKeysInTheServicesOrder)
{
    using Corvane::Core::WebMethod;
    const LoginCredentials login{AuthenticationMethod::Facebook, "f", "s", {}};
    const SecurityLoginCredentials challenge{SecurityLoginType::Captcha, std::nullopt, "c"};
    const VyisToken token{"t", DateTime::UnixEpoch(), DateTime::UnixEpoch(), {}};
    const std::string tokenJson = R"({"token":"t","issued_at":"0","expires_at":"0","auth_context":[]})";
    const std::string loginJson = R"({"type":"FB","id":"f","secret":"s"})";
    struct Case
    {
        const char* Name;
        std::function<void()> Call;
        WebMethod Method;
        std::string Suffix;
        std::string Body;
    };
    const std::vector<Case> cases{
        {"recover and migrate: the locale before the security login",
         [&] { static_cast<void>(_identity->RecoverAndMigrate(login, "en", challenge, CustomAttributes{{"k", "v"}})); },
         WebMethod::Post, "/v2/app/app-7/recoverAndMigrate",
         R"({"login":)" + loginJson +
             R"(,"locale":"en","security_challenge_login":{"type":"CAPTCHA","secret":"c"},)"
             R"("custom_attributes":{"k":"v"}})"},
        {"refresh",
         [&] { static_cast<void>(_identity->RefreshToken(Install(), token, challenge, std::nullopt, std::nullopt)); },
         WebMethod::Post, "/v2/app/app-7/token/refresh/v2",
         R"({"install_credentials":{"id":"5","secret":"s"},"security_challenge_login":{"type":"CAPTCHA","secret":"c"},)"
         R"("token":)" +
             tokenJson + "}"},
        {"migrate",
         [&] { static_cast<void>(_identity->Migrate(login, "en", {login}, false, std::nullopt, std::nullopt)); },
         WebMethod::Post, "/v2/app/app-7/migrate",
         R"({"auth_login":)" + loginJson +
             R"(,"locale":"en","external_logins":[{"type":"FB","secret":"s"}],)"
             R"("partial_facebook_migration_enabled":false})"},
        {"rollback", [&] { static_cast<void>(_identity->RollbackVYISToBrelin5(token, std::nullopt)); }, WebMethod::Post,
         "/v2/app/app-7/rollback", R"({"token":)" + tokenJson + R"(,"password":null})"},
        {"web auth",
         [&] { static_cast<void>(_identity->WebAuthInitialize(token, token, login, login, std::nullopt, "en")); },
         WebMethod::Post, "/v2/app/app-7/web_auth/initialize",
         R"({"pre_auth_token":)" + tokenJson + R"(,"login":)" + loginJson + R"(,"vyis_token":)" + tokenJson +
             R"(,"platform_login":)" + loginJson + R"(,"locale":"en"})"},
        {"e-mail auth with verification",
         [&] { static_cast<void>(_identity->InitEmailAuth("p@x.io", "en", "cap", AuthContext::Create, true)); },
         WebMethod::Post, "/v2/app/app-7/email_auth/initialize",
         R"({"email":"p@x.io","locale":"en","captcha_token":"cap","context":"CREATE",)"
         R"("require_email_verification":true})"},
        {"e-mail verify", [&] { static_cast<void>(_identity->VerifyEmailAuth("p@x.io", "123", "en")); },
         WebMethod::Post, "/v2/app/app-7/email_auth/verify", R"({"email":"p@x.io","auth_code":"123","locale":"en"})"},
        {"attach",
         [&] { static_cast<void>(_identity->Attach(Install(), login, "en", false, std::nullopt, std::nullopt)); },
         WebMethod::Put, "/v2/app/app-7/account/attach",
         R"({"login":)" + loginJson +
             R"(,"locale":"en","marketing_opt_in":false,)"
             R"("install_credentials":{"id":"5","secret":"s"}})"},
        {"verify account", [&] { static_cast<void>(_identity->VerifyAccount(login, "en", std::nullopt)); },
         WebMethod::Post, "/v3/app/app-7/auth_code/request",
         R"({"login":)" + loginJson + R"(,"locale":"en","context":"VERIFY"})"},
        {"accounts", [&] { static_cast<void>(_identity->GameAccountsFromLoginCredentials(std::vector{login})); },
         WebMethod::Post, "/v2/app/app-7/accounts", R"({"logins":[{"type":"FB","id":"f"}]})"},
        {"invalidate", [&] { static_cast<void>(_identity->Invalidate(Install(), "en")); }, WebMethod::Post,
         "/v2/app/app-7/account/invalidate", R"({"install_credentials":{"id":"5","secret":"s"},"locale":"en"})"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        test.Call();
        EXPECT_EQ(_web->Last().Method(), test.Method);
        EXPECT_EQ(_web->Last().Url(), "https://api.example/vyis-staging" + test.Suffix);
        EXPECT_EQ(LastJson(), test.Body);
    }
}
