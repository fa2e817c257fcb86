#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneCore/ErrorHandling/Unit.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

namespace Corvane::Authentication::Command {

class CreateOrRecoverAccountWithEmailCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    CreateOrRecoverAccountWithEmailCommand(std::optional<LoginCredentials> loginCredentials,
                                           bool createGameAccountIfNotFound) :
        _loginCredentials(std::move(loginCredentials)), _createGameAccountIfNotFound(createGameAccountIfNotFound)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountCreation; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
    bool _createGameAccountIfNotFound = false;
};

} // namespace Corvane::Authentication::Command
