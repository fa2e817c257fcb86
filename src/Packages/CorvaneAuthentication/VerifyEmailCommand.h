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

class VerifyEmailCommand final : public IdentityCommandBase<EmailVerificationResult>
{
public:
    VerifyEmailCommand(std::string email, Services::AuthContext context) :
        _email(std::move(email)), _authContext(context),
        _actionName(context == Services::AuthContext::CreateOrRecover ? "Login" : "Attach"),
        _accountExists(context != Services::AuthContext::CreateOrRecover)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailVerification; }
    CommandTask<EmailVerificationResult> OnExecute() override;

private:
    std::string _email;
    Services::AuthContext _authContext;
    std::string _actionName;
    bool _accountExists = false;
};

} // namespace Corvane::Authentication::Command
