#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"

namespace Corvane::Authentication::Command {

class DetachCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit DetachCommand(AuthenticationMethod method) : _authMethod(method) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Detach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    AuthenticationMethod _authMethod;
};

} // namespace Corvane::Authentication::Command
