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

class ResolveEmailAuthSecurityChallengeCommand final : public IdentityCommandBase<Services::SecurityLoginCredentials>
{
public:
    explicit ResolveEmailAuthSecurityChallengeCommand(std::optional<std::string> email) : _email(std::move(email)) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AuthenticationSecret; }
    CommandTask<Services::SecurityLoginCredentials> OnExecute() override;

private:
    std::optional<std::string> _email;
};

} // namespace Corvane::Authentication::Command
