#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneCore/ErrorHandling/Unit.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"

namespace Corvane::Authentication::Command {

class RecoverWithCredentialsCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit RecoverWithCredentialsCommand(std::optional<InstallCredentials> installCredentials) :
        _installCredentials(std::move(installCredentials))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountRecovery; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<InstallCredentials> _installCredentials;
};

} // namespace Corvane::Authentication::Command
