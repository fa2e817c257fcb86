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

class PromptConfirmAccountCreationCommand final : public IdentityCommandBase<OptInChoice>
{
public:
    PromptConfirmAccountCreationCommand(LoginCredentials loginCredentials, bool accountExists) :
        _loginCredentials(std::move(loginCredentials)), _accountExists(accountExists)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountCreation; }
    CommandTask<OptInChoice> OnExecute() override;

private:
    LoginCredentials _loginCredentials;
    bool _accountExists = false;
};

} // namespace Corvane::Authentication::Command
