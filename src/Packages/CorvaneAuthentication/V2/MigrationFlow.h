#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowSettings.h"
#include "Packages/CorvaneAuthentication/V2/IAuthenticationStore.h"
#include "Packages/CorvaneAuthentication/V2/ISecurityChallengeResolver.h"
#include "Packages/CorvaneAuthentication/V2/MigrationFlowBase.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"

#include <functional>
#include <vector>

namespace Corvane::Authentication::V2::Impl {

/// Sends the migration requests with the settings' locale and attributes, keeps the migrated account through the
/// authentication store and answers a security challenge through the resolver. A migration repeated after a
/// challenge goes out under the session of the call that met it.
class MigrationFlow final : public MigrationFlowBase
{
public:
    using MigrationFlowBase::Dispose;

    MigrationFlow(std::shared_ptr<const AuthenticationFlowSettings> settings,
                  std::shared_ptr<Services::IdentityServiceBase> identityService,
                  std::shared_ptr<ISecurityChallengeResolver> securityChallengeResolver,
                  std::shared_ptr<IAuthenticationStore> authenticationStore);

    CommandTask<AccountDetails> MigrateV2(std::optional<LoginCredentials> loginCredentials,
                                          std::vector<LoginCredentials> externalLogins,
                                          bool partialFacebookMigrationEnabled) override;
    CommandTask<AccountDetails> MigrateWithSession(std::optional<LoginCredentials> loginCredentials,
                                                   std::vector<LoginCredentials> externalLogins,
                                                   bool partialFacebookMigrationEnabled,
                                                   std::shared_ptr<Services::ServiceSession> session) override;
    Task<MigrationResult> RollbackVYISToBrelin5(std::optional<std::string> vyisToken,
                                                std::optional<std::string> password) override;
    CommandTask<AccountDetails> RecoverAndMigrateV2(std::optional<LoginCredentials> loginCredentials) override;

protected:
    void Dispose(bool disposing) override;

private:
    CommandTask<AccountDetails> MigrateToVyis(LoginCredentials loginCredentials,
                                              std::vector<LoginCredentials> externalLogins,
                                              bool partialFacebookMigrationEnabled,
                                              std::optional<Services::SecurityLoginCredentials> securityLogin,
                                              std::shared_ptr<Services::ServiceSession> session);
    CommandTask<AccountDetails>
    RecoverAndMigrateToVyis(LoginCredentials loginCredentials,
                            std::optional<Services::SecurityLoginCredentials> securityLogin);
    bool Usable(const std::optional<LoginCredentials>& loginCredentials) const;
    std::function<void(const AccountDetails&)> Store() const;

    std::shared_ptr<const AuthenticationFlowSettings> _settings;
    std::shared_ptr<Services::IdentityServiceBase> _identityService;
    std::shared_ptr<ISecurityChallengeResolver> _securityChallengeResolver;
    std::shared_ptr<IAuthenticationStore> _authenticationStore;
    bool _isDisposed = false;
};

} // namespace Corvane::Authentication::V2::Impl
