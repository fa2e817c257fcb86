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
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"
#include "Runtime/Task.h"

namespace Corvane::Authentication::Command {

/// Asks the player for the code that confirms a new address, and confirms the change with it.
class PromptConfirmAuthCodeLoopCommand final : public IdentityCommandBase<LoginCredentials>
{
public:
    explicit PromptConfirmAuthCodeLoopCommand(std::string emailAddress) : _emailAddress(std::move(emailAddress)) {}

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::AuthenticationSecret; }
    CommandTask<LoginCredentials> OnExecute() override;

public:
    /// The prompt's delegates.
    Task<V2::CredentialsResult> Submit(LoginCredentials credentials);
    Task<V2::CodeStatus> RequestAuthCode();

private:
    std::string _emailAddress;
};

} // namespace Corvane::Authentication::Command
