#pragma once

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationFlowUtils.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/IdentityCommandBase.h"
#include "Packages/CorvaneAuthentication/V2/CorvaneAccountAuthCodeFlowBase.h"
#include "Packages/CorvaneCore/ErrorHandling/Unit.h"
#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"
#include "Runtime/Task.h"

namespace Corvane::Authentication::Command {

/// Asks the player for the code of an account login and answers the proven credentials; empty ones when the player
/// cancelled.
class PromptAuthCodeLoopCommand final : public IdentityCommandBase<LoginCredentials>
{
public:
    PromptAuthCodeLoopCommand(std::string emailAddress, Services::AuthContext context) :
        _emailAddress(std::move(emailAddress)), _authContext(context)
    {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AuthenticationSecret; }
    CommandTask<LoginCredentials> OnExecute() override;

public:
    /// The prompt's delegates.
    Task<V2::CredentialsResult> Submit(LoginCredentials credentials);
    Task<V2::CodeStatus> RequestAuthCode();

private:
    std::string _emailAddress;
    Services::AuthContext _authContext;
};

} // namespace Corvane::Authentication::Command
