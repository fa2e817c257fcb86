#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneCore/ErrorHandling/Unit.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityAnswers.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

namespace Corvane::Authentication::Command {

class ResolveSecurityChallengeCommand final : public IdentityCommandBase<Services::SecurityLoginCredentials>
{
public:
    ResolveSecurityChallengeCommand(std::optional<Services::SecurityChallengeInfo> info,
                                    std::optional<LoginCredentials> loginCredentials) :
        _securityChallengeInfo(std::move(info)), _loginCredentials(std::move(loginCredentials))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::SecurityChallenge; }
    CommandTask<Services::SecurityLoginCredentials> OnExecute() override;

private:
    CommandTask<Services::SecurityLoginCredentials> SolveCaptcha();

    std::optional<Services::SecurityChallengeInfo> _securityChallengeInfo;
    std::optional<LoginCredentials> _loginCredentials;
};

} // namespace Corvane::Authentication::Command
