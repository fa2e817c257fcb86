#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowV1.h"
#include "Runtime/IDisposable.h"

#include <vector>

namespace Corvane::Authentication {

using MigrationEitherResult = Core::Result<AccountDetails, LoginEither>;

/// The first version's migration of a legacy account into the identity service, in its error types.
class MigrationFlowBase : public IDisposable
{
public:
    void Dispose() override { Dispose(true); }
    virtual Task<MigrationEitherResult> MigrateV2(std::optional<LoginCredentials> loginCredentials,
                                                  std::vector<LoginCredentials> externalLogins,
                                                  bool partialFacebookMigrationEnabled);
    virtual Task<MigrationEitherResult> MigrateWithSession(std::optional<LoginCredentials> loginCredentials,
                                                           std::vector<LoginCredentials> externalLogins,
                                                           bool partialFacebookMigrationEnabled,
                                                           std::shared_ptr<Services::ServiceSession> session);
    virtual Task<LoginResult<Services::Brelin5Account>> RollbackVYISToBrelin5(std::optional<std::string> vyisToken,
                                                                              std::optional<std::string> password) = 0;
    virtual Task<MigrationEitherResult> RecoverAndMigrateV2(std::optional<LoginCredentials> loginCredentials);

protected:
    virtual void Dispose(bool disposing) = 0;
};

/// A migration repeated after a security challenge goes out under the session of the call that met it.
class MigrationFlow final : public MigrationFlowBase
{
public:
    using MigrationFlowBase::Dispose;

    MigrationFlow(std::shared_ptr<const AuthenticationFlowSettings> settings,
                  std::shared_ptr<Services::IdentityServiceBase> identityService,
                  std::shared_ptr<ISecurityChallengeResolver> securityChallengeResolver,
                  std::shared_ptr<IAuthenticationStore> authenticationStore);

    Task<MigrationEitherResult> MigrateV2(std::optional<LoginCredentials> loginCredentials,
                                          std::vector<LoginCredentials> externalLogins,
                                          bool partialFacebookMigrationEnabled) override;
    Task<MigrationEitherResult> MigrateWithSession(std::optional<LoginCredentials> loginCredentials,
                                                   std::vector<LoginCredentials> externalLogins,
                                                   bool partialFacebookMigrationEnabled,
                                                   std::shared_ptr<Services::ServiceSession> session) override;
    Task<LoginResult<Services::Brelin5Account>> RollbackVYISToBrelin5(std::optional<std::string> vyisToken,
                                                                      std::optional<std::string> password) override;
    Task<MigrationEitherResult> RecoverAndMigrateV2(std::optional<LoginCredentials> loginCredentials) override;

protected:
    void Dispose(bool disposing) override;

private:
    /// One migration request and its repeats after answered challenges; `recover` picks the operation.
    CommandTask<AccountDetails> Migrate(LoginCredentials loginCredentials, std::vector<LoginCredentials> externalLogins,
                                        bool partialFacebookMigrationEnabled,
                                        std::shared_ptr<Services::ServiceSession> session, bool recover);
    bool Usable(const std::optional<LoginCredentials>& loginCredentials) const;

    std::shared_ptr<const AuthenticationFlowSettings> _settings;
    std::shared_ptr<Services::IdentityServiceBase> _identityService;
    std::shared_ptr<ISecurityChallengeResolver> _securityChallengeResolver;
    std::shared_ptr<IAuthenticationStore> _authenticationStore;
    bool _isDisposed = false;
};

} // namespace Corvane::Authentication
