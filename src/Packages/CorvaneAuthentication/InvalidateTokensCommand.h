#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"

namespace Corvane::Authentication::Command {

class InvalidateTokensCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit InvalidateTokensCommand(bool saveNewToken) : _saveNewToken(saveNewToken) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::InvalidateTokens; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    bool _saveNewToken = false;
};

} // namespace Corvane::Authentication::Command
