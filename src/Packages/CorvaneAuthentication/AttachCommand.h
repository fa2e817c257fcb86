#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"

namespace Corvane::Authentication::Command {

class AttachCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    AttachCommand(AuthenticationMethod method, Services::AuthContext context) :
        _authMethod(method), _authContext(context)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Attach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    AuthenticationMethod _authMethod;
    Services::AuthContext _authContext;
};

} // namespace Corvane::Authentication::Command
