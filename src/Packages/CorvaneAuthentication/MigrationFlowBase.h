/*
 * Sets the contract for migration flows: migrations answer with account details or an either-typed
 * login error, and disposal runs through one overridable step. Migration calls have default
 * bodies, while rollback and Dispose(bool) must be supplied by the derived class.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowBase.h"
#include "Runtime/IDisposable.h"

#include <vector>

namespace Corvane::Authentication {

using MigrationEitherResult = Core::Result<AccountDetails, LoginEither>;

/// The first version's migration of a legacy account into the identity service, in its error types.
class MigrationFlowBase : public IDisposable
{
public:
    // The public entry to disposal; derived classes put their work into Dispose(bool), which gets
    // true from here.
    void Dispose() override { Dispose(true); }
    virtual Task<MigrationEitherResult> MigrateV2(std::optional<LoginCredentials> loginCredentials,
                                                  std::vector<LoginCredentials> externalLogins,
                                                  bool partialFacebookMigrationEnabled);
    virtual Task<MigrationEitherResult> MigrateWithSession(std::optional<LoginCredentials> loginCredentials,
                                                           std::vector<LoginCredentials> externalLogins,
                                                           bool partialFacebookMigrationEnabled,
                                                           std::shared_ptr<Services::ServiceSession> session);
    // Pure virtual, unlike the migrations, so a derived flow without a rollback cannot be
    // instantiated.
    virtual Task<LoginResult<Services::Brelin5Account>> RollbackVYISToBrelin5(std::optional<std::string> vyisToken,
                                                                              std::optional<std::string> password) = 0;
    virtual Task<MigrationEitherResult> RecoverAndMigrateV2(std::optional<LoginCredentials> loginCredentials);

protected:
    // Overriding it in a derived class hides the public overload there unless a using-declaration
    // restores it.
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Authentication
