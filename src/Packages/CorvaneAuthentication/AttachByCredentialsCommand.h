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

class AttachByCredentialsCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    AttachByCredentialsCommand(std::optional<LoginCredentials> loginCredentials,
                               std::optional<Services::SecurityLoginCredentials> securityLogin) :
        _loginCredentials(std::move(loginCredentials)), _securityLoginCredentials(std::move(securityLogin))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Attach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
    std::optional<Services::SecurityLoginCredentials> _securityLoginCredentials;
};

} // namespace Corvane::Authentication::Command
