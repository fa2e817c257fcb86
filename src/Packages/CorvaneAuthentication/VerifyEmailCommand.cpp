#include "Packages/CorvaneAuthentication/VerifyEmailCommand.h"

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

CommandTask<EmailVerificationResult> VerifyEmailCommand::OnExecute()
{
    using Result = CommandResult<EmailVerificationResult>;
    if (!Core::Preconditions::NotNullOrEmpty(_email, "Email is null or empty"))
        co_return Result::Error(PreconditionError());
    const auto started = co_await Context().Launcher().InitEmailAuth(_email, _authContext, _actionName, std::nullopt);
    if (!started.IsSuccessful())
        co_return Result::Error(AuthenticationFlowUtils::ErrorOf(started));
    OptInChoice decision = OptInChoice::NoChoice;
    const LoginCredentials unverified = UnverifiedEmail(_email);
    if (!started.SuccessValue().RequireVerification) {
        const auto confirmed = co_await Context().Launcher().PromptConfirmAccountCreation(unverified, _accountExists);
        if (!confirmed.IsSuccessful())
            co_return Result::Error(AuthenticationFlowUtils::ErrorOf(confirmed));
        co_return Result::Success(EmailVerificationResult{unverified, true, confirmed.SuccessValue()});
    }
    const auto exists = co_await IdentityService().UserAccountExists(unverified);
    if (!exists.IsSuccessful())
        co_return Result::Error(IdentityErrorInfo::FromService(
            exists.ErrorValue(), ErrorCategory(),
            Runtime::Format("UserAccountExists() request failed: {0}.", EnumName(exists.ErrorValue().Category)),
            unverified));
    const bool creating = !exists.SuccessValue().value_or(false);
    if (creating && _authContext != Services::AuthContext::AttributeEmail) {
        const auto confirmed = co_await Context().Launcher().PromptConfirmAccountCreation(unverified, _accountExists);
        if (!confirmed.IsSuccessful())
            co_return Result::Error(AuthenticationFlowUtils::ErrorOf(confirmed));
        decision = confirmed.SuccessValue();
    }
    const auto verified = co_await Context().Launcher().PromptEmailVerification(_email, _authContext);
    if (!verified.IsSuccessful())
        co_return Result::Error(IdentityErrorInfo(IdentityError::Canceled, ErrorCategory(),
                                                  "User canceled submitting an auth code.", unverified));
    co_return Result::Success(EmailVerificationResult{verified.SuccessValue(), creating, decision});
}

} // namespace Corvane::Authentication::Command
