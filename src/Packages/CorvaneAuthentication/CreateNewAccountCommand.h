#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowTrackingBase.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneCore/ErrorHandling/Unit.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

namespace Corvane::Authentication::Command {

class CreateNewAccountCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    CreateNewAccountCommand(std::optional<LoginCredentials> loginCredentials,
                            std::optional<Services::SecurityLoginCredentials> securityLogin) :
        _loginCredentials(std::move(loginCredentials)), _securityLoginCredentials(std::move(securityLogin))
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AccountCreation; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    void Track(TrackPromptAction action, ContextOrError context = std::nullopt) const;

    std::optional<LoginCredentials> _loginCredentials;
    std::optional<Services::SecurityLoginCredentials> _securityLoginCredentials;
};

} // namespace Corvane::Authentication::Command
