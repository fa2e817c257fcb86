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

class ImpersonateCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit ImpersonateCommand(std::optional<AccountImpersonated> account) : _impersonatedAccount(std::move(account))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Impersonation; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<AccountImpersonated> _impersonatedAccount;
};

} // namespace Corvane::Authentication::Command
