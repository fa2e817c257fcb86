#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Runtime/IDisposable.h"

#include <vector>

namespace Corvane::Authentication::V2 {

using MigrationResult = Core::Result<Services::Brelin5Account, IdentityErrorInfo>;

/// Moves a legacy account of the maker into the identity service, and back.
class MigrationFlowBase : public IDisposable
{
public:
    void Dispose() override { Dispose(true); }
    virtual CommandTask<AccountDetails> MigrateV2(std::optional<LoginCredentials> loginCredentials,
                                                  std::vector<LoginCredentials> externalLogins,
                                                  bool partialFacebookMigrationEnabled);
    virtual CommandTask<AccountDetails> MigrateWithSession(std::optional<LoginCredentials> loginCredentials,
                                                           std::vector<LoginCredentials> externalLogins,
                                                           bool partialFacebookMigrationEnabled,
                                                           std::shared_ptr<Services::ServiceSession> session);
    virtual Task<MigrationResult> RollbackVYISToBrelin5(std::optional<std::string> vyisToken,
                                                        std::optional<std::string> password) = 0;
    virtual CommandTask<AccountDetails> RecoverAndMigrateV2(std::optional<LoginCredentials> loginCredentials);

protected:
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Authentication::V2
