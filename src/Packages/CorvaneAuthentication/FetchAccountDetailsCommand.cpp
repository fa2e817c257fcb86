/*
 * Asks the identity service about an account by its install credentials and brings the current
 * session up to date with the answer. The run passes the collected checks, then the request, then
 * a comparison with the session's account. The session is written only when the game or the user
 * part differs, and the account returned is read from the context after that write.
 */
#include "Packages/CorvaneAuthentication/FetchAccountDetailsCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"
#include "Packages/CorvaneServices/Identity/IdentityErrors.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"

namespace Corvane::Authentication::Command {

CommandTask<AccountDetails> FetchAccountDetailsCommand::OnExecute()
{
    Core::MultiPreconditions checks;
    checks.NotNullStruct(_loginCredentials, "Login Credentials is null");
    // Collected checks do not stop at the first failure, so this line runs without credentials too
    // and has to test them before it reads the type.
    checks.True(_loginCredentials && _loginCredentials->Type == AuthenticationMethod::InstallCredentials,
                "Not install credentials");
    checks.True(Context().ServiceClient()->HasUserAuth(), "No User Auth Session");
    if (!checks.IsSuccessful())
        co_return CommandResult<AccountDetails>::Error(PreconditionError());
    const auto info = co_await IdentityService().Info(_loginCredentials, Settings().CustomAttributes());
    if (!info.IsSuccessful()) {
        const IdentityServiceError error = info.ErrorValue();
        co_return CommandResult<AccountDetails>::Error(
            IdentityErrorInfo::FromService(error, IdentityErrorCategory::Info,
                                           "Fetching Account failed. Message: " + error.Message, _loginCredentials));
    }
    std::optional<AccountDetails> current = Context().Account();
    if (current && info.SuccessValue() &&
        (info.SuccessValue()->Game != current->Game || info.SuccessValue()->User != current->User)) {
        current->UpdateAccountInfo(*info.SuccessValue());
        Context().SaveAndSetSession(*current);
    }
    // Without a session account this is still a success, with an empty `AccountDetails`.
    co_return CommandResult<AccountDetails>::Success(Context().Account().value_or(AccountDetails{}));
}

} // namespace Corvane::Authentication::Command
