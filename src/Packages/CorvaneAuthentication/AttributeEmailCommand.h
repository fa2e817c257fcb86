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
#include "Runtime/Task.h"

namespace Corvane::Authentication::Command {

/// Attributes the player's e-mail address to this game: by attaching one when the account has none, else by
/// confirming (and proving, when unverified) or changing the address the player gives.
class AttributeEmailCommand final : public IdentityCommandBase<AccountDetails>
{
public:
    /// The submit of the attribution prompt.
    CommandTask<AccountDetails> OnAttributionSubmit(LoginCredentials loginCredentials);

protected:
    IdentityErrorCategory ErrorCategory() const override { return IdentityErrorCategory::EmailAttribution; }
    CommandTask<AccountDetails> OnExecute() override;

private:
    Task<> EmailAttributionComplete(std::string email, bool createOrAttach);
    CommandResult<AccountDetails> Recategorised(const CommandStatus& failed) const;
};

} // namespace Corvane::Authentication::Command
