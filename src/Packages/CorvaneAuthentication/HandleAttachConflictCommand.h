/*
 * Declares the command that settles an attach refused because the login belongs to another
 * account. It is built from the error of that attach, which carries the login and the other
 * player's id.
 */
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

class HandleAttachConflictCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    HandleAttachConflictCommand(std::optional<IdentityErrorInfo> errorInfo, AuthenticationMethod method) :
        _errorInfo(std::move(errorInfo)), _authMethod(method)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Attach; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    // Optional only as an input: the run fails its preconditions when it is empty.
    std::optional<IdentityErrorInfo> _errorInfo;
    // Passed on to the app's recovery prompt; the login itself comes from the error.
    AuthenticationMethod _authMethod;
};

} // namespace Corvane::Authentication::Command
