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

class VerifyEmailLinkOrCodeCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    VerifyEmailLinkOrCodeCommand(std::optional<Services::VerificationMethod> method, LoginCredentials loginCredentials,
                                 Services::AuthContext context) :
        _verificationMethod(method), _loginCredentials(std::move(loginCredentials)), _authContext(context)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailVerification; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    std::optional<Services::VerificationMethod> _verificationMethod;
    LoginCredentials _loginCredentials;
    Services::AuthContext _authContext;
};

} // namespace Corvane::Authentication::Command
