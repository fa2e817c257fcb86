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

class AttachEmailCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    AttachEmailCommand(std::optional<LoginCredentials> loginCredentials, Services::AuthContext context) :
        _loginCredentials(std::move(loginCredentials)), _authContext(context)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Attach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
    Services::AuthContext _authContext;
};

} // namespace Corvane::Authentication::Command
