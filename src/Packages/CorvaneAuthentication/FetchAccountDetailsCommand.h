/*
 * Declares the command that refreshes the session's account data, run through the base's `Execute`
 * with the credentials given at construction.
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
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

namespace Corvane::Authentication::Command {

class FetchAccountDetailsCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    explicit FetchAccountDetailsCommand(std::optional<LoginCredentials> loginCredentials) :
        _loginCredentials(std::move(loginCredentials))
    {}

protected:
    // Stands on the errors that the base builds for preconditions, cancellation and exceptions; a
    // refusal by the service is reported under `Info` instead.
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::Login; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<LoginCredentials> _loginCredentials;
};

} // namespace Corvane::Authentication::Command
