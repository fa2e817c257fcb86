/*
 * Declares the working migration flow, which joins the settings, the identity service, the
 * challenge resolver and the authentication store. The public calls check their input and the
 * state of the flow, then share one private request loop for migration and recovery. Results are
 * awaited, so the flow has to stay alive until the returned tasks have finished.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowSettings.h"
#include "Packages/CorvaneAuthentication/IAuthenticationStore.h"
#include "Packages/CorvaneAuthentication/ISecurityChallengeResolver.h"
#include "Packages/CorvaneAuthentication/MigrationFlowBase.h"
#include "Packages/CorvaneServices/Identity/IdentityServiceBase.h"

#include <vector>

namespace Corvane::Authentication {

/// A migration repeated after a security challenge goes out under the session of the call that met it.
class MigrationFlow final : public MigrationFlowBase
{
public:
    using MigrationFlowBase::Dispose;

    // Does not throw for a missing collaborator; the flow is then built in an unusable state and
    // its calls answer Preconditions errors.
    MigrationFlow(std::shared_ptr<const AuthenticationFlowSettings> settings,
                  std::shared_ptr<Services::IdentityServiceBase> identityService,
                  std::shared_ptr<ISecurityChallengeResolver> securityChallengeResolver,
                  std::shared_ptr<IAuthenticationStore> authenticationStore);

    Task<MigrationEitherResult> MigrateV2(std::optional<LoginCredentials> loginCredentials,
                                          std::vector<LoginCredentials> externalLogins,
                                          bool partialFacebookMigrationEnabled) override;
    // The session may be null, which is what MigrateV2 passes. It applies to the first request and
    // to its repeats.
    Task<MigrationEitherResult> MigrateWithSession(std::optional<LoginCredentials> loginCredentials,
                                                   std::vector<LoginCredentials> externalLogins,
                                                   bool partialFacebookMigrationEnabled,
                                                   std::shared_ptr<Services::ServiceSession> session) override;
    Task<LoginResult<Services::Brelin5Account>> RollbackVYISToBrelin5(std::optional<std::string> vyisToken,
                                                                      std::optional<std::string> password) override;
    Task<MigrationEitherResult> RecoverAndMigrateV2(std::optional<LoginCredentials> loginCredentials) override;

protected:
    // Declaring this overload would hide the base's Dispose() without arguments, which is why the
    // using-declaration above brings it back.
    void Dispose(bool disposing) override;

private:
    /// One migration request and its repeats after answered challenges; `recover` picks the operation.
    CommandTask<AccountDetails> Migrate(LoginCredentials loginCredentials, std::vector<LoginCredentials> externalLogins,
                                        bool partialFacebookMigrationEnabled,
                                        std::shared_ptr<Services::ServiceSession> session, bool recover);
    // True when the flow is neither disposed nor without its collaborators and the credentials are
    // present. Callers rely on it before they dereference the optional.
    bool Usable(const std::optional<LoginCredentials>& loginCredentials) const;

    // These four are either all set or all null, and they do not change after construction. Code
    // that sets one alone would break Usable, which looks only at the identity service.
    std::shared_ptr<const AuthenticationFlowSettings> _settings;
    std::shared_ptr<Services::IdentityServiceBase> _identityService;
    std::shared_ptr<ISecurityChallengeResolver> _securityChallengeResolver;
    std::shared_ptr<IAuthenticationStore> _authenticationStore;
    // Goes from false to true once and is not reset.
    bool _isDisposed = false;
};

} // namespace Corvane::Authentication
