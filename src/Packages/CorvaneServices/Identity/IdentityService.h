#pragma once

#include "Packages/CorvaneServices/Common/ServiceClientBase.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"

#include <functional>
#include <vector>

namespace Corvane::Services {

/// The client of the maker's identity service. It keeps no state beyond its client and base path; every operation
/// sends one request and turns the answer, or the failure, into its result. Unmet preconditions send nothing.
class IdentityService final : public IdentityServiceBase
{
public:
    enum class SessionType { User = 0, Public = 1 };

    /// The base path of each environment's identity service.
    static std::string_view EndpointPath(ServiceEnvironment environment);

    IdentityService(std::shared_ptr<ServiceClientBase> serviceClient, ServiceEnvironment serviceEnvironment);

    IdentityTask<AccountCreated> Create(std::optional<LoginCredentials> login, std::optional<std::string> locale,
                                        std::optional<bool> marketingOptIn,
                                        std::optional<AdvertisingIds> advertisingIds,
                                        std::optional<SecurityLoginCredentials> securityLogin,
                                        std::optional<CustomAttributes> customAttributes) override;
    IdentityTask<AccountCreated> PreauthAccountCreate(std::optional<std::string> locale) override;
    IdentityTask<AccountCreated> Recover(std::optional<LoginCredentials> login, std::optional<std::string> locale,
                                         std::optional<bool> marketingOptIn,
                                         std::optional<AdvertisingIds> advertisingIds,
                                         std::optional<SecurityLoginCredentials> securityLogin,
                                         std::optional<CustomAttributes> customAttributes) override;
    IdentityTask<AccountUpdated> Attach(std::optional<InstallCredentials> installCredentials,
                                        std::optional<LoginCredentials> login, std::optional<std::string> locale,
                                        std::optional<bool> marketingOptIn,
                                        std::optional<SecurityLoginCredentials> securityLogin,
                                        std::optional<CustomAttributes> customAttributes) override;
    IdentityTask<AccountUpdated> RefreshToken(std::optional<InstallCredentials> installCredentials,
                                              std::optional<VyisToken> token,
                                              std::optional<SecurityLoginCredentials> securityLogin,
                                              std::optional<SsoToken> ssoToken,
                                              std::optional<CustomAttributes> customAttributes) override;
    IdentityTask<AccountImpersonated> Impersonate(Pid playerId) override;
    IdentityTask<VerificationMethod> RequestAuthCode(std::optional<LoginCredentials> login,
                                                     std::optional<std::string> locale,
                                                     std::optional<AuthContext> context) override;
    IdentityTask<VerificationMethod> VerifyAccount(std::optional<LoginCredentials> login,
                                                   std::optional<std::string> locale,
                                                   std::optional<SsoToken> ssoToken) override;
    IdentityTask<AccountInfo> Info(std::optional<LoginCredentials> login,
                                   std::optional<CustomAttributes> customAttributes) override;
    IdentityTask<bool> UserAccountExists(std::optional<LoginCredentials> login) override;
    IdentityTask<bool> GameAccountExists(std::optional<LoginCredentials> login) override;
    IdentityTask<GameAccountsByLogin>
    GameAccountsFromLoginCredentials(std::optional<std::vector<LoginCredentials>> logins) override;
    Task<IdentityStatus> UpdateEmail(std::optional<LoginCredentials> login,
                                     std::optional<InstallCredentials> installCredentials) override;
    IdentityTask<AccountUpdated> ConfirmUpdateEmail(std::optional<LoginCredentials> login,
                                                    std::optional<InstallCredentials> installCredentials,
                                                    std::optional<CustomAttributes> customAttributes) override;
    IdentityTask<AccountCreated> Migrate(std::optional<LoginCredentials> login, std::optional<std::string> locale,
                                         std::vector<LoginCredentials> externalLogins, bool partialFacebookMigration,
                                         std::optional<SecurityLoginCredentials> securityLogin,
                                         std::optional<CustomAttributes> customAttributes) override;
    IdentityTask<AccountCreated> MigrateWithSession(std::optional<LoginCredentials> login,
                                                    std::optional<std::string> locale,
                                                    std::vector<LoginCredentials> externalLogins,
                                                    bool partialFacebookMigration,
                                                    std::optional<SecurityLoginCredentials> securityLogin,
                                                    std::optional<CustomAttributes> customAttributes,
                                                    std::shared_ptr<ServiceSession> session) override;
    IdentityTask<Brelin5Account> RollbackVYISToBrelin5(std::optional<VyisToken> token,
                                                       std::optional<std::string> password) override;
    IdentityTask<AccountCreated> RecoverAndMigrate(std::optional<LoginCredentials> login,
                                                   std::optional<std::string> locale,
                                                   std::optional<SecurityLoginCredentials> securityLogin,
                                                   std::optional<CustomAttributes> customAttributes) override;
    IdentityTask<AccountCreated> RecoverWithCredentials(std::optional<InstallCredentials> installCredentials,
                                                        std::optional<CustomAttributes> customAttributes) override;
    IdentityTask<WebAuthDetails>
    WebAuthInitialize(std::optional<VyisToken> preAuthToken, std::optional<VyisToken> vyisToken,
                      std::optional<LoginCredentials> platformLogin, std::optional<LoginCredentials> sessionCredentials,
                      std::optional<SsoToken> ssoToken, std::optional<std::string> locale) override;
    IdentityTask<WebAuthDetails> WebAccountManageInitialize(std::optional<VyisToken> preAuthToken,
                                                            std::optional<VyisToken> vyisToken,
                                                            std::optional<std::string> locale) override;
    IdentityTask<AccountCreated> WebAuthComplete(std::optional<LoginCredentials> sessionCredentials) override;
    IdentityTask<LinkingCodeDetails> RequestLinkingCode() override;
    IdentityTask<AccountUpdated> LinkingCodeComplete(std::optional<LoginCredentials> sessionCredentials) override;
    Task<IdentityStatus> LinkingCodeCancel(std::optional<LoginCredentials> sessionCredentials) override;
    IdentityTask<InitEmailAuthResult> InitEmailAuth(std::optional<std::string> email, std::optional<std::string> locale,
                                                    std::optional<std::string> captchaToken,
                                                    std::optional<AuthContext> context,
                                                    bool requireVerification) override;
    IdentityTask<VerifyEmailAuthResult> VerifyEmailAuth(std::optional<std::string> email,
                                                        std::optional<std::string> authCode,
                                                        std::optional<std::string> locale) override;
    IdentityTask<AccountInfo> AttributeEmail(std::int64_t gameAccountId, std::optional<std::string> email,
                                             std::optional<std::string> locale) override;
    IdentityTask<AccountUpdated> DetachLogin(std::int64_t gameAccountId, AuthenticationMethod method,
                                             std::optional<InstallCredentials> installCredentials,
                                             std::optional<std::string> locale) override;
    IdentityTask<AccountUpdated> Invalidate(std::optional<InstallCredentials> installCredentials,
                                            std::optional<std::string> locale) override;

    /// Reads a record from the answer's data.
    template <class T> using DataReader = std::function<std::optional<T>(const Core::Variant&)>;

    /// The answer, or the failure, of one request as an identity result.
    template <class T>
    static IdentityTask<T> ParseIdentityServiceResponse(Task<ServiceTextResult> request, DataReader<T> read);
    static Task<IdentityStatus> ParseIdentityServiceResponse(Task<ServiceTextResult> request);

private:
    enum class Mode { Open, User, Session };

    std::string AppPath(std::string_view suffix) const;
    std::string AppId() const;
    Task<ServiceTextResult> Send(Mode mode, std::string path, Core::WebMethod method, Core::VariantMap body,
                                 std::shared_ptr<ServiceSession> session = nullptr) const;
    template <class T> static IdentityTask<T> Refused(const Core::MultiPreconditions& checks);
    /// Asks, signed in by nobody, whether the login has an account of the kind that `path` names.
    IdentityTask<bool> AccountExists(std::optional<LoginCredentials> login, std::string path, DataReader<bool> read);

    std::shared_ptr<ServiceClientBase> _serviceClient;
    std::string _baseEndpointPath;
};

} // namespace Corvane::Services
