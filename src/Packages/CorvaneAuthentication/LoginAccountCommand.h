/*
 * Carries an optional account and optional security login credentials into a login that answers
 * with account details. The base class gets its result through OnExecute, and ErrorCategory files
 * failures under Login.
 */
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

namespace Corvane::Authentication::Command {

class LoginAccountCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    // Both arguments are taken by value and moved into the fields. Neither is checked here, so
    // OnExecute can meet either of them empty.
    LoginAccountCommand(std::optional<AccountDetails> account,
                        std::optional<Services::SecurityLoginCredentials> securityLogin) :
        _account(std::move(account)), _securityLoginCredentials(std::move(securityLogin))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Login; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<AccountDetails> _account;
    std::optional<Services::SecurityLoginCredentials> _securityLoginCredentials;
};

} // namespace Corvane::Authentication::Command
