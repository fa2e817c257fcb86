/*
 * Changes the email address of the logged-in account in two waits: the identity service takes the
 * update, then the launcher prompts for an auth code. Preconditions are checked before the first
 * wait, and a failure at either stage ends the command with an error that carries the login
 * credentials.
 */
#include "Packages/CorvaneAuthentication/UpdateEmailCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityErrors.h"

namespace Corvane::Authentication::Command {

using Services::IdentityServiceErrorCategory;

using C = IdentityServiceErrorCategory;

CommandTask<AccountDetails> UpdateEmailCommand::OnExecute()
{
    const std::optional<AccountDetails> current = Context().Account();
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_loginCredentials, "LoginCredentials are null.");
    checks.NotNullStruct(current, "Not logged in.");
    // This check is evaluated even when the one above has failed, so current is tested again
    // before it is dereferenced.
    checks.True(current && current->HasUserAccountAuthContext(),
                "Updating email address is not allowed when there is no VYUA auth context in the VYIS token. Game "
                "client can check it with AccountDetails.HasUserAccountAuthContext().");
    // Past this point both optionals hold a value, which the dereferences below rely on.
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto sent = co_await IdentityService().UpdateEmail(_loginCredentials, current->Install);
    if (!sent.IsSuccessful()) {
        const IdentityServiceError error = sent.ErrorValue();
        // AccessDenied is reported as a Preconditions error with a fixed text; other service
        // errors keep the service's message.
        if (error.Category == C::AccessDenied)
            co_return CommandResult<AccountDetails>::Error(
                IdentityErrorInfo(IdentityError::Preconditions, ErrorCategory(),
                                  "UpdateEmail failed: Attempt to update an unverified email.", _loginCredentials));
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo::FromService(
            error, ErrorCategory(), "UpdateEmail failed: " + error.Message, _loginCredentials));
    }
    const auto confirmed =
        co_await Context().Launcher().PromptConfirmAuthCodeLoop(_loginCredentials->Identifier.value_or(""));
    // A successful answer without a secret counts as canceled too.
    if (!confirmed.IsSuccessful() || !confirmed.SuccessValue().Secret)
        co_return CommandResult<AccountDetails>::Error(IdentityErrorInfo(
            IdentityError::Canceled, ErrorCategory(), "User canceled getting an auth code", _loginCredentials));
    // The account is read again because it may have changed during the waits; the copy from the
    // start serves if there is none now.
    co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(*current));
}

} // namespace Corvane::Authentication::Command
