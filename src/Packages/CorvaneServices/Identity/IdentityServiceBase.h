#pragma once

#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Common/ServiceSession.h"
#include "Packages/CorvaneServices/Identity/IdentityErrors.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"

#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include "Runtime/Task.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Services {

/// The outcome of an identity operation: the answer's value (none when the answer carried no data) or the
/// service's error.
template <class T> using IdentityResult = Core::Result<std::optional<T>, IdentityServiceError>;
using IdentityStatus = Core::Result<IdentityServiceError>;
template <class T> using IdentityTask = Task<IdentityResult<T>>;
/// The game account of each login asked for, in the order asked; none for a login without one.
using GameAccountsByLogin = std::vector<std::pair<LoginCredentials, std::optional<GameAccount>>>;

enum class ServiceEnvironment { Production = 0, Staging = 1, Staging2 = 2, Staging3 = 3 };
QUADREL_ENUM(ServiceEnvironment, Production, Staging, Staging2, Staging3)

/// The identity service's contract. The operations that older services lacked answer, by default, an error that
/// says so, without a request.
class IdentityServiceBase : public virtual Object
{
public:
    virtual IdentityTask<AccountCreated> Create(std::optional<LoginCredentials> login,
                                                std::optional<std::string> locale, std::optional<bool> marketingOptIn,
                                                std::optional<AdvertisingIds> advertisingIds,
                                                std::optional<SecurityLoginCredentials> securityLogin,
                                                std::optional<CustomAttributes> customAttributes) = 0;
    virtual IdentityTask<AccountCreated> PreauthAccountCreate(std::optional<std::string> locale) = 0;
    virtual IdentityTask<AccountCreated> Recover(std::optional<LoginCredentials> login,
                                                 std::optional<std::string> locale, std::optional<bool> marketingOptIn,
                                                 std::optional<AdvertisingIds> advertisingIds,
                                                 std::optional<SecurityLoginCredentials> securityLogin,
                                                 std::optional<CustomAttributes> customAttributes) = 0;
    virtual IdentityTask<AccountUpdated> Attach(std::optional<InstallCredentials> installCredentials,
                                                std::optional<LoginCredentials> login,
                                                std::optional<std::string> locale, std::optional<bool> marketingOptIn,
                                                std::optional<SecurityLoginCredentials> securityLogin,
                                                std::optional<CustomAttributes> customAttributes) = 0;
    virtual IdentityTask<AccountUpdated> RefreshToken(std::optional<InstallCredentials> installCredentials,
                                                      std::optional<VyisToken> token,
                                                      std::optional<SecurityLoginCredentials> securityLogin,
                                                      std::optional<SsoToken> ssoToken,
                                                      std::optional<CustomAttributes> customAttributes) = 0;
    virtual IdentityTask<AccountImpersonated> Impersonate(Pid playerId) = 0;
    virtual IdentityTask<VerificationMethod> RequestAuthCode(std::optional<LoginCredentials> login,
                                                             std::optional<std::string> locale,
                                                             std::optional<AuthContext> context) = 0;
    virtual IdentityTask<VerificationMethod> VerifyAccount(std::optional<LoginCredentials> login,
                                                           std::optional<std::string> locale,
                                                           std::optional<SsoToken> ssoToken) = 0;
    virtual IdentityTask<AccountInfo> Info(std::optional<LoginCredentials> login,
                                           std::optional<CustomAttributes> customAttributes) = 0;
    virtual IdentityTask<bool> UserAccountExists(std::optional<LoginCredentials> login) = 0;
    virtual IdentityTask<bool> GameAccountExists(std::optional<LoginCredentials> login) = 0;
    virtual IdentityTask<GameAccountsByLogin>
    GameAccountsFromLoginCredentials(std::optional<std::vector<LoginCredentials>> logins) = 0;
    virtual Task<IdentityStatus> UpdateEmail(std::optional<LoginCredentials> login,
                                             std::optional<InstallCredentials> installCredentials) = 0;
    virtual IdentityTask<AccountUpdated> ConfirmUpdateEmail(std::optional<LoginCredentials> login,
                                                            std::optional<InstallCredentials> installCredentials,
                                                            std::optional<CustomAttributes> customAttributes) = 0;
    virtual IdentityTask<AccountCreated> Migrate(std::optional<LoginCredentials> login,
                                                 std::optional<std::string> locale,
                                                 std::vector<LoginCredentials> externalLogins,
                                                 bool partialFacebookMigration,
                                                 std::optional<SecurityLoginCredentials> securityLogin,
                                                 std::optional<CustomAttributes> customAttributes) = 0;
    virtual IdentityTask<AccountCreated>
    MigrateWithSession(std::optional<LoginCredentials> login, std::optional<std::string> locale,
                       std::vector<LoginCredentials> externalLogins, bool partialFacebookMigration,
                       std::optional<SecurityLoginCredentials> securityLogin,
                       std::optional<CustomAttributes> customAttributes, std::shared_ptr<ServiceSession> session);
    virtual IdentityTask<Brelin5Account> RollbackVYISToBrelin5(std::optional<VyisToken> token,
                                                               std::optional<std::string> password) = 0;
    virtual IdentityTask<AccountCreated> RecoverAndMigrate(std::optional<LoginCredentials> login,
                                                           std::optional<std::string> locale,
                                                           std::optional<SecurityLoginCredentials> securityLogin,
                                                           std::optional<CustomAttributes> customAttributes) = 0;
    virtual IdentityTask<AccountCreated> RecoverWithCredentials(std::optional<InstallCredentials> installCredentials,
                                                                std::optional<CustomAttributes> customAttributes) = 0;
    virtual IdentityTask<WebAuthDetails>
    WebAuthInitialize(std::optional<VyisToken> preAuthToken, std::optional<VyisToken> vyisToken,
                      std::optional<LoginCredentials> platformLogin, std::optional<LoginCredentials> sessionCredentials,
                      std::optional<SsoToken> ssoToken, std::optional<std::string> locale);
    virtual IdentityTask<WebAuthDetails> WebAccountManageInitialize(std::optional<VyisToken> preAuthToken,
                                                                    std::optional<VyisToken> vyisToken,
                                                                    std::optional<std::string> locale);
    virtual IdentityTask<AccountCreated> WebAuthComplete(std::optional<LoginCredentials> sessionCredentials);
    virtual IdentityTask<LinkingCodeDetails> RequestLinkingCode();
    virtual IdentityTask<AccountUpdated> LinkingCodeComplete(std::optional<LoginCredentials> sessionCredentials);
    virtual Task<IdentityStatus> LinkingCodeCancel(std::optional<LoginCredentials> sessionCredentials);
    virtual IdentityTask<InitEmailAuthResult> InitEmailAuth(std::optional<std::string> email,
                                                            std::optional<std::string> locale,
                                                            std::optional<std::string> captchaToken,
                                                            std::optional<AuthContext> context,
                                                            bool requireVerification);
    virtual IdentityTask<VerifyEmailAuthResult> VerifyEmailAuth(std::optional<std::string> email,
                                                                std::optional<std::string> authCode,
                                                                std::optional<std::string> locale);
    virtual IdentityTask<AccountInfo> AttributeEmail(std::int64_t gameAccountId, std::optional<std::string> email,
                                                     std::optional<std::string> locale);
    virtual IdentityTask<AccountUpdated> DetachLogin(std::int64_t gameAccountId, AuthenticationMethod method,
                                                     std::optional<InstallCredentials> installCredentials,
                                                     std::optional<std::string> locale);
    virtual IdentityTask<AccountUpdated> Invalidate(std::optional<InstallCredentials> installCredentials,
                                                    std::optional<std::string> locale);

protected:
    /// The default answer of an operation this contract adds later: an error without a value, naming it.
    template <class T> static IdentityTask<T> NotImplemented(std::string_view lead, bool comma = true)
    {
        return IdentityTask<T>::FromResult(IdentityResult<T>::Error(
            IdentityServiceError{},
            std::string(lead) + (comma ? ", " : " ") +
                "defined in the base class for backwards compatibility, is not truly implemented in the base class"));
    }
};

} // namespace Corvane::Services
