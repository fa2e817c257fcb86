#include "Packages/CorvaneServices/Identity/IdentityService.h"

#include "Packages/CorvaneServices/Common/ServiceUtils.h"
#include "Packages/CorvaneServices/Common/ServicesMultiPreconditions.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"

#include "Packages/CorvaneCore/Json/Json.h"

namespace Corvane::Services {

using Core::Variant;
using Core::VariantMap;
using Core::WebMethod;
using Category = IdentityServiceErrorCategory;
namespace {

IdentityServiceError MakeError(int code, Category category, std::string message, std::string detail = {})
{
    return IdentityServiceError{code, category, std::move(message), std::move(detail)};
}

/// What became of one request before its data is read: the service's error, or the answer's data (none when the
/// answer carried no data).
struct Reading
{
    std::optional<IdentityServiceError> Error;
    std::exception_ptr Exception;
    std::optional<Variant> Data;
};

std::string Described(const std::shared_ptr<Core::WebRequestBase>& request)
{
    return request ? EnumName(request->Method()) + " " + request->Url() : std::string();
}

const Core::ErrorInfo<>* InnerWebError(const Core::ErrorInfoPtr& info, Core::WebError& kind)
{
    for (Core::ErrorInfoPtr current = info ? info->InnerError() : nullptr; current; current = current->InnerError())
        if (const auto* web = current->Error().Get<Core::WebErrorInfo<Core::WebError>>()) {
            kind = web->ErrorType();
            return current.get();
        }
    return nullptr;
}

/// The answer's envelope: success data, or the service's error.
Reading ReadEnvelope(const std::string& text)
{
    Reading reading;
    try {
        const Variant envelope = Core::Json::Deserialize(text);
        const VariantMap* object = envelope.AsDictionary();
        if (!object) {
            reading.Error = MakeError(0, Category::RequestParseException, "The answer is no JSON object.", text);
            return reading;
        }
        const Variant* httpCode = object->Find("http_code");
        const std::int64_t code = httpCode && httpCode->AsInteger() ? *httpCode->AsInteger() : 0;
        if (code >= 200 && code <= 299) {
            if (const Variant* data = object->Find("data"); data && !data->IsNull())
                reading.Data = *data;
            return reading;
        }
        const Variant* errorData = object->Find("error_data");
        reading.Error = (errorData ? IdentityServiceError::Parse(*errorData) : std::nullopt)
                            .value_or(MakeError(0, Category::RequestParseException, "The answer names no error."));
    } catch (const std::exception& error) {
        reading.Error = MakeError(0, Category::RequestParseException, error.what(), text);
    }
    return reading;
}

Reading Read(const Task<ServiceTextResult>& done)
{
    Reading reading;
    if (done.IsCanceled()) {
        reading.Error = MakeError(0, Category::Unknown, "Task was canceled.");
        reading.Exception = std::make_exception_ptr(CanceledException("Task was canceled."));
        return reading;
    }
    if (done.IsFaulted()) {
        reading.Error = MakeError(0, Category::Unknown, "Task was faulted.");
        reading.Exception = done.Error();
        return reading;
    }
    const ServiceTextResult& result = done.Result();
    std::string carried;
    if (!result.IsSuccessful()) {
        const Core::ErrorInfoPtr info = result.ErrorInfo();
        const std::string message = info ? info->Message() : std::string();
        Core::WebError kind = Core::WebError::None;
        const Core::ErrorInfo<>* inner = InnerWebError(info, kind);
        carried = inner ? inner->Message() : message;
        bool noConnection = false;
        switch (kind) {
        case Core::WebError::NetworkingError:
        case Core::WebError::SslError:
        case Core::WebError::NoDns:
        case Core::WebError::NoInternet:
            noConnection = inner != nullptr;
            if (noConnection && carried.empty())
                carried = "No Internet connection.";
            break;
        case Core::WebError::ProgressTimeout:
        case Core::WebError::Timeout:
            noConnection = inner != nullptr;
            if (noConnection && carried.empty())
                carried = "Request timed out.";
            break;
        case Core::WebError::BadRequest:
        case Core::WebError::Status:
        case Core::WebError::None: break;
        case Core::WebError::UnknownError:
        case Core::WebError::Canceled:
            if (inner && carried.empty())
                carried = "Got VYIS Response error: " + EnumName(kind);
            break;
        }
        const TransportError transport = result.Error();
        if (noConnection || transport == TransportError::Timeout) {
            reading.Error = MakeError(0, Category::NoConnection, carried);
            return reading;
        }
        if (transport == TransportError::CouldNotDeserializeResponse) {
            reading.Error =
                MakeError(0, Category::RequestParseException,
                          message.empty() ? "Could not deserialize response " + Described(result.Request()) : message);
            return reading;
        }
        if (transport == TransportError::CouldNotSerializeRequest) {
            reading.Error =
                MakeError(0, Category::MalformedRequest,
                          message.empty() ? "Could not serialize request " + Described(result.Request()) : message);
            return reading;
        }
    }
    std::optional<std::string> text = result.Response() ? result.Response()->Text() : std::nullopt;
    if (!text && result.PeekSuccessful())
        text = result.ResponseValue();
    if (!text) {
        reading.Error = MakeError(0, Category::RequestParseException, "Null response got.",
                                  carried.empty() ? Described(result.Request()) : carried);
        return reading;
    }
    return ReadEnvelope(*text);
}

template <class T> IdentityResult<T> Failure(const IdentityServiceError& error, std::exception_ptr exception = nullptr)
{
    return IdentityResult<T>::Error(error, error.Message, nullptr, std::move(exception));
}

template <class T> IdentityService::DataReader<T> RecordReader()
{
    return [](const Variant& data) { return T::Parse(data); };
}

IdentityService::DataReader<bool> FlagReader(std::string key)
{
    return [key](const Variant& data) -> std::optional<bool> {
        const VariantMap* object = data.AsDictionary();
        const Variant* flag = object ? object->Find(key) : nullptr;
        return flag && flag->AsBool() ? std::optional(*flag->AsBool()) : std::nullopt;
    };
}

IdentityService::DataReader<VerificationMethod> MethodReader()
{
    return [](const Variant& data) -> std::optional<VerificationMethod> {
        const VariantMap* object = data.AsDictionary();
        const Variant* method = object ? object->Find("method") : nullptr;
        return method && method->AsString() ? StringToVerificationMethod(*method->AsString())
                                            : VerificationMethod::Code;
    };
}

/// The body with which an account is created or recovered.
AccountBody CreationBody(std::optional<LoginCredentials> login, std::optional<std::string> locale,
                         std::optional<bool> marketingOptIn, std::optional<AdvertisingIds> advertisingIds,
                         std::optional<SecurityLoginCredentials> securityLogin,
                         std::optional<CustomAttributes> customAttributes)
{
    return AccountBody{.Login = std::move(login),
                       .SecurityLogin = std::move(securityLogin),
                       .Locale = std::move(locale),
                       .MarketingOptIn = marketingOptIn,
                       .Advertising = std::move(advertisingIds),
                       .Attributes = std::move(customAttributes)};
}

Variant TokenOrNull(const std::optional<VyisToken>& token)
{
    return token ? Variant(token->ToJson()) : Variant();
}

} // namespace

template <class T>
IdentityTask<T> IdentityService::ParseIdentityServiceResponse(Task<ServiceTextResult> request, DataReader<T> read)
{
    if (!request)
        co_return Failure<T>(MakeError(1, Category::PreconditionFailure, "Preconditions failure, Response null"));
    co_await request.Callback([](const Task<ServiceTextResult>&) {});
    Reading reading = Read(request);
    if (reading.Error)
        co_return Failure<T>(*reading.Error, reading.Exception);
    if (!reading.Data)
        co_return IdentityResult<T>::Success(std::nullopt);
    try {
        co_return IdentityResult<T>::Success(read(*reading.Data));
    } catch (const std::exception& error) {
        co_return Failure<T>(
            MakeError(0, Category::RequestParseException, error.what(), Core::Json::Serialize(*reading.Data)));
    }
}

Task<IdentityStatus> IdentityService::ParseIdentityServiceResponse(Task<ServiceTextResult> request)
{
    if (!request)
        co_return IdentityStatus::Error(
            MakeError(1, Category::PreconditionFailure, "Preconditions failure, Response null"));
    co_await request.Callback([](const Task<ServiceTextResult>&) {});
    const Reading reading = Read(request);
    if (reading.Error)
        co_return IdentityStatus::Error(*reading.Error, reading.Error->Message, nullptr, reading.Exception);
    co_return IdentityStatus::Success();
}

// The client.

std::string_view IdentityService::EndpointPath(ServiceEnvironment environment)
{
    switch (environment) {
    case ServiceEnvironment::Production: return "vyis";
    case ServiceEnvironment::Staging: return "vyis-staging";
    case ServiceEnvironment::Staging2: return "vyis-staging-2";
    case ServiceEnvironment::Staging3: return "vyis-staging-3";
    }
    return "vyis";
}

IdentityService::IdentityService(std::shared_ptr<ServiceClientBase> serviceClient,
                                 ServiceEnvironment serviceEnvironment)
{
    if (!Core::Preconditions::NotNull(serviceClient, "serviceClient"))
        return;
    _serviceClient = std::move(serviceClient);
    _baseEndpointPath = std::string(EndpointPath(serviceEnvironment));
}

std::string IdentityService::AppId() const
{
    const auto settings = _serviceClient ? _serviceClient->Settings() : nullptr;
    return settings && settings->CorvaneAppId() ? *settings->CorvaneAppId() : std::string();
}

std::string IdentityService::AppPath(std::string_view suffix) const
{
    return _baseEndpointPath + "/v2/app/" + AppId() + std::string(suffix);
}

Task<ServiceTextResult> IdentityService::Send(Mode mode, std::string path, WebMethod method, VariantMap body,
                                              std::shared_ptr<ServiceSession> session) const
{
    if (!_serviceClient)
        return Task<ServiceTextResult>();
    ServiceRequestOptions options{.Params = std::move(body)};
    switch (mode) {
    case Mode::Open: return _serviceClient->SimpleRequestString(std::move(path), method, std::move(options));
    case Mode::Session: options.Session = std::move(session); break;
    case Mode::User: break;
    }
    return _serviceClient->RequestString(std::move(path), method, std::move(options));
}

template <class T> IdentityTask<T> IdentityService::Refused(const Core::MultiPreconditions& checks)
{
    return IdentityTask<T>::FromResult(Failure<T>(MakeError(1, Category::PreconditionFailure, checks.ErrorMessage())));
}

IdentityTask<AccountCreated> IdentityService::Create(std::optional<LoginCredentials> login,
                                                     std::optional<std::string> locale,
                                                     std::optional<bool> marketingOptIn,
                                                     std::optional<AdvertisingIds> advertisingIds,
                                                     std::optional<SecurityLoginCredentials> securityLogin,
                                                     std::optional<CustomAttributes> customAttributes)
{
    const AccountBody body =
        CreationBody(std::move(login), std::move(locale), marketingOptIn, std::move(advertisingIds),
                     std::move(securityLogin), std::move(customAttributes));
    return ParseIdentityServiceResponse<AccountCreated>(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            Send(Mode::Open, AppPath("/account/create"), WebMethod::Post, body.ToJson())),
        RecordReader<AccountCreated>());
}

IdentityTask<AccountCreated> IdentityService::PreauthAccountCreate(std::optional<std::string> locale)
{
    const AccountBody body{.Locale = std::move(locale)};
    return ParseIdentityServiceResponse<AccountCreated>(
        ServiceUtils::CallbackDisposeRequestOnSuccess(
            Send(Mode::Open, AppPath("/preAuthAccount/create"), WebMethod::Post, body.ToJson())),
        RecordReader<AccountCreated>());
}

IdentityTask<AccountCreated> IdentityService::Recover(std::optional<LoginCredentials> login,
                                                      std::optional<std::string> locale,
                                                      std::optional<bool> marketingOptIn,
                                                      std::optional<AdvertisingIds> advertisingIds,
                                                      std::optional<SecurityLoginCredentials> securityLogin,
                                                      std::optional<CustomAttributes> customAttributes)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Refused<AccountCreated>(checks);
    const AccountBody body =
        CreationBody(std::move(login), std::move(locale), marketingOptIn, std::move(advertisingIds),
                     std::move(securityLogin), std::move(customAttributes));
    return ParseIdentityServiceResponse<AccountCreated>(
        Send(Mode::Open, AppPath("/account/recover"), WebMethod::Post, body.ToJson()), RecordReader<AccountCreated>());
}

IdentityTask<AccountUpdated> IdentityService::Attach(std::optional<InstallCredentials> installCredentials,
                                                     std::optional<LoginCredentials> login,
                                                     std::optional<std::string> locale,
                                                     std::optional<bool> marketingOptIn,
                                                     std::optional<SecurityLoginCredentials> securityLogin,
                                                     std::optional<CustomAttributes> customAttributes)
{
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserAuth(checks, _serviceClient.get());
    checks.NotNullStruct(installCredentials, "installCredentials");
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Refused<AccountUpdated>(checks);
    const AccountBody body{.Login = std::move(login),
                           .SecurityLogin = std::move(securityLogin),
                           .Locale = std::move(locale),
                           .MarketingOptIn = marketingOptIn,
                           .Install = std::move(installCredentials),
                           .Attributes = std::move(customAttributes)};
    return ParseIdentityServiceResponse<AccountUpdated>(
        Send(Mode::User, AppPath("/account/attach"), WebMethod::Put, body.ToJson()), RecordReader<AccountUpdated>());
}

IdentityTask<AccountUpdated> IdentityService::RefreshToken(std::optional<InstallCredentials> installCredentials,
                                                           std::optional<VyisToken> token,
                                                           std::optional<SecurityLoginCredentials> securityLogin,
                                                           std::optional<SsoToken> ssoToken,
                                                           std::optional<CustomAttributes> customAttributes)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(installCredentials, "installCredentials");
    checks.NotNullStruct(token, "token");
    if (!checks.IsSuccessful())
        return Refused<AccountUpdated>(checks);
    VariantMap body;
    body.Set("install_credentials", installCredentials->ToJson());
    if (securityLogin)
        body.Set("security_challenge_login", securityLogin->ToJson());
    if (ssoToken)
        body.Set("sso_token", ssoToken->ToJson());
    body.Set("token", TokenOrNull(token));
    for (const auto& [key, value] : AccountBody{.Attributes = std::move(customAttributes)}.ToJson())
        body.Set(key, value);
    return ParseIdentityServiceResponse<AccountUpdated>(
        Send(Mode::Open, AppPath("/token/refresh/v2"), WebMethod::Post, std::move(body)),
        RecordReader<AccountUpdated>());
}

IdentityTask<AccountImpersonated> IdentityService::Impersonate(Pid playerId)
{
    VariantMap body{{"app_id", AppId()}, {"vyid", playerId.ToString()}};
    return ParseIdentityServiceResponse<AccountImpersonated>(
        Send(Mode::User, _baseEndpointPath + "/v1/token/impersonate", WebMethod::Post, std::move(body)),
        RecordReader<AccountImpersonated>());
}

IdentityTask<VerificationMethod> IdentityService::RequestAuthCode(std::optional<LoginCredentials> login,
                                                                  std::optional<std::string> locale,
                                                                  std::optional<AuthContext> context)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Refused<VerificationMethod>(checks);
    const AccountBody body{.Login = std::move(login), .Locale = std::move(locale), .Context = context};
    return ParseIdentityServiceResponse<VerificationMethod>(
        Send(Mode::Open, _baseEndpointPath + "/v3/app/" + AppId() + "/auth_code/request", WebMethod::Post,
             body.ToJson()),
        MethodReader());
}

IdentityTask<VerificationMethod> IdentityService::VerifyAccount(std::optional<LoginCredentials> login,
                                                                std::optional<std::string> locale,
                                                                std::optional<SsoToken> ssoToken)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Refused<VerificationMethod>(checks);
    const AccountBody body{.Login = std::move(login),
                           .Locale = std::move(locale),
                           .Context = AuthContext::Verify,
                           .Sso = std::move(ssoToken)};
    return ParseIdentityServiceResponse<VerificationMethod>(
        Send(Mode::User, _baseEndpointPath + "/v3/app/" + AppId() + "/auth_code/request", WebMethod::Post,
             body.ToJson()),
        MethodReader());
}

IdentityTask<AccountInfo> IdentityService::Info(std::optional<LoginCredentials> login,
                                                std::optional<CustomAttributes> customAttributes)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Refused<AccountInfo>(checks);
    const AccountBody body{.Login = std::move(login), .Attributes = std::move(customAttributes)};
    return ParseIdentityServiceResponse<AccountInfo>(
        Send(Mode::Open, AppPath("/account/info"), WebMethod::Put, body.ToJson()), RecordReader<AccountInfo>());
}

IdentityTask<bool> IdentityService::UserAccountExists(std::optional<LoginCredentials> login)
{
    return AccountExists(std::move(login), AppPath("/user_account/exists"), FlagReader("user_account_exists"));
}

IdentityTask<bool> IdentityService::GameAccountExists(std::optional<LoginCredentials> login)
{
    return AccountExists(std::move(login), AppPath("/account/game_account/exists"), FlagReader("game_account_exists"));
}

IdentityTask<bool> IdentityService::AccountExists(std::optional<LoginCredentials> login, std::string path,
                                                  DataReader<bool> read)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Refused<bool>(checks);
    const AccountBody body{.Login = std::move(login)};
    return ParseIdentityServiceResponse<bool>(Send(Mode::Open, std::move(path), WebMethod::Put, body.ToJson()),
                                              std::move(read));
}

IdentityTask<GameAccountsByLogin>
IdentityService::GameAccountsFromLoginCredentials(std::optional<std::vector<LoginCredentials>> logins)
{
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserOrInternalAuth(checks, _serviceClient.get());
    checks.NotNullStruct(logins, "loginCredentials");
    checks.False(logins && logins->empty(), "loginCredentials is empty");
    if (!checks.IsSuccessful())
        return Refused<GameAccountsByLogin>(checks);
    Core::VariantList list;
    for (const LoginCredentials& login : *logins)
        list.push_back(VariantMap{{"type", ToServiceString(login.Type)}, {"id", login.Identifier.value_or("")}});
    VariantMap body{{"logins", std::move(list)}};
    return ParseIdentityServiceResponse<GameAccountsByLogin>(
        Send(Mode::User, AppPath("/accounts"), WebMethod::Post, std::move(body)),
        [asked = *logins](const Variant& data) -> std::optional<GameAccountsByLogin> {
            const Core::VariantList* accounts = data.AsList();
            if (!accounts)
                return std::nullopt;
            GameAccountsByLogin found;
            for (std::size_t index = 0; index < asked.size() && index < accounts->size(); ++index)
                found.emplace_back(asked[index], GameAccount::Parse((*accounts)[index]));
            return found;
        });
}

Task<IdentityStatus> IdentityService::UpdateEmail(std::optional<LoginCredentials> login,
                                                  std::optional<InstallCredentials> installCredentials)
{
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserAuth(checks, _serviceClient.get());
    checks.NotNullStruct(installCredentials, "installCredentials");
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Task<IdentityStatus>::FromResult(
            IdentityStatus::Error(MakeError(1, Category::PreconditionFailure, checks.ErrorMessage())));
    const AccountBody body{.Login = std::move(login), .Install = std::move(installCredentials)};
    return ParseIdentityServiceResponse(
        Send(Mode::User, Format("{0}/v2/app/{1}/user_account/email/update", _baseEndpointPath, AppId()), WebMethod::Put,
             body.ToJson()));
}

IdentityTask<AccountUpdated> IdentityService::ConfirmUpdateEmail(std::optional<LoginCredentials> login,
                                                                 std::optional<InstallCredentials> installCredentials,
                                                                 std::optional<CustomAttributes> customAttributes)
{
    Core::MultiPreconditions checks;
    ServicesMultiPreconditions::HasUserAuth(checks, _serviceClient.get());
    checks.NotNullStruct(installCredentials, "installCredentials");
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Refused<AccountUpdated>(checks);
    const AccountBody body{
        .Login = std::move(login), .Install = std::move(installCredentials), .Attributes = std::move(customAttributes)};
    return ParseIdentityServiceResponse<AccountUpdated>(
        Send(Mode::User, Format("{0}/v2/app/{1}/user_account/email/confirm_update", _baseEndpointPath, AppId()),
             WebMethod::Post, body.ToJson()),
        RecordReader<AccountUpdated>());
}

IdentityTask<AccountCreated> IdentityService::Migrate(std::optional<LoginCredentials> login,
                                                      std::optional<std::string> locale,
                                                      std::vector<LoginCredentials> externalLogins,
                                                      bool partialFacebookMigration,
                                                      std::optional<SecurityLoginCredentials> securityLogin,
                                                      std::optional<CustomAttributes> customAttributes)
{
    return MigrateWithSession(std::move(login), std::move(locale), std::move(externalLogins), partialFacebookMigration,
                              std::move(securityLogin), std::move(customAttributes), nullptr);
}

IdentityTask<AccountCreated> IdentityService::MigrateWithSession(std::optional<LoginCredentials> login,
                                                                 std::optional<std::string> locale,
                                                                 std::vector<LoginCredentials> externalLogins,
                                                                 bool partialFacebookMigration,
                                                                 std::optional<SecurityLoginCredentials> securityLogin,
                                                                 std::optional<CustomAttributes> customAttributes,
                                                                 std::shared_ptr<ServiceSession> session)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Refused<AccountCreated>(checks);
    VariantMap body;
    body.Set("auth_login", login->ToJson());
    if (locale)
        body.Set("locale", *locale);
    Core::VariantList external;
    for (const LoginCredentials& entry : externalLogins)
        external.push_back(VariantMap{{"type", ToServiceString(entry.Type)},
                                      {"secret", entry.Secret ? Variant(*entry.Secret) : Variant()}});
    body.Set("external_logins", std::move(external));
    body.Set("partial_facebook_migration_enabled", partialFacebookMigration);
    const VariantMap rest =
        AccountBody{.SecurityLogin = std::move(securityLogin), .Attributes = std::move(customAttributes)}.ToJson();
    for (const auto& [key, value] : rest)
        body.Set(key, value);
    if (!session && _serviceClient)
        session = _serviceClient->Session();
    return ParseIdentityServiceResponse<AccountCreated>(
        Send(Mode::Session, AppPath("/migrate"), WebMethod::Post, std::move(body), std::move(session)),
        RecordReader<AccountCreated>());
}

IdentityTask<Brelin5Account> IdentityService::RollbackVYISToBrelin5(std::optional<VyisToken> token,
                                                                    std::optional<std::string> password)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(token, "token");
    if (!checks.IsSuccessful())
        return Refused<Brelin5Account>(checks);
    VariantMap body;
    body.Set("token", TokenOrNull(token));
    body.Set("password", password ? Variant(*password) : Variant());
    return ParseIdentityServiceResponse<Brelin5Account>(
        Send(Mode::User, AppPath("/rollback"), WebMethod::Post, std::move(body)), RecordReader<Brelin5Account>());
}

IdentityTask<AccountCreated> IdentityService::RecoverAndMigrate(std::optional<LoginCredentials> login,
                                                                std::optional<std::string> locale,
                                                                std::optional<SecurityLoginCredentials> securityLogin,
                                                                std::optional<CustomAttributes> customAttributes)
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(login, "login");
    if (!checks.IsSuccessful())
        return Refused<AccountCreated>(checks);
    // This body has its own order: the locale comes before the security login.
    VariantMap body = AccountBody{.Login = std::move(login), .Locale = std::move(locale)}.ToJson();
    const VariantMap rest =
        AccountBody{.SecurityLogin = std::move(securityLogin), .Attributes = std::move(customAttributes)}.ToJson();
    for (const auto& [key, value] : rest)
        body.Set(key, value);
    return ParseIdentityServiceResponse<AccountCreated>(
        Send(Mode::User, AppPath("/recoverAndMigrate"), WebMethod::Post, std::move(body)),
        RecordReader<AccountCreated>());
}

IdentityTask<AccountCreated>
IdentityService::RecoverWithCredentials(std::optional<InstallCredentials> installCredentials,
                                        std::optional<CustomAttributes> customAttributes)
{
    const AccountBody body{.Install = std::move(installCredentials), .Attributes = std::move(customAttributes)};
    return ParseIdentityServiceResponse<AccountCreated>(
        Send(Mode::Open, AppPath("/account/recover_with_credentials"), WebMethod::Post, body.ToJson()),
        RecordReader<AccountCreated>());
}

IdentityTask<WebAuthDetails> IdentityService::WebAuthInitialize(std::optional<VyisToken> preAuthToken,
                                                                std::optional<VyisToken> vyisToken,
                                                                std::optional<LoginCredentials> platformLogin,
                                                                std::optional<LoginCredentials> sessionCredentials,
                                                                std::optional<SsoToken> ssoToken,
                                                                std::optional<std::string> locale)
{
    VariantMap body;
    if (preAuthToken)
        body.Set("pre_auth_token", preAuthToken->ToJson());
    if (sessionCredentials)
        body.Set("login", sessionCredentials->ToJson());
    if (vyisToken)
        body.Set("vyis_token", vyisToken->ToJson());
    if (platformLogin)
        body.Set("platform_login", platformLogin->ToJson());
    if (ssoToken)
        body.Set("sso_token", ssoToken->ToJson());
    if (locale)
        body.Set("locale", *locale);
    return ParseIdentityServiceResponse<WebAuthDetails>(
        Send(Mode::User, AppPath("/web_auth/initialize"), WebMethod::Post, std::move(body)),
        RecordReader<WebAuthDetails>());
}

IdentityTask<WebAuthDetails> IdentityService::WebAccountManageInitialize(std::optional<VyisToken> preAuthToken,
                                                                         std::optional<VyisToken> vyisToken,
                                                                         std::optional<std::string> locale)
{
    VariantMap body;
    if (preAuthToken)
        body.Set("pre_auth_token", preAuthToken->ToJson());
    if (vyisToken)
        body.Set("vyis_token", vyisToken->ToJson());
    if (locale)
        body.Set("locale", *locale);
    return ParseIdentityServiceResponse<WebAuthDetails>(
        Send(Mode::User, AppPath("/web_auth/account_management/initialize"), WebMethod::Post, std::move(body)),
        RecordReader<WebAuthDetails>());
}

IdentityTask<AccountCreated> IdentityService::WebAuthComplete(std::optional<LoginCredentials> sessionCredentials)
{
    const AccountBody body{.Login = std::move(sessionCredentials)};
    return ParseIdentityServiceResponse<AccountCreated>(
        Send(Mode::Open, AppPath("/web_auth/complete"), WebMethod::Post, body.ToJson()),
        RecordReader<AccountCreated>());
}

IdentityTask<LinkingCodeDetails> IdentityService::RequestLinkingCode()
{
    return ParseIdentityServiceResponse<LinkingCodeDetails>(
        Send(Mode::User, AppPath("/account_linking/initialize"), WebMethod::Post, VariantMap()),
        RecordReader<LinkingCodeDetails>());
}

IdentityTask<AccountUpdated> IdentityService::LinkingCodeComplete(std::optional<LoginCredentials> sessionCredentials)
{
    const AccountBody body{.Login = std::move(sessionCredentials)};
    return ParseIdentityServiceResponse<AccountUpdated>(
        Send(Mode::User, AppPath("/account_linking/complete"), WebMethod::Post, body.ToJson()),
        RecordReader<AccountUpdated>());
}

Task<IdentityStatus> IdentityService::LinkingCodeCancel(std::optional<LoginCredentials> sessionCredentials)
{
    const AccountBody body{.Login = std::move(sessionCredentials)};
    return ParseIdentityServiceResponse(
        Send(Mode::User, AppPath("/account_linking/cancel"), WebMethod::Post, body.ToJson()));
}

IdentityTask<InitEmailAuthResult> IdentityService::InitEmailAuth(std::optional<std::string> email,
                                                                 std::optional<std::string> locale,
                                                                 std::optional<std::string> captchaToken,
                                                                 std::optional<AuthContext> context,
                                                                 bool requireVerification)
{
    VariantMap body;
    if (email)
        body.Set("email", *email);
    if (locale)
        body.Set("locale", *locale);
    if (captchaToken)
        body.Set("captcha_token", *captchaToken);
    if (context)
        body.Set("context", AuthContextToString(*context));
    if (requireVerification)
        body.Set("require_email_verification", true);
    return ParseIdentityServiceResponse<InitEmailAuthResult>(
        Send(Mode::Open, AppPath("/email_auth/initialize"), WebMethod::Post, std::move(body)),
        RecordReader<InitEmailAuthResult>());
}

IdentityTask<VerifyEmailAuthResult> IdentityService::VerifyEmailAuth(std::optional<std::string> email,
                                                                     std::optional<std::string> authCode,
                                                                     std::optional<std::string> locale)
{
    VariantMap body;
    if (email)
        body.Set("email", *email);
    if (authCode)
        body.Set("auth_code", *authCode);
    if (locale)
        body.Set("locale", *locale);
    return ParseIdentityServiceResponse<VerifyEmailAuthResult>(
        Send(Mode::Open, AppPath("/email_auth/verify"), WebMethod::Post, std::move(body)),
        RecordReader<VerifyEmailAuthResult>());
}

IdentityTask<AccountInfo> IdentityService::AttributeEmail(std::int64_t gameAccountId, std::optional<std::string> email,
                                                          std::optional<std::string> locale)
{
    Core::MultiPreconditions checks;
    checks.NotNull(_serviceClient, "serviceClient");
    ServicesMultiPreconditions::HasUserAuth(checks, _serviceClient.get());
    checks.True(gameAccountId >= 0, "gameAccountId >= 0");
    checks.NotNullStruct(email, "email");
    if (!checks.IsSuccessful())
        return Refused<AccountInfo>(checks);
    VariantMap body{{"game_account_id", gameAccountId}};
    if (!email->empty())
        body.Set("email", *email);
    if (locale)
        body.Set("locale", *locale);
    return ParseIdentityServiceResponse<AccountInfo>(
        Send(Mode::User, AppPath("/user_account/email/attribute"), WebMethod::Post, std::move(body)),
        RecordReader<AccountInfo>());
}

IdentityTask<AccountUpdated> IdentityService::DetachLogin(std::int64_t gameAccountId, AuthenticationMethod method,
                                                          std::optional<InstallCredentials> installCredentials,
                                                          std::optional<std::string> locale)
{
    Core::MultiPreconditions checks;
    checks.NotNull(_serviceClient, "serviceClient");
    checks.True(gameAccountId >= 0, "gameAccountId >= 0");
    checks.NotNullStruct(installCredentials, "installCredentials");
    if (!checks.IsSuccessful())
        return Refused<AccountUpdated>(checks);
    VariantMap body;
    // The legacy guest login has no readable wire name, so the service gets an empty body for it.
    if (const std::string type = ToServiceString(method); ReadAuthenticationMethod(type)) {
        body.Set("login_type", type);
        body.Set("install_credentials", installCredentials->ToJson());
        if (locale)
            body.Set("locale", *locale);
    }
    return ParseIdentityServiceResponse<AccountUpdated>(
        Send(Mode::User, Format("{0}/v2/app/{1}/account/{2}/detachLogin", _baseEndpointPath, AppId(), gameAccountId),
             WebMethod::Post, std::move(body)),
        RecordReader<AccountUpdated>());
}

IdentityTask<AccountUpdated> IdentityService::Invalidate(std::optional<InstallCredentials> installCredentials,
                                                         std::optional<std::string> locale)
{
    Core::MultiPreconditions checks;
    checks.NotNull(_serviceClient, "serviceClient");
    ServicesMultiPreconditions::HasUserAuth(checks, _serviceClient.get());
    checks.NotNullStruct(installCredentials, "installCredentials");
    if (!checks.IsSuccessful())
        return Refused<AccountUpdated>(checks);
    VariantMap body{{"install_credentials", installCredentials->ToJson()}};
    if (locale)
        body.Set("locale", *locale);
    return ParseIdentityServiceResponse<AccountUpdated>(
        Send(Mode::User, AppPath("/account/invalidate"), WebMethod::Post, std::move(body)),
        RecordReader<AccountUpdated>());
}

} // namespace Corvane::Services
