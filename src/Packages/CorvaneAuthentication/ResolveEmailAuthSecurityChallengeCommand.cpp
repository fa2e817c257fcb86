#include "Packages/CorvaneAuthentication/ResolveEmailAuthSecurityChallengeCommand.h"

#include "Packages/CorvaneAuthentication/AuthenticationErrors.h"
#include "Packages/CorvaneAuthentication/AuthenticationRecords.h"
#include "Packages/CorvaneAuthentication/CommandLauncher.h"
#include "Packages/CorvaneAuthentication/IdentityCommandHelpers.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Packages/CorvaneServices/Common/Identifiers.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"
#include "Packages/CorvaneServices/Identity/IdentityRequests.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

namespace Corvane::Authentication::Command {

CommandTask<Services::SecurityLoginCredentials> ResolveEmailAuthSecurityChallengeCommand::OnExecute()
{
    using Result = CommandResult<Services::SecurityLoginCredentials>;
    if (!Core::Preconditions::NotNullOrEmpty(_email, "Email is null or empty"))
        co_return Result::Error(PreconditionError());
    const std::string email = *_email;
    const auto started = co_await Context().Launcher().InitEmailAuth(email, Services::AuthContext::SecurityChallenge,
                                                                     "Resolving security challenge", std::nullopt);
    if (!started.IsSuccessful())
        co_return Result::Error(started.ErrorInfo());
    if (!started.SuccessValue().RequireVerification)
        co_return Result::Error(IdentityErrorInfo(IdentityError::ServerInternal, ErrorCategory(),
                                                  "Unverified email is not allowed for changing email."));
    const auto verified =
        co_await Context().Launcher().PromptEmailVerification(email, Services::AuthContext::SecurityChallenge);
    if (!verified.IsSuccessful())
        co_return Result::Error(IdentityErrorInfo(IdentityError::Canceled, ErrorCategory(),
                                                  "User canceled submitting an auth code.", UnverifiedEmail(email)));
    co_return Result::Success(Services::SecurityLoginCredentials{Services::SecurityLoginType::CorvaneEmailToken, email,
                                                                 verified.SuccessValue().Secret});
}

} // namespace Corvane::Authentication::Command
