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

namespace Corvane::Authentication::Command {

class InitEmailAuthCommand final : public IdentityCommandBase<Services::InitEmailAuthResult>
{
public:
    InitEmailAuthCommand(std::string email, Services::AuthContext context, std::string actionName,
                         std::optional<std::string> captchaToken) :
        _email(std::move(email)), _authContext(context), _actionName(std::move(actionName)),
        _captchaToken(std::move(captchaToken))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailVerification; }
    CommandTask<Services::InitEmailAuthResult> OnExecute() override;

private:
    std::string _email;
    Services::AuthContext _authContext;
    std::string _actionName;
    std::optional<std::string> _captchaToken;
};

} // namespace Corvane::Authentication::Command
