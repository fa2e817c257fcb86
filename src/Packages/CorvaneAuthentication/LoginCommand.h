/*
 * Keeps the chosen authentication method and the create-if-missing choice for one login; OnExecute
 * picks the route from the method and answers with account details or an error.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"

namespace Corvane::Authentication::Command {

class LoginCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    LoginCommand(AuthenticationMethod method, bool createGameAccountIfNotFound) :
        _authMethod(method), _createGameAccountIfNotFound(createGameAccountIfNotFound)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Login; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    AuthenticationMethod _authMethod;
    // Handed to the launcher's create-or-recover commands as it stands, also on the second
    // Facebook attempt.
    bool _createGameAccountIfNotFound = false;
};

} // namespace Corvane::Authentication::Command
