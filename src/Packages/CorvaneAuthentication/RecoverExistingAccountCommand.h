#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneCore/ErrorHandling/Unit.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

namespace Corvane::Authentication::Command {

class RecoverExistingAccountCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    RecoverExistingAccountCommand(std::optional<LoginCredentials> loginCredentials,
                                  std::optional<Services::SecurityLoginCredentials> securityLogin,
                                  bool createGameAccountIfNotFound) :
        _loginCredentials(std::move(loginCredentials)), _securityLoginCredentials(std::move(securityLogin)),
        _createGameAccountIfNotFound(createGameAccountIfNotFound)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountRecovery; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
    std::optional<Services::SecurityLoginCredentials> _securityLoginCredentials;
    bool _createGameAccountIfNotFound = false;
};

} // namespace Corvane::Authentication::Command
