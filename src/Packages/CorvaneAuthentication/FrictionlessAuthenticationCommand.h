/*
 * Declares the command for a sign-in without input; it takes no arguments, because its candidates
 * come from the context's token store and channels.
 */
#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"

namespace Corvane::Authentication::Command {

class FrictionlessAuthenticationCommand final : public IdentityCommandBase<AccountDetails>
{
protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Login; }
    CommandTask<AccountDetails> OnExecute() override;
};

} // namespace Corvane::Authentication::Command
